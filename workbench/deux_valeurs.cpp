/*
 * Gives two-number strips one shared path from typed text to result. The base class reads the
 * fields, stores the numbers through `Valeur`, calls `Execute` and shows the destination plane;
 * each derived class supplies only its storage and its operation. The execute command of the
 * sliding mean joins the same path.
 */
#include "workbench/deux_valeurs.h"

#include <string>

#include "imaging/filters.h"
#include "imaging/planes.h"
#include "imaging/statistics.h"
#include "source/edit_controls.h"
#include "workbench/choix.h"
#include "workbench/fenetre.h"
#include "workbench/unique.h"

TConvglis* TConvglisPtr = nullptr;
TConvocur* TConvocurPtr = nullptr;

namespace {

constexpr int ID_CHAMP = 301, ID_ETIQUETTE = 301;

}  // namespace

TDeuxValeurs::TDeuxValeurs(TWindow* parent, const char* title, const char* label0, const char* label1, int min, int max)
    : TFrameWindow(parent, title, nullptr), min_(min), max_(max)
{
    Attr.Style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    Attr.X = 0;
    Attr.Y = 351;
    Attr.W = 640;
    Attr.H = 107;
    new TStatic(this, ID_ETIQUETTE, label0, 150, 8, 150, 25);
    new TStatic(this, ID_ETIQUETTE, label1, 150, 33, 150, 25);
    pChamps[0] = new TEditNumRC(WM_MBUTTONDOWN, this, ID_CHAMP, "", 295, 5, 50, 25, 5);
    pChamps[1] = new TEditNumRC(WM_MBUTTONDOWN, this, ID_CHAMP, "", 295, 30, 50, 25, 5);
}

// The fields can take text only once the base class has created their windows, and `Valeur` is
// pure virtual, so the first display can't be done in the constructor.
void TDeuxValeurs::SetupWindow()
{
    TFrameWindow::SetupWindow();
    Affiche();
}

void TDeuxValeurs::Affiche()
{
    for (int i = 0; i < 2; ++i)
        pChamps[i]->SetText(std::to_string(Valeur(i)).c_str());
}

void TDeuxValeurs::EvMButtonDown(UINT, TPoint&)
{
    for (int i = 0; i < 2; ++i) {
        char text[13] = {};
        pChamps[i]->GetText(text, sizeof text);
        // `Valeur` returns a reference, so this writes straight into the derived class's member.
        // Both ranges in use, 1 to 20 and 0 to 255, fit 16 bits.
        Valeur(i) = static_cast<std::int16_t>(LitSeuil(text, min_, max_));
    }
    // Written back before the operation runs, so the fields show the numbers actually used: 35
    // typed for a mean order becomes 20.
    Affiche();
    Execute();
    if (Fenetre)
        Fenetre->Visim(this, 1, destin);
}

TConvglis::TConvglis(TWindow* parent)
    : TDeuxValeurs(parent, "FILTRAGE MOYENNEUR GLISSANT", " Ordre Ligne :", " Ordre Colonne :", 1, 20)
{
}

TConvglis::~TConvglis()
{
    LibereInstance(TConvglisPtr, this);
}

// Automatic mode reads the fields again.
bool TConvglis::Find(TEventInfo& info)
{
    static const TResponseTable table{OnCommand(CM_EXECUTE, &TConvglis::EvExecute)};
    // Events the table doesn't hold go on to the base class.
    return table.Find(*this, info) || TDeuxValeurs::Find(info);
}

void TConvglis::EvExecute()
{
    // The handler ignores its point, so a dummy one will do.
    TPoint nowhere(0, 0);
    EvMButtonDown(0, nowhere);
}

void TConvglis::Execute()
{
    Moyenneur_glissant(static_cast<unsigned>(ordreLigne), static_cast<unsigned>(ordreColonne));
}

TConvocur::TConvocur(TWindow* parent)
    : TDeuxValeurs(parent, "MATRICE DE COOCCURRENCE", "Déplacement en x :", "Déplacement en y :", 0, 255)
{
}

TConvocur::~TConvocur()
{
    LibereInstance(TConvocurPtr, this);
}

void TConvocur::Execute()
{
    Cooccurence(dx, dy);
}
