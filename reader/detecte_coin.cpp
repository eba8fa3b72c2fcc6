/*
 * Takes the point picked through the base class, fits it to a corner of the source plane with the
 * kernel and saturation typed in the two fields, and marks the outcome with a reticle in the
 * destination plane. Both fields are read again on each new point, and one that gives no value
 * goes back to its default, 3 or 128, before the fit.
 */
#include "reader/detecte_coin.h"

#include "imaging/planes.h"
#include "platform/owl/controls.h"
#include "source/edit_controls.h"
#include "source/wsysutil.h"
#include "symbol/corners.h"
#include "symbol/drawing.h"
#include "workbench/fenetre.h"

TDetecteCoin::TDetecteCoin() : TPickupPoint("Détecteur de coin", 3)
{
    SetAffichagePolygone(SW_SHOW, sMarges.x, sMarges.y);
    Copie_plan(source, destin);
    const int label = 13 * uLargeurCar, field = 5 * uLargeurCar + 2 * uMargeTEdit;
    const int y = rBlocCoordonnees[3];
    new TStatic(this, -1, "Noyau :", sMarges.x, y + uDLE, label, uHauteurLigne);
    pNoyau = new TEditNumCR(this, CM_IMPORTE_PICKUP, 3, sMarges.x + label, y, field, uHauteurEdit, 5);
    new TStatic(this, -1, "Saturation :", sMarges.x, y + uHauteurEdit + uDLE, label, uHauteurLigne);
    pSaturation =
        new TEditNumCR(this, CM_IMPORTE_PICKUP, 128, sMarges.x + label, y + uHauteurEdit, field, uHauteurEdit, 5);
}

void TDetecteCoin::NouveauPolygone()
{
    TPickupPoint::NouveauPolygone();
    unsigned char kernel = 3;
    if (!pNoyau->GetValue(&kernel)) {
        kernel = 3;
        pNoyau->SetValue(3);
    }
    int saturation = 128;
    if (!pSaturation->GetValue(&saturation)) {
        saturation = 128;
        pSaturation->SetValue(128);
    }
    // Without a picked point there is nothing to fit nor to mark.
    if (!cPoint.Existe())
        return;
    // The fit works on a copy, so a failed one still marks the point as it was picked.
    TCoordonnee p = cPoint;
    DessineRetic(source, RecaleSurCoin(&p, kernel, source, saturation) ? p : cPoint, destin, 2);
    if (Fenetre)
        Fenetre->Visim(this, 1, destin);
    ::SetActiveWindow(HWindow);
}
