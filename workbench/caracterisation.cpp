/*
 * Carries a binary image through labelling, selection, measurement and display. Etiquette fills
 * the tables indexed by label, SelectionneObjet turns a point into a label in eti, and MesureObjet
 * combines those tables with measures taken on the destination plane, leaving its results in OBJ
 * and EC. The results are globals because the view of characteristics reads them when it paints.
 * Each step relies on the one before, and EvCommun refuses those that need a selection when there
 * is none.
 */
#include "workbench/caracterisation.h"

#include "imaging/contour.h"
#include "imaging/labelling.h"
#include "imaging/planes.h"
#include "imaging/point_ops.h"
#include "workbench/carvis.h"
#include "workbench/composantes.h"
#include "workbench/fenetre.h"
#include "workbench/registre.h"
#include "workbench/souris.h"
#include "workbench/unique.h"

int nbobj = 0, totaltrous = 0, dep = 0;
std::uint32_t tabsur[256] = {}, tabcgx[256] = {}, tabcgy[256] = {};
unsigned char tabxmi[256] = {}, tabxma[256] = {}, tabymi[256] = {}, tabyma[256] = {};
int tabtrous[256] = {};

int eti = 0, nbtrous = 0;
int xmin = 0, xmax = 0, ymin = 0, ymax = 0;
car_obj OBJ, EC;
car_obj* obj = &OBJ;
car_obj* ec = &EC;
int Nb_cont = 0;
unsigned Nb_interp = 0;
int taboeg[256] = {}, taboed[256] = {}, tabpceg[256] = {}, tabpced[256] = {};
int spectre[TAILLE_SPECTRE] = {};

TConvcarac* TConvcaracPtr = nullptr;

namespace {

constexpr int BIT_OBJET = 128, BIT_ENVELOPPE = 64, BIT_CONTOUR = 32;
constexpr float QUATRE_PI = 12.56636f;

// Perimeter squared over four pi times the area: about 1 for a disc, and 1.27 for a square of
// perimeter 40 and area 100. An empty area gives 0 instead of a division by zero.
float Compacite(float perimetre, std::int32_t surface)
{
    return surface > 0 ? perimetre * perimetre / (static_cast<float>(surface) * QUATRE_PI) : 0.0f;
}

}  // namespace

void Etiquette()
{
    dep = Eti(&nbobj, &totaltrous, tabsur, tabcgx, tabcgy, tabxmi, tabxma, tabymi, tabyma, tabtrous);
    // The records of the object selected before describe an object of another labelling.
    eti = 0;
}

bool SelectionValide()
{
    return eti != 0 && eti <= nbobj;
}

bool SelectionneObjet(int x, int y)
{
    // Labels are stored downwards from white: grey 255 is object 1, 254 is object 2, and 0 wraps
    // to label 0, the background. The former selection is lost even when the point lies on no
    // object.
    eti = (256 - source[(y & 0xFF) * 256 + (x & 0xFF)]) & 0xFF;
    return SelectionValide();
}

// Needs a valid selection, as eti indexes the tables unchecked.
void MesureObjet()
{
    xmin = tabxmi[eti];
    xmax = tabxma[eti];
    ymin = tabymi[eti];
    ymax = tabyma[eti];
    nbtrous = tabtrous[eti];
    // The object, hull and contour are separate bits of the same plane, so it must start empty.
    Eff(destin);
    Const_Obj(xmin, xmax, ymin, ymax, eti, BIT_OBJET);
    OBJ = car_obj{};
    OBJ.xmin = static_cast<std::int16_t>(xmin);
    OBJ.xmax = static_cast<std::int16_t>(xmax);
    OBJ.ymin = static_cast<std::int16_t>(ymin);
    OBJ.ymax = static_cast<std::int16_t>(ymax);
    OBJ.sur = static_cast<std::int32_t>(tabsur[eti]);
    OBJ.cgx = static_cast<std::int32_t>(tabcgx[eti]);
    OBJ.cgy = static_cast<std::int32_t>(tabcgy[eti]);
    OBJ.nbtrous = static_cast<std::int16_t>(nbtrous);
    Perim(xmin, xmax, ymin, ymax, &OBJ.per, BIT_OBJET);
    OBJ.compac = Compacite(OBJ.per, OBJ.sur);
    Moments(&OBJ, BIT_OBJET);
    Cal_orien(&OBJ);
    float exterieur = 0;
    // Constab_context lists the contour points in TABX and TABY; the length and width are then
    // computed from those Nb_cont points, so the two calls keep this order.
    Nb_cont = Constab_context(&OBJ, BIT_OBJET, destin, TABX, TABY, connex, &exterieur);
    Cal_l_h_rectmin(&OBJ, static_cast<unsigned>(Nb_cont), TABX, TABY);

    Const_Obj_Equ(xmin, xmax, ymin, ymax, BIT_OBJET, taboeg, taboed);
    Conto(xmin, xmax, ymin, ymax, BIT_OBJET, BIT_CONTOUR);
    // The hull's row edges are derived from the object's, then filled into the plane under their
    // own bit so that it can be measured like an object.
    Const_Pce(ymin, ymax, taboeg, taboed, tabpceg, tabpced);
    Decod_Seg(ymin, ymax, BIT_ENVELOPPE, tabpceg, tabpced);
    EC = car_obj{};
    // The labelling tables know only the object, so the hull's area and centre are counted on the
    // plane.
    Surf(xmin, xmax, ymin, ymax, &EC.sur, &EC.cgx, &EC.cgy, BIT_ENVELOPPE);
    Perim(xmin, xmax, ymin, ymax, &EC.per, BIT_ENVELOPPE);
    EC.compac = Compacite(EC.per, EC.sur);

    // The box and reticle are drawn after the last measurement, so their pixels are not counted.
    Trfen(xmin, xmax, ymin, ymax, BIT_CONTOUR, destin);
    Trfret(destin, OBJ.cgx, OBJ.cgy);
    // Hull area over object area: 120 over 100 gives 1.2, and a shape without hollows stays near
    // 1. Both records receive it.
    EC.t_concav = OBJ.sur > 0 ? static_cast<float>(EC.sur) / static_cast<float>(OBJ.sur) : 0.0f;
    OBJ.t_concav = EC.t_concav;
}

