/*
 * Segments the colour image between a minimum and a maximum for each of red, green and blue. The
 * six bounds come from the typed fields or from the extremes of a block selected on the image, and
 * both routes end in Execute, which refreshes the fields, calls Segcou and displays image0. Bornes
 * links each field to its bound by index. The constructor registers the image handler and the
 * destructor removes it.
 */
#include "workbench/convseg.h"

#include <string>
#include <vector>

#include "imaging/colour_segmentation.h"
#include "imaging/planes.h"
#include "imaging/statistics.h"
#include "source/edit_controls.h"
#include "workbench/bloc.h"
#include "workbench/choix.h"
#include "workbench/fenetre.h"
#include "workbench/registre.h"
#include "workbench/souris.h"
#include "workbench/unique.h"

TConvseg* TConvsegPtr = nullptr;

namespace {

constexpr int ID_CHAMP = 301, ID_ETIQUETTE = 301;
constexpr int FIGURE_RECTANGLE = 4;

}  // namespace

TConvseg::TConvseg(TWindow* parent)
    : TFrameWindow(parent, "SEGMENTATION COULEUR RVB : sélection bloc sur image couleur", nullptr)
{
    Attr.Style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    Attr.X = 0;
    Attr.Y = 351;
    Attr.W = 640;
    Attr.H = 107;
    const char* const noms[6] = {"Rmin :", "Rmax :", "Vmin :", "Vmax :", "Bmin :", "Bmax :"};
    // i / 2 picks the colour column and i % 2 the minimum or maximum row: "Vmax :" is i = 3, at x
    // 200 in the second row.
    for (int i = 0; i < 6; ++i) {
        const int x = 200 * (i / 2);
        // The pointer is not kept, since the parent window owns its child controls.
        new TStatic(this, ID_ETIQUETTE, noms[i], x, 4 + 25 * (i % 2), 60, 25);
        pChamps[i] = new TEditNumRC(WM_MBUTTONDOWN, this, ID_CHAMP, "", x + 60, 25 * (i % 2), 60, 25, 5);
    }
    // The image must be in rectangle mode for the selection that NouveauPoint reads from rFig.
    modefig = FIGURE_RECTANGLE;
    Ajoute_Fonction(Ev_Image_Convseg, FIGURE_RECTANGLE, CURSEUR_CROIX, this);
}

TConvseg::~TConvseg()
{
    Enleve_Fonction(this);
    LibereInstance(TConvsegPtr, this);
}

std::int16_t* TConvseg::Bornes(int i)
{
    // The order must match the labels and the pairs 2 * c and 2 * c + 1 in NouveauPoint.
    std::int16_t* const bornes[6] = {&rmin, &rmax, &vmin, &vmax, &bmin, &bmax};
    return bornes[i];
}

void TConvseg::SetupWindow()
{
    // The base call creates the edit controls that the loop then fills.
    TFrameWindow::SetupWindow();
    for (int i = 0; i < 6; ++i)
        pChamps[i]->SetText(std::to_string(*Bornes(i)).c_str());
}

void TConvseg::EvMButtonDown(UINT, TPoint&)
{
    for (int i = 0; i < 6; ++i) {
        char text[13] = {};
        pChamps[i]->GetText(text, sizeof text);
        *Bornes(i) = static_cast<std::int16_t>(LitSeuil(text, 0, 255));
    }
    Execute();
}

void TConvseg::Execute()
{
    // Rewrites the fields because the bounds may have been clamped (300 becomes 255) or taken from
    // a block.
    for (int i = 0; i < 6; ++i)
        pChamps[i]->SetText(std::to_string(*Bornes(i)).c_str());
    // Segcou takes green first, then red and blue, unlike the order of the fields.
    Segcou(vmin, vmax, rmin, rmax, bmin, bmax);
    if (Fenetre)
        Fenetre->Visim(this, 1, image0);
}

void TConvseg::NouveauPoint()
{
    // Red is plane 2, green plane 3 and blue plane 1.
    unsigned char* const plans[3] = {image2, image3, image1};
    // Colour c fills bounds 2 * c and 2 * c + 1, so blue, c = 2, sets bmin and bmax.
    for (int c = 0; c < 3; ++c) {
        const std::vector<unsigned char> bloc = RassembleBloc(plans[c], rFig);
        // An empty selection has no extremes, so it returns without segmenting.
        if (bloc.empty())
            return;
        int low = 0, high = 0;
        Min_max(bloc.data(), &low, &high, static_cast<long>(bloc.size()));
        *Bornes(2 * c) = static_cast<std::int16_t>(low);
        *Bornes(2 * c + 1) = static_cast<std::int16_t>(high);
    }
    Execute();
}

void Ev_Image_Convseg(TPoint&, int flags)
{
    // Only events with a button flag take new bounds, so plain moves do not segment again.
    if (flags != 0 && TConvsegPtr)
        TConvsegPtr->NouveauPoint();
}
