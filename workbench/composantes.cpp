/*
 * Draws one component of the selected object into destin and passes it to the image window.
 * TConvcarobj draws the simple components itself and opens a threshold strip for the polygon or
 * the Fourier descriptors, which then redraws destin for each value it receives. They all work on
 * shared globals: the label eti, its bounding box and the contour tables, which must already
 * describe the selected object. Nb_interp must be set before a TSeuilFFT is built, because its
 * range comes from it.
 */
#include "workbench/composantes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "imaging/complex_m.h"
#include "imaging/contour.h"
#include "imaging/fft.h"
#include "imaging/planes.h"
#include "platform/owl/scroll_bar.h"
#include "workbench/caracterisation.h"
#include "workbench/curseurs.h"
#include "workbench/fenetre.h"
#include "workbench/unique.h"

TConvcarobj* TConvcarobjPtr = nullptr;
TSeuilPoly* TSeuilPolyPtr = nullptr;
TSeuilFFT* TSeuilFFTPtr = nullptr;

namespace {

constexpr int BIT_RECONSTRUCTION = 128;

// The object in one value, then its convex hull in another over it.
void Enveloppe(int valeur)
{
    // The order matters: the object drawn in 16 feeds Const_Obj_Equ, whose two tables feed
    // Const_Pce, whose own two tables feed Decod_Seg.
    Const_Obj(xmin, xmax, ymin, ymax, eti, 16);
    Const_Obj_Equ(xmin, xmax, ymin, ymax, 16, taboeg, taboed);
    Const_Pce(ymin, ymax, taboeg, taboed, tabpceg, tabpced);
    Decod_Seg(ymin, ymax, valeur, tabpceg, tabpced);
}

}  // namespace

unsigned NombreEchantillons(int contour)
{
    // Doubles once per significant bit of the length: 5 is halved to 2, 1 and 0, giving 8. A
    // length of 0 or less gives 1.
    unsigned n = 1;
    while (contour > 0) {
        n <<= 1;
        contour >>= 1;
    }
    return n;
}

void DescripteursFourier(int n)
{
    const int total = static_cast<int>(Nb_interp);
    // Keeps the writes to spectre inside the table and makes total - 1 at least 1, as the clamp
    // below requires.
    if (total < 2 || total > TAILLE_SPECTRE || Nb_cont < 2)
        return;
    n = std::clamp(n, 1, total - 1);
    std::vector<float> x(static_cast<std::size_t>(total)), y(static_cast<std::size_t>(total));
    Const_Tab_Inter(TABX, static_cast<unsigned>(Nb_cont), Nb_interp, x.data());
    Const_Tab_Inter(TABY, static_cast<unsigned>(Nb_cont), Nb_interp, y.data());
    std::vector<scomplex> echantillons(static_cast<std::size_t>(total)), coefficients(echantillons.size());
    // Each contour point becomes one complex number, x real and y imaginary, so a single transform
    // carries both coordinates.
    for (int i = 0; i < total; ++i)
        echantillons[static_cast<std::size_t>(i)] = {x[static_cast<std::size_t>(i)], y[static_cast<std::size_t>(i)]};
    if (fft(total, echantillons.data(), coefficients.data()) != 0)
        return;
    // The first h + o coefficients are the zero and positive frequencies, the last h the negative
    // ones. With n = 5, h is 2 and o is 1, so indices 0, 1, 2, total - 2 and total - 1 stay. With
    // n = 1 only index 0 stays, the mean point.
    const int h = n / 2, o = n % 2;
    // Cleared over its whole length, so dropped coefficients and the tail of a longer earlier
    // spectrum read 0. A failed forward transform returns before this and keeps the old table.
    std::fill(spectre, spectre + TAILLE_SPECTRE, 0);
    for (int i = 0; i < total; ++i) {
        scomplex& c = coefficients[static_cast<std::size_t>(i)];
        if (i < h + o || i >= total - h)
            spectre[i] = static_cast<int>(modf_m(c));
        else
            c = {0, 0};
    }
    if (ifft(total, coefficients.data(), echantillons.data()) != 0)
        return;
    // The plane is redrawn only once both transforms have succeeded; an earlier return leaves it
    // as it was.
    Eff(destin);
    Const_Obj(xmin, xmax, ymin, ymax, eti, 16);
    for (const scomplex& p : echantillons) {
        // Rounds to the nearest pixel. A contour rebuilt from few frequencies can swing outside
        // the plane, so such points are skipped rather than written out of range.
        const double px = std::floor(p.re + 0.5), py = std::floor(p.im + 0.5);
        if (px >= 0 && px <= 255 && py >= 0 && py <= 255)
            destin[static_cast<int>(py) * 256 + static_cast<int>(px)] |= BIT_RECONSTRUCTION;
    }
}

