/*
 * Runs the colour dialogs directly on the shared planes `image0` to `image3`, steering them
 * through the globals `source`, `destin` and `modcoul` and redrawing through `Fenetre`. The
 * reduced segmentation is a chain of keys: '0' reduces and saves, and '2' and '3' restore that
 * copy and build the histogram. '3' also opens the threshold strip, and '4' labels the thresholded
 * blobs and keeps the colours of the one at `posx`, `posy`. Since the steps overwrite planes, each
 * one after the save starts again from the saved copy.
 */
#include "workbench/couleur.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>

#include "imaging/colour_segmentation.h"
#include "imaging/labelling.h"
#include "imaging/planes.h"
#include "imaging/point_ops.h"
#include "imaging/statistics.h"
#include "platform/owl/dialog.h"
#include "workbench/fenetre.h"
#include "workbench/souris.h"
#include "workbench/unique.h"

TConvcolor* TConvcolorPtr = nullptr;
TConvsegredui* TConvsegreduiPtr = nullptr;
TSeuilC* TSeuilCPtr = nullptr;

namespace {

// 256 rows of 256 one-byte pixels.
constexpr int TAILLE_PLAN = 65536;

// Gives null rather than throwing when memory is short, so the dialog still opens and `Sauve`
// reports the lack.
unsigned char* Copie()
{
    return new (std::nothrow) unsigned char[TAILLE_PLAN];
}

void MontreSource(TWindow* parent)
{
    if (Fenetre)
        Fenetre->Visim(parent, 0, source);
}

}  // namespace

SauvegardeCouleur::SauvegardeCouleur() : sauve1(Copie()), sauve2(Copie()), sauve3(Copie()) {}

bool SauvegardeCouleur::Sauve()
{
    // All three buffers are tested before the first copy, so a save is complete or not made at
    // all, and `sauvee_` never stands for a partial one.
    if (!sauve1 || !sauve2 || !sauve3)
        return false;
    Copie_plan(image1, sauve1.get());
    Copie_plan(image2, sauve2.get());
    Copie_plan(image3, sauve3.get());
    sauvee_ = true;
    return true;
}

bool SauvegardeCouleur::Restitue()
{
    if (!sauvee_)
        return false;
    Copie_plan(sauve1.get(), image1);
    Copie_plan(sauve2.get(), image2);
    Copie_plan(sauve3.get(), image3);
    return true;
}

TConvcolor::TConvcolor(TWindow* parent)
    : TChoixMenu(parent, "TRANSFORMATIONS COLORIMETRIQUES",
                 "&0 SAUVEGARDE\n&1 RESTITUTION\n&2 COORD. REDUITES\n&3 I.T.S")
{
}

TConvcolor::~TConvcolor()
{
    LibereInstance(TConvcolorPtr, this);
}

// On cancel, or when the text doesn't start with a number, `value` keeps what the caller put
// there. The 765 of the prompt is 3 x 255, the largest sum of three components.
bool TConvcolor::DemandeSeuil(const char* title, int& value)
{
    char text[40] = {};
    if (TInputDialog(this, title, "Valeur minimum R+V+B (0-765) ?", text, sizeof text).Execute() != IDOK)
        return false;
    return std::sscanf(text, "%d", &value) == 1;
}

void TConvcolor::EvCommun(char c)
{
    int seuil = 0;
    switch (c) {
    case '0':
        sauvegarde.Sauve();
        MontreSource(this);
        break;
    case '1':
        if (sauvegarde.Restitue())
            MontreSource(this);
        else
            MessageBox("", AUCUNE_SAUVEGARDE, MB_OK | MB_ICONEXCLAMATION);
        break;
    case '2':
        if (DemandeSeuil("COORDONNEES REDUITES", seuil)) {
            Redui(seuil);
            MontreSource(this);
        }
        break;
    case '3':
        if (DemandeSeuil("INTENSITE-TEINTE-SATURATION", seuil)) {
            Its(seuil);
            MontreSource(this);
        }
        break;
    default: break;
    }
    ::SetActiveWindow(HWindow);
}

