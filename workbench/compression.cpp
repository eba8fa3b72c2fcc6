/*
 * Drives DCT compression from two menus, one for the whole source plane and one for a single
 * block. TChoixcomp prepares the coder's tables and changes the shared qualite and modcal;
 * TConvcomp, opened from it, registers a handler for clicks in the image. Both show their figures
 * through one TCompvis, which is reused while it is open. Each change of qualite must be followed
 * by Iniquant, so that the quantiser matches it.
 */
#include "workbench/compression.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "imaging/dct_block.h"
#include "imaging/dct_coder.h"
#include "imaging/planes.h"
#include "platform/owl/dialog.h"
#include "workbench/compvis.h"
#include "workbench/curseurs.h"
#include "workbench/fenetre.h"
#include "workbench/registre.h"
#include "workbench/unique.h"

int qualite = 0;
char modcal = '0';
long totbit = 0;

TChoixcomp* TChoixcompPtr = nullptr;
TConvcomp* TConvcompPtr = nullptr;

namespace {

constexpr int CURSEUR_CADRE_8 = 4;
const TRect PLACE_AUTOMATIQUE(0, 0, 0, 0);

// The view of a step or of the statistics: the open one takes the caption and type, else one opens.
void MontreCompvis(TWindow* parent, const char* caption, int type)
{
    if (TCompvisPtr) {
        TCompvisPtr->SetCaption(caption);
        // Set before the repaint, because Paint chooses what to draw by type.
        TCompvisPtr->type = static_cast<std::int16_t>(type);
        TCompvisPtr->Invalidate(true);
        return;
    }
    TCompvisPtr = new TCompvis(parent, caption, type);
    TCompvisPtr->Create();
    TCompvisPtr->Show(SW_SHOWNORMAL);
}

}  // namespace

char CaractereMode(char mode)
{
    // The test modes are stored as the numbers 1 and 2, not as digits, so the number 1 (shown as
    // '2') stays distinct from the integer mode '1'.
    if (mode == 1)
        return '2';
    if (mode == 2)
        return '3';
    return mode;
}

char ModeChoisi(char choice, char mode)
{
    // The inverse of CaractereMode: '2' stores the number 1 and '3' the number 2.
    switch (choice) {
    case '0':
    case '1': return choice;
    case '2': return 1;
    case '3': return 2;
    default: return mode;
    }
}

int QualiteLue(const char* text, int courante)
{
    int value = 0;
    // Text with no leading number keeps the current factor; "25" gives 20 and "7x" gives 7.
    if (std::sscanf(text, "%d", &value) != 1)
        return courante;
    return std::clamp(value, 0, 20);
}

TChoixcomp::TChoixcomp(TWindow* parent)
    : TChoixMenu(parent, "COMPRESSION D'IMAGES PAR DCT",
                 "&0 TEST BLOC\n&1 COMPRESSION\n&2 QUALITE\n&3 MODE CALCUL\n&4 STATISTIQUE")
{
    // The tables follow the global quality, which outlives this window, so reopening the menu
    // keeps the last factor.
    Inicoeff();
    Iniquant(qualite);
}

TChoixcomp::~TChoixcomp()
{
    LibereInstance(TChoixcompPtr, this);
}

void TChoixcomp::EvCommun(char c)
{
    switch (c) {
    case '0': OuvreUnique(TConvcompPtr, [this] { return new TConvcomp(this); }); return;
    // The braces end the life of the wait cursor object before the result is displayed.
    case '1': {
        CurseurAttente attente;
        totbit = Compress(modcal, qualite, source, destin);
    }
        if (Fenetre)
            Fenetre->Visim(this, 1, destin);
        break;
    case '2': {
        char text[40];
        std::snprintf(text, sizeof text, "%d", qualite);
        if (TInputDialog(this, "COMPRESSION PAR DCT", "Facteur de qualité (0 : standard <->20 : faible) ?", text,
                         sizeof text)
                .Execute() == IDOK) {
            qualite = QualiteLue(text, qualite);
            Iniquant(qualite);
        }
        break;
    }
    case '3': {
        // The converted character is needed here: the raw test mode 1 or 2 would put a control
        // character in the title.
        const std::string title = std::string("MODE DE CALCUL (") + CaractereMode(modcal) + ")";
        char choice = 0;
        if (AppelChoixDial(this, title.c_str(), "&0->flottant\n&1->entier\n&2->test1\n&3->test2", &choice,
                           PLACE_AUTOMATIQUE))
            modcal = ModeChoisi(choice, modcal);
        break;
    }
    case '4': MontreCompvis(this, "STATISTIQUE COMPRESSION PAR DCT", TYPE_STATISTIQUE); break;
    default: break;
    }
    ::SetActiveWindow(HWindow);
}

TConvcomp::TConvcomp(TWindow* parent)
    : TChoixMenu(parent, "SELECTION BLOC 8*8 : CLICK PLAN SOURCE",
                 "&0 BLOC\n&1 DCT\n&2 RCONST\n&3 COMPR\n&4 COEFF\n&5 CODES\n&6 STAT\n&7 MATRIX")
{
    // Closes a view left from elsewhere, so that the next one is created with this menu as its
    // parent.
    if (TCompvisPtr)
        TCompvisPtr->ShutDownWindow();
    modefig = 0;
    Ajoute_Fonction(Ev_Image_Convcomp, 0, CURSEUR_CADRE_8, this);
}

TConvcomp::~TConvcomp()
{
    // Uses the same owner pointer as Ajoute_Fonction, to withdraw the click handler before the
    // object goes.
    Enleve_Fonction(this);
    LibereInstance(TConvcompPtr, this);
}

void TConvcomp::EvCommun(char c)
{
    // The digit becomes the view's type, so '3' asks for step 3.
    MontreCompvis(this, "COMPRESSION PAR DCT", c - '0');
    ::SetActiveWindow(HWindow);
}

void TConvcomp::NouveauPoint()
{
    if (TCompvisPtr)
        TCompvisPtr->Invalidate(true);
    else
        EvCommun('0');
}

void Ev_Image_Convcomp(TPoint&, int flags)
{
    // Calls with no button flag are ignored, so the block changes only on a button event.
    if (flags != 0 && TConvcompPtr)
        TConvcompPtr->NouveauPoint();
}
