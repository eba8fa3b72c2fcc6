/*
 * Measures the texture inside a picked quadrilateral or its bounding rectangle and shows the
 * accepted texel count and its share of the zone. Each new quadrilateral reads the chosen mode,
 * runs the engine from the source plane into the destination, refreshes the image and then the
 * fields. The two counts are kept as members so the display can be rebuilt from them alone.
 */
#include "reader/texture_quad.h"

#include <algorithm>

#include "imaging/planes.h"
#include "platform/owl/buttons.h"
#include "platform/owl/controls.h"
#include "source/edit_controls.h"
#include "source/wsysutil.h"
#include "symbol/drawing.h"
#include "symbol/texture_zones.h"
#include "workbench/fenetre.h"

namespace {

constexpr UINT ID_TEXELS_VALIDES = 810, ID_PART_SYMBOLE = 811, ID_MODE = 812;

// A result field: it shows a value and takes no typing.
class TChampResultat : public TEditNumCR {
public:
    // Both key handlers are empty so that only SetValue changes the text.
    TChampResultat(TWindow* parent, int id, int x, int y, int w, int h) : TEditNumCR(parent, id, 0, x, y, w, h, 8) {}
    void EvChar(UINT, UINT, UINT) override {}
    void EvKeyDown(UINT, UINT, UINT) override {}
};

}  // namespace

TTextureQuad::TTextureQuad(TWindow* parent) : TPickupQuad(parent, "Analyse de texture de quadrilatère", 2)
{
    const int h = uHauteurLigne, e = uHauteurEdit, c = uLargeurCar, mx = sMarges.x, my = sMarges.y;
    SetAffichagePolygone(SW_SHOW, mx, my);
    // The result rows start one edit height below the coordinate block, which the base class has
    // laid out; the radio buttons go to its right.
    const int y = rBlocCoordonnees[3] + e;
    new TStatic(this, 0, "Texels de symbole :", mx, y + uDLE, 20 * c, h);
    peTexelsValides = new TChampResultat(this, ID_TEXELS_VALIDES, mx + 20 * c, y, 7 * c, e);
    new TStatic(this, 0, "Part de symbole (%):", mx, y + e + uDLE, 20 * c, h);
    pePartSymbole = new TChampResultat(this, ID_PART_SYMBOLE, mx + 20 * c, y + e, 7 * c, e);
    const int x = rBlocCoordonnees[2] + mx;
    // Two characters more than the texts: the box takes their room.
    prbRectangle = new TRadioButton(this, ID_MODE, "Analyse rectangle circonscrit", x, my, 32 * c, h);
    prbPolygone = new TRadioButton(this, ID_MODE, "Analyse ploygone inscrit", x, my + h, 28 * c, h);
}

void TTextureQuad::SetupWindow()
{
    // The base call comes first because it creates the child controls that the results are written
    // to.
    TPickupQuad::SetupWindow();
    AfficheResultats();
}

void TTextureQuad::AfficheResultats()
{
    // The buttons are set from fRectangle, so exactly one is checked. The share below divides
    // integers before the cast: 45 texels of 70 give 4500 / 70 = 64, and an empty zone gives 0
    // instead of a division by zero.
    prbRectangle->SetCheck(fRectangle ? BF_CHECKED : BF_UNCHECKED);
    prbPolygone->SetCheck(fRectangle ? BF_UNCHECKED : BF_CHECKED);
    // Integer per cent: the share is a count of cells.
    pePartSymbole->SetValue(wTexelsZone ? static_cast<float>(100 * wTexelsValides / wTexelsZone) : 0.0f);
    peTexelsValides->SetValue(wTexelsValides);
}

void TTextureQuad::NouveauQuad()
{
    TPickupQuad::NouveauQuad();
    // Without a window there is no button state to read, and fRectangle keeps its current value.
    if (prbRectangle->HWindow)
        fRectangle = prbRectangle->GetCheck() == BF_CHECKED ? 1 : 0;
    // The engine needs a work plane: the one after the destination, whose content is overwritten.
    unsigned char* travail = PlanSuiv(destin, 1);
    const TQuadrilatere& q = qABCD;
    if (fRectangle) {
        // Corners may come in any order: (10, 20), (50, 12), (60, 70), (8, 64) give the rectangle
        // (8, 12) to (60, 70).
        const auto x0 = std::min({q.A.x, q.B.x, q.C.x, q.D.x}), y0 = std::min({q.A.y, q.B.y, q.C.y, q.D.y});
        const auto x1 = std::max({q.A.x, q.B.x, q.C.x, q.D.x}), y1 = std::max({q.A.y, q.B.y, q.C.y, q.D.y});
        TBipoint r;
        AnalyseTextureRectangle(&wTexelsZone, &wTexelsValides, source, destin, travail, TBipoint(x0, y0, x1, y1), &r,
                                2);
        // The outline drawn is the zone the engine returned in r, not the rectangle it was asked
        // for.
        const TQuadrilatere zone({r.x0, r.y0}, {r.x1, r.y0}, {r.x1, r.y1}, {r.x0, r.y1});
        DessineQuadrilatere(source, zone, destin, nullptr);
    } else {
        AnalyseTextureQuadrilatere(&wTexelsZone, &wTexelsValides, source, destin, travail, q, 2);
    }
    Calsuiv();
    if (Fenetre)
        Fenetre->Visim(this, 0, source);
    if (HWindow)
        AfficheResultats();
}
