#pragma once

// The pick-up windows: a tool window owning a polygon of a fixed number of
// image points (one point, a line, a quadrilateral, up to 26), set by clicks
// on the source view or typed into one edit field per point, kept in the INI
// file under the window's title, drawn into a plane on demand, and handed to
// the virtual hooks when it becomes complete.

#include <cstdint>
#include <vector>

#include "symbol/geometry.h"
#include "workbench/outils.h"

class TEditCR;

// Floating-menu commands and the edit fields' ids (705 + point index).
constexpr UINT CM_CHARGE_PICKUP = 700, CM_SAUVEGARDE_PICKUP = 701, CM_TRACE_PICKUP = 702, CM_EXPORTE_PICKUP = 703,
               CM_IMPORTE_PICKUP = 704, ID_PREMIERE_COORDONNEE = 705;
constexpr unsigned kPointsPickupMax = 26;
// The earlier form's floating-menu commands "&Charge", "&Sauvegarde" and "&Trace".
constexpr UINT CM_CHARGE_PICKUP_ANCIEN = 820, CM_SAUVEGARDE_PICKUP_ANCIEN = 821, CM_TRACE_PICKUP_ANCIEN = 822;

// Set by the texture code reader, whose pick-up windows have their earlier form: the floating menu
// holds only load, save and trace (no exchange through "general data"), and a load runs the hook
// only when the polygon it read is complete.
extern bool fFormeAnciennePickup;

// The section through which pick-up windows hand their points to one another.
inline constexpr char kSectionEchange[] = "general data";

// Width of the coordinate block, 11 characters, set by every pick-up window.
extern std::int16_t iLargeurBlocCoordonnees;

class TPickupPolygone : public TAssociatif {
public:
    TPickupPolygone(TWindow* parent, const char* title, std::uint8_t count, const char* name, char position);
    ~TPickupPolygone() override;

    void SetupWindow() override;
    bool Find(TEventInfo& info) override;
    void GenereMenuFlottant(TPopupMenu& menu) override;
    void Paint(TDC& dc, bool erase, TRect& rect) override;
    virtual void ModificationCoordonnee();
    virtual void NouveauPoint();
    virtual void NouveauPolygone();

    // Places the coordinate block at (x, y) (undefined: no block) and shows or hides the fields.
    void SetAffichagePolygone(int show, int x, int y);
    void CmMenuEnvironnement(UINT id);

    std::uint8_t uNbPoints;
    char szNomObjet[256] = {};
    std::int16_t fAfficheCoordonnees = 1;
    std::int16_t fMenuPickup = 1;
    std::int16_t fPickupActif = 1;
    std::int16_t rBlocCoordonnees[4] = {};  // left, top, right, bottom
    std::vector<TCoordonnee> acPoints;
    std::vector<TEditCR*> apCoordonnees;

protected:
    const char* GetClassName() const override;
    // The id of the floating menu's "&Charge" item; "&Sauvegarde" and "&Trace" follow it.
    virtual UINT PremierArticlePickup() const;

private:
    // The earlier form's item ids, taken as the ids 700 to 702.
    void CmMenuAncien(UINT id);
    void LitPoints(const char* section);
    void Invalide(const TBipoint& changed);
};

class TPickupPoint : public TPickupPolygone {
public:
    TPickupPoint(const char* title, char position);
    void NouveauPolygone() override;

    TCoordonnee cPoint = CoordonneeErreur;
};

class TPickupLine : public TPickupPolygone {
public:
    TPickupLine(TWindow* parent, const char* title, char position, TCoordonnee A, TCoordonnee B);
    void NouveauPolygone() override;
    virtual void NouvelleLigne();

    TLigne lgn = LigneErreur;
};

class TPickupQuad : public TPickupPolygone {
public:
    TPickupQuad(TWindow* parent, const char* title, char position);
    void NouveauPolygone() override;
    virtual void NouveauQuad();

    TQuadrilatere qABCD = QuadrilatereErreur;
};

// The pick-up windows' image-click handler: drags and click-ups add no point.
void Ev_ClicNoDragNouveauPoint(TPoint& point, int flags);

// "%.40s (avec %s)" of a plane's name and an object, never past the slot's size.
void NomPlanAvec(char* slot, std::size_t size, const char* plane_name, const char* object);
