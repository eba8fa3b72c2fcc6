/*
 * Collects image points from clicks, typed fields and the INI file into one array, acPoints, and
 * announces them through NouveauPolygone. The base version of that hook only refreshes the fields.
 * The point, line and quadrilateral windows call it first, then copy the points into their own
 * shape, and the last two go on to a further hook that does nothing by default. The constructor
 * registers the click function for the window and the destructor removes it, both only when there
 * is at least one point.
 */
#include "reader/pickup.h"

#include <cstdio>

#include "imaging/planes.h"
#include "reader/affichage_valeurs.h"
#include "reader/plans_dessin.h"
#include "source/edit_controls.h"
#include "source/profile.h"
#include "source/strutil.h"
#include "source/wsysutil.h"
#include "symbol/drawing.h"
#include "symbol/geometry_profile.h"
#include "symbol/picking.h"
#include "workbench/fenetre.h"
#include "workbench/registre.h"
#include "workbench/souris.h"
#include "workbench/vue.h"

std::int16_t iLargeurBlocCoordonnees = 88;
bool fFormeAnciennePickup = false;

namespace {

constexpr int kFigurePickup = 5;
const TPoint kPointIndefini(kCoordonneeIndefinie, kCoordonneeIndefinie);

}  // namespace

// A filter in front of Ev_ClicNouveauPoint: bit 8 or bit 32 drops the event whatever the other
// bits, so 9 is dropped and 1 goes through.
void Ev_ClicNoDragNouveauPoint(TPoint& point, int flags)
{
    if (flags & (8 | 32))
        return;
    Ev_ClicNouveauPoint(point, flags);
}

void NomPlanAvec(char* slot, std::size_t size, const char* plane_name, const char* object)
{
    // Cutting the old name to 40 characters leaves room for the object when a name is built from
    // one that already carries such a suffix.
    std::snprintf(slot, size, "%.40s (avec %s)", plane_name, object);
}

TPickupPolygone::TPickupPolygone(TWindow* parent, const char* title, std::uint8_t count, const char* name,
                                 char position)
    : TAssociatif(parent, title, position), uNbPoints(count), acPoints(count, CoordonneeErreur)
{
    strNcpy(szNomObjet, name ? name : "", sizeof szNomObjet);
    SetIcon(ModuleApplication(), "KOR_DM_SCAN");
    iLargeurBlocCoordonnees = static_cast<std::int16_t>(11 * uLargeurCar);
    // A window of no point has nothing to pick: it closes as soon as it opens.
    if (count == 0)
        return;
    for (unsigned i = 0; i < count; ++i)
        apCoordonnees.push_back(new TEditCR(this, static_cast<int>(ID_PREMIERE_COORDONNEE + i), "", 0, 0,
                                            9 * uLargeurCar, uHauteurEdit, 16));
    LitPoints(GetCaption());
    // Undefined coordinates leave the block empty and the fields hidden until a later call places
    // them.
    SetAffichagePolygone(SW_HIDE, kCoordonneeIndefinie, kCoordonneeIndefinie);
    Ajoute_Fonction(Ev_ClicNoDragNouveauPoint, kFigurePickup, CURSEUR_CROIX, this);
}

TPickupPolygone::~TPickupPolygone()
{
    if (uNbPoints == 0)
        return;
    // The core takes back the feedback it drew in the plane.
    TBipoint changed = bipNul;
    if (AcquisitionPolygone(acPoints.data(), uNbPoints, CoordonneeErreur, source, &changed))
        Invalide(changed);
    Enleve_Fonction(this);
}

const char* TPickupPolygone::GetClassName() const
{
    RegisterOwlClass("TPickupPolygone");
    return "TPickupPolygone";
}

void TPickupPolygone::LitPoints(const char* section)
{
    GetPrivatePolygon(acPoints.data(), uNbPoints, section, szNomObjet, kPointIndefini, szINIFileName);
}

void TPickupPolygone::SetupWindow()
{
    TAssociatif::SetupWindow();
    if (uNbPoints == 0) {
        // The close is posted, not done here, so that the window finishes its setup before it goes
        // away.
        PostMessage(WM_CLOSE);
        return;
    }
    // The first call of the hook waits until here: from the base constructor, a virtual call would
    // not reach a derived window's override.
    if (PolygoneExiste(acPoints.data(), uNbPoints))
        NouveauPolygone();
}