TConvcarac::TConvcarac(TWindow* parent)
    : TChoixMenu(parent, "SELECTION OBJET : CLICK PLAN SOURCE",
                 "&0 ETIQUETAGE\n&1 TAB.CARAC.\n&2 OBJET\n&3 CAR.OBJ\n&4 VISU COMP.")
{
    // Mode 0 stops SuitBande from drawing a figure while it still records the pointer position.
    modefig = 0;
    Ajoute_Fonction(Ev_Image_Convcarac, 0, CURSEUR_CROIX, this);
}

TConvcarac::~TConvcarac()
{
    Enleve_Fonction(this);
    LibereInstance(TConvcaracPtr, this);
}

void TConvcarac::NonSelectionne()
{
    MessageBox("Objet non sélectionné", "", MB_OK | MB_ICONEXCLAMATION | MB_SYSTEMMODAL);
}

void TConvcarac::ShowCarvis(TWindow* parent, int type)
{
    static const char* const captions[3] = {"CARACTERISTIQUES DES OBJETS", "CARACTERISTIQUES D'UN OBJET",
                                            "FFT DU CONTOUR EXTERIEUR D'UN OBJET"};
    const char* caption = captions[type >= 0 && type <= 2 ? type : 0];
    // An open view is reused: changing its type and repainting is enough, and the parent argument
    // then plays no part.
    if (TCarvisPtr) {
        TCarvisPtr->SetCaption(caption);
        TCarvisPtr->type = static_cast<std::int16_t>(type);
        TCarvisPtr->Invalidate(true);
        return;
    }
    TCarvisPtr = new TCarvis(parent, caption, type);
    TCarvisPtr->Create();
    TCarvisPtr->Show(SW_SHOWNORMAL);
}

void TConvcarac::EvCommun(char c)
{
    switch (c) {
    case '0':
        Etiquette();
        Calsuiv();
        if (Fenetre)
            Fenetre->Visim(this, 0, source);
        ShowCarvis(this, 0);
        break;
    case '1': ShowCarvis(this, 0); break;
    case '2':
        // The object is looked up at the last recorded mouse position, whether the choice came
        // from the button or from a click in the image.
        if (!SelectionneObjet(posx, posy)) {
            NonSelectionne();
            break;
        }
        MesureObjet();
        if (Fenetre)
            Fenetre->Visim(this, 1, destin);
        ShowCarvis(this, 1);
        break;
    case '3':
        if (SelectionValide())
            ShowCarvis(this, 1);
        else
            NonSelectionne();
        break;
    case '4':
        if (!SelectionValide()) {
            NonSelectionne();
            break;
        }
        OuvreUnique(TConvcarobjPtr, [this] { return new TConvcarobj(this); });
        // Returns without the activation below, which would bring this strip back in front of the
        // window just opened.
        return;
    default: break;
    }
    ::SetActiveWindow(HWindow);
}

void Ev_Image_Convcarac(TPoint&, int flags)
{
    // The point argument is unused, because choice '2' reads posx and posy.
    if (flags == 2 && TConvcaracPtr)
        TConvcaracPtr->EvCommun('2');
}