TConvsegredui::TConvsegredui(TWindow* parent)
    : TChoixMenu(parent, "SEGMENTATION REDUITE : choix classe : click hiscou seuillé",
                 "&0 SAUVEGARDE\n&1 RESTITUTION\n&2 VISU.HISCOU\n&3 SEUIL.HISCOU\n&4 VISU CLASSE")
{
}

TConvsegredui::~TConvsegredui()
{
    LibereInstance(TConvsegreduiPtr, this);
}

void TConvsegredui::EvCommun(char c)
{
    // If the save under '0' failed for want of memory, `Sauvee()` is still false and these keys
    // stay refused.
    if (c >= '1' && c <= '4' && !sauvegarde.Sauvee()) {
        // Every step after the save brings the saved reduced image back.
        MessageBox("", AUCUNE_SAUVEGARDE, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    switch (c) {
    case '0':
        modcoul = 1;
        // The reduction comes before the save, so the copies hold the reduced image, not the
        // original colours.
        Redui(20);
        sauvegarde.Sauve();
        MontreSource(this);
        break;
    case '1':
        modcoul = 1;
        sauvegarde.Restitue();
        MontreSource(this);
        break;
    case '2':
        modcoul = 1;
        // Plane 1 may still hold a histogram or labels from key '3' or '4', so the colours must
        // come back before the histogram is computed.
        sauvegarde.Restitue();
        Hiscou('1');
        MontreSource(this);
        if (Fenetre)
            Fenetre->Visim(this, 1, image0);
        break;
    case '3':
        modcoul = 1;
        sauvegarde.Restitue();
        Hiscou('1');
        // The histogram moves to plane 1 and becomes the source, with plane 0 as destination. The
        // strip can then threshold it again and again without losing it.
        Copie_plan(image0, image1);
        source = image1;
        destin = image0;
        modcoul = 0;
        if (Fenetre)
            Fenetre->Visim(this, 0, image1);
        // The focus stays with the strip.
        OuvreUnique(TSeuilCPtr, [this] { return new TSeuilC(this); });
        return;
    case '4': VisuClasse(); break;
    default: break;
    }
    ::SetActiveWindow(HWindow);
}

// The thresholded histogram lies in plane 1; its blobs are labelled before the colour planes come back.
void TConvsegredui::VisuClasse()
{
    modcoul = 0;
    source = image0;
    destin = image1;
    // The strip left its result in plane 0, which is why source and destination are the reverse of
    // those set under '3'.
    Seuillage(1);
    Copie_plan(image1, image0);
    // A labelling of its own: the characterisation's tables and selection stay as they are.
    int objets = 0, trous = 0;
    std::uint32_t surfaces[256], cgx[256], cgy[256];
    unsigned char xmi[256], xma[256], ymi[256], yma[256];
    int trousParObjet[256];
    Eti(&objets, &trous, surfaces, cgx, cgy, xmi, xma, ymi, yma, trousParObjet);
    Copie_plan(image1, image0);
    // Labels count down from 255: a pixel of 255 gives class 1, 254 gives class 2, and 0 gives 256
    // & 0xFF = 0. This must be read before `Restitue`, which overwrites plane 1, where `destin`
    // points.
    const int classe = (256 - destin[(posy & 0xFF) * 256 + (posx & 0xFF)]) & 0xFF;
    modcoul = 1;
    sauvegarde.Restitue();
    Seg_hiscou(classe);
    if (Fenetre)
        Fenetre->Visim(this, 0, destin);
}

TSeuilC::TSeuilC(TWindow* parent) : TSeuil(parent, "SEUILLAGE HISTOGRAMME COULEUR", 0, 255, 5) {}

TSeuilC::~TSeuilC()
{
    LibereInstance(TSeuilCPtr, this);
}

// Each new threshold is applied to the untouched histogram in `source`, so moving the strip up and
// down doesn't accumulate.
void TSeuilC::EvCommun(int seuil)
{
    Seuillage(seuil);
    if (Fenetre)
        Fenetre->Visim(this, 1, destin);
    ::SetActiveWindow(HWindow);
}