bool TPickupPolygone::Find(TEventInfo& info)
{
    // Built once, on the first call, and shared by every window of this class, so it covers all 26
    // possible field ids, 705 to 730, whatever the number of points of this one.
    static const TResponseTable table = [] {
        std::vector<TResponseTable::Entry> entries{OnCommand(CM_NOUVEAU_POINT, &TPickupPolygone::NouveauPoint)};
        for (UINT id = ID_PREMIERE_COORDONNEE; id < ID_PREMIERE_COORDONNEE + kPointsPickupMax; ++id)
            entries.push_back(OnCommand(id, &TPickupPolygone::ModificationCoordonnee));
        for (UINT id = CM_CHARGE_PICKUP; id <= CM_IMPORTE_PICKUP; ++id)
            entries.push_back(OnCommandAndId(id, &TPickupPolygone::CmMenuEnvironnement));
        return TResponseTable(entries);
    }();
    static const TResponseTable ancien{OnCommandAndId(CM_CHARGE_PICKUP_ANCIEN, &TPickupPolygone::CmMenuAncien),
                                       OnCommandAndId(CM_SAUVEGARDE_PICKUP_ANCIEN, &TPickupPolygone::CmMenuAncien),
                                       OnCommandAndId(CM_TRACE_PICKUP_ANCIEN, &TPickupPolygone::CmMenuAncien)};
    return (fFormeAnciennePickup && ancien.Find(*this, info)) || table.Find(*this, info) || TAssociatif::Find(info);
}

UINT TPickupPolygone::PremierArticlePickup() const
{
    return fFormeAnciennePickup ? CM_CHARGE_PICKUP_ANCIEN : CM_CHARGE_PICKUP;
}

void TPickupPolygone::CmMenuAncien(UINT id)
{
    // Maps by offset: 821 - 820 + 700 gives 701, the save command. Both id ranges must keep the
    // same order.
    CmMenuEnvironnement(id - CM_CHARGE_PICKUP_ANCIEN + CM_CHARGE_PICKUP);
}

void TPickupPolygone::SetAffichagePolygone(int show, int x, int y)
{
    if (x != kCoordonneeIndefinie && y != kCoordonneeIndefinie) {
        rBlocCoordonnees[0] = static_cast<std::int16_t>(x);
        rBlocCoordonnees[1] = static_cast<std::int16_t>(y);
        // The width of 11 characters is made of 2 for the point's letter and 9 for its field. Four
        // points give a block four edit heights tall.
        rBlocCoordonnees[2] = static_cast<std::int16_t>(x + 11 * uLargeurCar);
        rBlocCoordonnees[3] = static_cast<std::int16_t>(y + uNbPoints * uHauteurEdit);
        for (unsigned i = 0; i < apCoordonnees.size(); ++i) {
            TEditCR* field = apCoordonnees[i];
            // Attr keeps the place for a field that has no window yet, while one already created
            // is also moved.
            field->Attr.X = x + 2 * uLargeurCar;
            field->Attr.Y = y + static_cast<int>(i) * uHauteurEdit;
            if (field->HWindow)
                field->MoveWindow(field->Attr.X, field->Attr.Y, field->Attr.W, field->Attr.H, true);
        }
    } else {
        for (auto& side : rBlocCoordonnees)
            side = 0;
    }
    // fAfficheCoordonnees has the last word: when it is 0, SW_SHOW still hides the fields. For a
    // field without a window, the choice is stored in its style and takes effect at creation.
    const bool visible = show == SW_SHOW && fAfficheCoordonnees;
    for (TEditCR* field : apCoordonnees) {
        if (field->HWindow)
            field->Show(visible ? SW_SHOW : SW_HIDE);
        else if (visible)
            field->Attr.Style |= WS_VISIBLE;
        else
            field->Attr.Style &= ~WS_VISIBLE;
    }
    // The letters move with the block.
    if (HWindow)
        Invalidate(true);
}

void TPickupPolygone::Paint(TDC& dc, bool erase, TRect& rect)
{
    TAssociatif::Paint(dc, erase, rect);
    dc.SetBkMode(TRANSPARENT);
    if (!fAfficheCoordonnees)
        return;
    for (unsigned i = 0; i < uNbPoints; ++i) {
        // The 26-point limit keeps the letters within A to Z.
        const char letter[2] = {static_cast<char>('A' + i), '\0'};
        dc.TextOut(rBlocCoordonnees[0], rBlocCoordonnees[1] + static_cast<int>(i) * uHauteurEdit + uDLE, letter);
    }
}

void TPickupPolygone::GenereMenuFlottant(TPopupMenu& menu)
{
    TAssociatif::GenereMenuFlottant(menu);
    if (!fMenuPickup)
        return;
    static const char* const formats[] = {"&Charge %s", "&Sauvegarde %s", "&Trace %s", "&Exporte %s", "&Importe %s"};
    // The earlier form has no exchange through "general data".
    const UINT count = fFormeAnciennePickup ? 3 : 5;
    // Items take consecutive ids in the order of formats, so k = 1 gives 701, or 821 in the
    // earlier form.
    const UINT first = PremierArticlePickup();
    for (UINT k = 0; k < count; ++k) {
        char text[300];
        std::snprintf(text, sizeof text, formats[k], szNomObjet);
        menu.AppendMenu(MF_STRING, first + k, text);
    }
}

void TPickupPolygone::ModificationCoordonnee()
{
    // All fields are read again, not just the edited one. An incomplete polygon leaves them as
    // typed, so an entry in progress is not rewritten under the user.
    ReleveValPolygone(acPoints.data(), uNbPoints, apCoordonnees.data());
    if (PolygoneExiste(acPoints.data(), uNbPoints))
        NouveauPolygone();
}