TConvcarobj::TConvcarobj(TWindow* parent)
    : TChoixMenu(parent, "VISUALISATION DES COMPOSANTES D'UN OBJET",
                 "&0 OBJET\n&1 SQUELET.\n&2 E.CONV.\n&3 CONCAV.\n&4 CONTOUR\n&5 POLYGON\n&6 FOURIER")
{
}

TConvcarobj::~TConvcarobj()
{
    LibereInstance(TConvcarobjPtr, this);
}

void TConvcarobj::EvCommun(char c)
{
    // Runs for every choice, including '5' and '6', which return without the display call at the
    // end.
    Eff(destin);
    switch (c) {
    case '0': Const_Obj(xmin, xmax, ymin, ymax, eti, 128); break;
    case '1': {
        Const_Obj(xmin, xmax, ymin, ymax, eti, 144);
        CurseurAttente attente;
        Const_squel(xmin, xmax, ymin, ymax, 128, 64);
        break;
    }
    case '2': Enveloppe(128); break;
    case '3':
        // Const_Concav is given both values, so the object in 16 and the hull in 1 must be in the
        // plane first.
        Enveloppe(1);
        Const_Concav(xmin, xmax, ymin, ymax, 16, 1, 128);
        break;
    case '4':
        Const_Obj(xmin, xmax, ymin, ymax, eti, 16);
        Conto(xmin, xmax, ymin, ymax, 16, 128);
        break;
    case '5': OuvreUnique(TSeuilPolyPtr, [this] { return new TSeuilPoly(this); }); return;
    case '6':
        // A contour of one point (or none) has no spectrum to speak of.
        if (Nb_cont < 2) {
            MessageBox("Surface=1 --> calcul FFT impossible !!", "", MB_OK | MB_ICONEXCLAMATION);
            return;
        }
        // Set before the strip is rescaled or created, since both take their upper limit from it.
        // A strip already open may still have the range of another object.
        Nb_interp = NombreEchantillons(Nb_cont);
        if (TSeuilFFTPtr)
            TSeuilFFTPtr->ChangeEtendue();
        OuvreUnique(TSeuilFFTPtr, [this] { return new TSeuilFFT(this); });
        return;
    default: break;
    }
    if (Fenetre)
        Fenetre->Visim(this, 1, destin);
    ::SetActiveWindow(HWindow);
}

TSeuilPoly::TSeuilPoly(TWindow* parent) : TSeuil(parent, "SEUILLAGE APPROXIMATION POLYGONALE", 0, 360, 0) {}

TSeuilPoly::~TSeuilPoly()
{
    LibereInstance(TSeuilPolyPtr, this);
}

void TSeuilPoly::EvCommun(int distance)
{
    Eff(destin);
    // The threshold is stored squared. A distance of 360 gives 129600, beyond 16 bits, hence the
    // widening before the product.
    seuil_dis = static_cast<std::int32_t>(distance) * distance;
    Const_Obj(xmin, xmax, ymin, ymax, eti, 16);
    Remp_tabsom(Nb_cont);
    Decod_tabsom(destin, 64, static_cast<unsigned>(Nb_cont));
    Decod_som(destin, 128, static_cast<unsigned>(Nb_cont));
    if (Fenetre)
        Fenetre->Visim(this, 1, destin);
    ::SetActiveWindow(HWindow);
}

TSeuilFFT::TSeuilFFT(TWindow* parent)
    : TSeuil(parent, "SEUILLAGE DESCRIPTEURS DE FOURIER", 1, static_cast<int>(Nb_interp) - 1, 1)
{
}

TSeuilFFT::~TSeuilFFT()
{
    LibereInstance(TSeuilFFTPtr, this);
}

void TSeuilFFT::ChangeEtendue()
{
    iMax = static_cast<std::int16_t>(Nb_interp - 1);
    // If the value was 100 and Nb_interp is now 64, the limit becomes 63 and the value follows it
    // down to 63.
    iSeuil = std::clamp(iSeuil, iMin, iMax);
    pAscenseur->SetRange(iMin, iMax);
    AfficheSeuil(iSeuil);
}

void TSeuilFFT::EvCommun(int n)
{
    // Fills the spectrum table first, so that the type 2 view requested next shows the
    // coefficients just kept.
    DescripteursFourier(n);
    if (TConvcaracPtr)
        TConvcaracPtr->ShowCarvis(TConvcaracPtr, 2);
    if (Fenetre)
        Fenetre->Visim(this, 1, destin);
    ::SetActiveWindow(HWindow);
}
