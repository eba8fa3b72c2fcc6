/*
 * Runs one measurement window whose kind selects the drawing, the coordinate fields, the cursor
 * and the figure tracked in the source view. A button event there, or coordinates typed here, ends
 * in NouveauPoint, which marks the window ready and invalidates it. Paint then measures again from
 * the shared source plane and the shared posx and posy. The mouse handler is registered for the
 * life of the window: added by the constructor, removed by the destructor.
 */
#include "workbench/util.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "imaging/planes.h"
#include "imaging/statistics.h"
#include "platform/owl/scroller.h"
#include "platform/windows/resources.h"
#include "source/edit_controls.h"
#include "workbench/choix.h"
#include "workbench/figures.h"
#include "workbench/registre.h"
#include "workbench/souris.h"
#include "workbench/util_dessin.h"
#include "workbench/vue_resultats.h"
#include "workbench/vue.h"
#include "workbench/zones.h"

namespace {

constexpr int ID_CHAMP = 301, ID_ETIQUETTE = 301;
constexpr int CURSEUR_CADRE_16 = 5;

// A clicked point may lie outside the plane: the row or column read is the nearest one inside.
int DansLePlan(int v)
{
    return std::clamp(v, 0, 255);
}

void EcritCoordonnee(TEditNumRC* field, int value)
{
    field->SetText(std::to_string(value).c_str());
}

}  // namespace

TUtil::TUtil(TWindow* parent, const char* title, int kind, int ready)
    : TUtilitaire(parent, title, 1), type(static_cast<std::int16_t>(kind)), fPret(static_cast<std::int16_t>(ready))
{
    // A 640 x 480 drawing.
    PlaceADroite(*this, 389, 96);
    // Only these kinds draw from a coordinate. For the others both field pointers stay null, which
    // Paint and EvMButtonDown test before using them.
    if (kind >= 1 && kind <= 3) {
        new TStatic(this, ID_ETIQUETTE, "X :", 10, 326, 50, 25);
        new TStatic(this, ID_ETIQUETTE, "Y :", 150, 326, 50, 25);
        pEditX = new TEditNumRC(WM_MBUTTONDOWN, this, ID_CHAMP, "", 40, 321, 50, 25, 5);
        pEditY = new TEditNumRC(WM_MBUTTONDOWN, this, ID_CHAMP, "", 180, 321, 50, 25, 5);
    }
    const int figure = kind == 2 ? 2 : (kind == 3 ? 3 : 0);
    const int curseur = kind == 1 ? CURSEUR_CADRE_16 : CURSEUR_CROIX;
    modefig = static_cast<std::int16_t>(figure);
    IdCurseur = curseur;
    Ajoute_Fonction(Ev_Image_Util, figure, curseur, this);
}

// The base's entry lies below this window's own: each removal takes the lowest one left.
TUtil::~TUtil()
{
    Enleve_Fonction(this);
}

void Ev_Image_Util(TPoint&, int flags)
{
    // A move with no button down gives a zero word and is ignored, while a drag measures again at
    // each move.
    if (flags != 0 && TUtilPtr)
        TUtilPtr->NouveauPoint();
}

void TUtil::NouveauPoint()
{
    // Statistics and covariance do not depend on the point, so a new one causes no repaint.
    if (type == 5 || type == 6)
        return;
    fPret = 1;
    Invalidate(true);
}

void TUtil::PointImage(TPoint&, int) {}

void TUtil::EvMouseMove(UINT, TPoint& point)
{
    // The scroller counts in steps of 5 pixels: with XPos = 4, client x 100 is drawing x 120.
    const TPoint drawing(point.x + 5 * static_cast<int>(Scroller->XPos),
                         point.y + 5 * static_cast<int>(Scroller->YPos));
    const TPoint at = PositionMesure(type, drawing, posx, posy);
    char text[48];
    std::snprintf(text, sizeof text, "X=%ld   Y=%ld", static_cast<long>(at.x), static_cast<long>(at.y));
    EcritZone(ZONE_POSITION, text);
    if (type == 2 || type == 3 || type == 7) {
        const bool inside = at.x >= 0 && at.x <= 255 && at.y >= 0 && at.y <= 255;
        if (inside)
            SetCursor(ModuleApplication(), TResId(CURSEUR_CROIX));
        else
            SetCursor(nullptr, IDC_ARROW);
    }
}

void TUtil::EvSize(UINT sizeType, TSize& size)
{
    TUtilitaire::EvSize(sizeType, size);
    GardeAscenseurs(*this);
}

void TUtil::Paint(TDC& dc, bool, TRect&)
{
    if (!fPret)
        return;
    switch (type) {
    case 1: DessineValeurs(dc, source, posx, posy); break;
    // The profiles index the plane without a check of their own, hence the clamp; the table of
    // values takes raw coordinates because it skips outside cells itself.
    case 2: DessineProfil(dc, source, true, DansLePlan(posy)); break;
    case 3: DessineProfil(dc, source, false, DansLePlan(posx)); break;
    case 4: DessinePerspective(dc, source); break;
    case 5: DessineStatistiques(dc); break;
    case 6: DessineCovariance(dc, cov); break;
    case 7:
        Calhist(bufhist, bufrepa, source);
        DessineHistogramme(dc, bufhist, bufrepa);
        break;
    default: break;
    }
    // Writing the fields on each paint makes them follow a point clicked in the view.
    if (pEditX && pEditY) {
        EcritCoordonnee(pEditX, posx);
        EcritCoordonnee(pEditY, posy);
    }
}

void TUtil::EvMButtonDown(UINT, TPoint&)
{
    if (!pEditX || !pEditY)
        return;
    char text[13] = {};
    pEditX->GetText(text, sizeof text);
    posx = static_cast<std::int16_t>(LitSeuil(text, 0, 255));
    EcritCoordonnee(pEditX, posx);
    pEditY->GetText(text, sizeof text);
    posy = static_cast<std::int16_t>(LitSeuil(text, 0, 255));
    EcritCoordonnee(pEditY, posy);
    NouveauPoint();
    // Both corners fall on the typed point, so the band has no extent. Redrawing the image below
    // wipes the earlier figure before the new one is traced.
    xfen0 = xfen1 = posx;
    yfen0 = yfen1 = posy;
    taillex = tailley = 0;
    if (TAffim* vue = TAffimPtr[0]) {
        vue->Affiche();
        Traitfig(*vue, 1, modefig, vue->buffen, xfen0, yfen0, xfen1, yfen1);
        Traitfig(*vue, 2, modefig, vue->buffen, xfen0, yfen0, xfen1, yfen1);
    }
}