void TPickupPolygone::Invalide(const TBipoint& changed)
{
    TAffim* view = TAffimPtr[0];
    if (!view || !view->HWindow)
        return;
    const bool single = changed.x0 == changed.x1 && changed.y0 == changed.y1;
    // Both corners are included in the changed area, hence the + 1 on the right and bottom. A
    // single point (10, 20) repaints one pixel, 10 to 11 by 20 to 21, while (10, 20)-(30, 40)
    // gains a margin and becomes (9, 19)-(32, 42).
    const int grow = single ? 0 : 1;
    view->InvalidateRect(TRect(changed.x0 - grow, changed.y0 - grow, changed.x1 + 1 + grow, changed.y1 + 1 + grow),
                         false);
}

void TPickupPolygone::NouveauPoint()
{
    if (!fPickupActif)
        return;
    TBipoint changed = bipNul;
    // The call updates acPoints and reports the area to repaint. Until the polygon is complete,
    // the fields show the points so far and the hook is not run.
    AcquisitionPolygone(acPoints.data(), uNbPoints, TCoordonnee(posx, posy), source, &changed);
    Invalide(changed);
    if (PolygoneExiste(acPoints.data(), uNbPoints))
        NouveauPolygone();
    else
        AfficheValPolygone(acPoints.data(), uNbPoints, apCoordonnees.data());
}

void TPickupPolygone::NouveauPolygone()
{
    AfficheValPolygone(acPoints.data(), uNbPoints, apCoordonnees.data());
}

void TPickupPolygone::CmMenuEnvironnement(UINT id)
{
    switch (id) {
    case CM_CHARGE_PICKUP:
        LitPoints(GetCaption());
        // Outside the earlier form the hook also runs on an incomplete polygon, so overrides must
        // cope with undefined points: the point and line windows test for them, and the
        // quadrilateral window takes all four as they are.
        if (!fFormeAnciennePickup || PolygoneExiste(acPoints.data(), uNbPoints))
            NouveauPolygone();
        else
            AfficheValPolygone(acPoints.data(), uNbPoints, apCoordonnees.data());
        return;
    case CM_SAUVEGARDE_PICKUP:
        WritePrivatePolygon(GetCaption(), szNomObjet, acPoints.data(), uNbPoints, szINIFileName);
        return;
    case CM_EXPORTE_PICKUP:
        WritePrivatePolygon(kSectionEchange, szNomObjet, acPoints.data(), uNbPoints, szINIFileName);
        return;
    case CM_IMPORTE_PICKUP:
        // The key is still szNomObjet, so a window takes over the points of another only if both
        // use the same object name.
        LitPoints(kSectionEchange);
        NouveauPolygone();
        return;
    case CM_TRACE_PICKUP: break;
    default: return;
    }
    // The image is copied first so that the outline lies over it. A single point is refused by
    // DessinePolygone, and the command then ends before any plane is named.
    Copie_plan(source, destin);
    const int drawn = uNbPoints == 2 ? DessineLigne(source, TBipoint(acPoints[0], acPoints[1]), destin)
                                     : DessinePolygone(source, acPoints.data(), uNbPoints, destin, 1);
    if (!drawn)
        return;
    Calsuiv();
    // Adding nbplan keeps the left side from going negative: with 8 planes and plan at 0, (0 + 8 -
    // 1) % 8 gives 7.
    const int previous = (plan + nbplan - 1) % nbplan;
    NomPlanAvec(TableFich[plan], sizeof TableFich[plan], TableFich[previous], szNomObjet);
    if (Fenetre)
        Fenetre->Visim(this, 0, source);
}

TPickupPoint::TPickupPoint(const char* title, char position) : TPickupPolygone(Fenetre, title, 1, "point", position) {}

void TPickupPoint::NouveauPolygone()
{
    TPickupPolygone::NouveauPolygone();
    // An undefined point leaves the last valid cPoint in place.
    if (acPoints[0].Existe())
        cPoint = acPoints[0];
}

TPickupLine::TPickupLine(TWindow* parent, const char* title, char position, TCoordonnee A, TCoordonnee B)
    : TPickupPolygone(parent, title, 2, "ligne", position)
{
    // These replace what the base constructor read from the INI file, and SetupWindow announces
    // them if they form a complete line.
    acPoints[0] = A;
    acPoints[1] = B;
}

void TPickupLine::NouveauPolygone()
{
    TPickupPolygone::NouveauPolygone();
    if (acPoints[0].Existe() && acPoints[1].Existe()) {
        lgn.A = acPoints[0];
        lgn.B = acPoints[1];
        NouvelleLigne();
    }
}

void TPickupLine::NouvelleLigne() {}

TPickupQuad::TPickupQuad(TWindow* parent, const char* title, char position)
    : TPickupPolygone(parent, title, 4, "ABCD", position)
{
}

void TPickupQuad::NouveauPolygone()
{
    TPickupPolygone::NouveauPolygone();
    qABCD.Set(acPoints[0], acPoints[1], acPoints[2], acPoints[3]);
    NouveauQuad();
}

void TPickupQuad::NouveauQuad() {}
