/*
 * Applies a grey range and a colour table to a copy of the source plane and shows it in the
 * destination view. Scroll bars and radio buttons arrive in EvControle, which reduces them to one
 * character for EvCommun; that updates seuinf, seusup or pseudo and calls Execute. A rectangle
 * drawn on the image takes another path, through Ev_Image_Pseudo to NouveauPoint, which measures
 * the range inside it before calling Execute. The three settings are shared globals, so they
 * outlive the window.
 */
#include "workbench/pseudo.h"

#include <string>
#include <vector>

#include "imaging/grey_tables.h"
#include "imaging/planes.h"
#include "imaging/statistics.h"
#include "platform/owl/buttons.h"
#include "platform/owl/scroll_bar.h"
#include "workbench/bloc.h"
#include "workbench/choix.h"
#include "workbench/fenetre.h"
#include "workbench/image_dib.h"
#include "workbench/registre.h"
#include "workbench/souris.h"
#include "workbench/unique.h"
#include "workbench/vue.h"

TPseudo* TPseudoPtr = nullptr;

namespace {

// The control numbers must stay consecutive, bars first and then tables, because EvControle
// derives the choice from the distance to ID_BAS.
constexpr int ID_BAS = 303, ID_HAUT = 304, ID_TABLE0 = 305, ID_ETIQUETTE = 301;
constexpr int FIGURE_RECTANGLE = 4;

}  // namespace

TPseudo::TPseudo(TWindow* parent) : TFrameWindow(parent, "PSEUDO-COULEUR", nullptr)
{
    Attr.Style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    Attr.X = 0;
    Attr.Y = 351;
    Attr.W = 640;
    Attr.H = 107;
    pAscenseurs[0] = new TScrollBar(this, ID_BAS, 60, 0, 150, 0, true);
    pAscenseurs[1] = new TScrollBar(this, ID_HAUT, 380, 0, 150, 0, true);
    new TStatic(this, ID_ETIQUETTE, " Min", 0, 0, 60, 25);
    new TStatic(this, ID_ETIQUETTE, " Max", 320, 0, 60, 25);
    pValeurs[0] = new TStatic(this, ID_ETIQUETTE, "", 220, 0, 60, 25);
    pValeurs[1] = new TStatic(this, ID_ETIQUETTE, "", 540, 0, 60, 25);
    for (int i = 0; i < 5; ++i) {
        const std::string name = "Table " + std::to_string(i);
        pTables[i] = new TRadioButton(this, ID_TABLE0 + i, name.c_str(), 10 + 120 * i, 55, 100, 20);
    }
    // The same figure code goes to modefig and to the registry entry, so both ask for a rectangle.
    modefig = FIGURE_RECTANGLE;
    Ajoute_Fonction(Ev_Image_Pseudo, FIGURE_RECTANGLE, CURSEUR_CROIX, this);
}

// The destination view goes back to plain grey; the range stays for the next time.
TPseudo::~TPseudo()
{
    // Cleared before Affiche, so that the redraw already sees the new value.
    pseudo = 0;
    if (TAffimPtr[1])
        TAffimPtr[1]->Affiche();
    Enleve_Fonction(this);
    LibereInstance(TPseudoPtr, this);
}

void TPseudo::SetupWindow()
{
    TFrameWindow::SetupWindow();
    // The range is set before AfficheOptions places the bars, as positions are held within the
    // current range.
    for (TScrollBar* bar : pAscenseurs)
        bar->SetRange(0, 255);
    AfficheOptions();
}

bool TPseudo::Find(TEventInfo& info)
{
    static const TResponseTable table{
        OnChildNotifyAndId(ID_BAS, &TPseudo::EvControle),
        OnChildNotifyAndId(ID_HAUT, &TPseudo::EvControle),
        OnChildNotifyAndId(ID_TABLE0 + 0, &TPseudo::EvControle),
        OnChildNotifyAndId(ID_TABLE0 + 1, &TPseudo::EvControle),
        OnChildNotifyAndId(ID_TABLE0 + 2, &TPseudo::EvControle),
        OnChildNotifyAndId(ID_TABLE0 + 3, &TPseudo::EvControle),
        OnChildNotifyAndId(ID_TABLE0 + 4, &TPseudo::EvControle),
        OnCommand(CM_EXECUTE, &TPseudo::EvExecute),
    };
    return table.Find(*this, info) || TFrameWindow::Find(info);
}

void TPseudo::EvControle(UINT id, UINT)
{
    // 303 gives '0' and 304 gives '1' for the bars; 305 to 309 give '2' to '6' for the tables.
    choix = static_cast<char>('0' + (id - ID_BAS));
    EvCommun(choix);
}

void TPseudo::EvExecute()
{
    // Repeats the last choice, reading its bar again if it was one.
    EvCommun(choix);
}

void TPseudo::EvCommun(char c)
{
    // Only the control that changed is read. A character outside '0' to '6' alters no setting, yet
    // the image is still recomputed.
    if (c == '0')
        seuinf = pAscenseurs[0]->GetPosition();
    else if (c == '1')
        seusup = pAscenseurs[1]->GetPosition();
    else if (c >= '2' && c <= '6')
        pseudo = c - '2';
    Execute();
}

void TPseudo::Execute()
{
    AfficheOptions();
    // Echelle receives only destin, so a fresh copy of the source must come first; otherwise it
    // would start from the previous result.
    Copie_plan(source, destin);
    Echelle(destin);
    if (Fenetre)
        Fenetre->Visim(this, 1, destin);
}

void TPseudo::AfficheOptions()
{
    pAscenseurs[0]->SetPosition(seuinf);
    pAscenseurs[1]->SetPosition(seusup);
    // The test keeps the index inside the five buttons when pseudo holds some other value.
    if (pseudo >= 0 && pseudo < 5)
        pTables[pseudo]->Check();
    pValeurs[0]->SetText(std::to_string(seuinf).c_str());
    pValeurs[1]->SetText(std::to_string(seusup).c_str());
}

void TPseudo::NouveauPoint()
{
    // The block is taken from the source, so the range comes from the original greys and not from
    // an already scaled image. An empty block leaves the old range in place.
    const std::vector<unsigned char> bloc = RassembleBloc(source, rFig);
    if (!bloc.empty())
        Min_max(bloc.data(), &seuinf, &seusup, static_cast<long>(bloc.size()));
    // Runs in both cases; through AfficheOptions it also moves the bars to the measured range.
    Execute();
}

void TPseudo::PointImage(TPoint&, int) {}

void Ev_Image_Pseudo(TPoint&, int flags)
{
    // Calls with zero flags are ignored, and the pointer test covers a call made when no window is
    // registered in the global.
    if (flags != 0 && TPseudoPtr)
        TPseudoPtr->NouveauPoint();
}
