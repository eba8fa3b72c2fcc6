#pragma once

// The characterisation of binary images: `TConvcarac` labels the objects of
// the binary source plane, shows the table of all objects, and measures the
// object clicked in an image view (area, centre, box, perimeter, compactness,
// moments, orientation, length and width, convex hull, concavity rate). Its
// labelling tables and the selected object's records live here.

#include <cstdint>

#include "imaging/object_measures.h"
#include "workbench/bandeaux.h"

// The last labelling: labels 1 to `nbobj`; `dep` set when more than 255 labels were needed.
extern int nbobj, totaltrous, dep;
extern std::uint32_t tabsur[256], tabcgx[256], tabcgy[256];
extern unsigned char tabxmi[256], tabxma[256], tabymi[256], tabyma[256];
extern int tabtrous[256];

// The selected object: its label (0: none), holes and box, its characteristics and its hull's.
extern int eti, nbtrous;
extern int xmin, xmax, ymin, ymax;
extern car_obj OBJ, EC;
extern car_obj* obj;
extern car_obj* ec;
// Its contour in TABX/TABY, and how many points the Fourier descriptors resample it to.
extern int Nb_cont;
extern unsigned Nb_interp;
// Left and right edges per row of the object and of its hull.
extern int taboeg[256], taboed[256], tabpceg[256], tabpced[256];
// The modulus of each Fourier coefficient kept, 0 for the others.
constexpr int TAILLE_SPECTRE = 4096;
extern int spectre[TAILLE_SPECTRE];

// Labels the binary source plane into the destination plane; the selection is forgotten.
void Etiquette();
// Whether `eti` names an object of the last labelling.
bool SelectionValide();
// Selects the object under (x, y) of the label plane `source` (coordinates taken modulo 256);
// false when the point lies on no object of the last labelling.
bool SelectionneObjet(int x, int y);
// Measures the selected object into `OBJ` and `EC`, drawing into the destination plane the
// object (128), its hull (64), its contour and box (32) and a reticle at its centre.
void MesureObjet();

class TConvcarac : public TChoixMenu {
public:
    explicit TConvcarac(TWindow* parent);
    ~TConvcarac() override;
    void EvCommun(char c) override;
    // Shows the view of characteristics of a type (0 the objects, 1 one object, 2 the spectrum).
    void ShowCarvis(TWindow* parent, int type);

private:
    void NonSelectionne();
};

extern TConvcarac* TConvcaracPtr;

// The registry handler: a left press in the source view selects the object there.
void Ev_Image_Convcarac(TPoint& point, int flags);
