/*
 * Builds a dialog of four threshold scroll bars, each with its number beside it, and runs the
 * texture computation with the chosen values. The bar handlers change only the dialog's own
 * copies, through Releve. EvAppliquer is the step that writes these copies to the shared
 * thresholds, reruns the two texture passes and refreshes the view. SetupWindow loads the copies
 * from the shared thresholds before it applies them a first time.
 */
#include "reader/parametres_texture.h"

#include <cstdio>

#include "imaging/planes.h"
#include "platform/owl/group_box.h"
#include "platform/owl/scroll_bar.h"
#include "reader/unites_dialogue.h"
#include "source/wsysutil.h"
#include "symbol/texture.h"
#include "workbench/fenetre.h"

namespace {

// Takes the rectangle before the control's own arguments and passes it last, so T needs a
// constructor of the form parent, own arguments, left, top, width, height.
template <typename T, typename... Rest>
T* Controle(TWindow* parent, TRect r, Rest... rest)
{
    return new T(parent, rest..., r.left, r.top, r.Width(), r.Height());
}

}  // namespace

TParametres::TParametres(TWindow* parent) : TDialog(parent, TResId(4))
{
    // In the bottom band of the screen: the destination view it fills would cover it anywhere else.
    Attr.X = (iLargeurEcran - Attr.W) / 2;
    Attr.Y = iHauteurEcran - 1 - Attr.H;
    Controle<TGroupBox>(this, Du(4, 1, 190, 46), 110, "Seuils des critères de texture");
    const char* labels[3] = {"Continuité (+)", "Densité (-)", "Proximité (-)"};
    // The rows stand 11 dialog units apart, at 12, 23 and 34. Adding i to the first id relies on
    // the three bar ids, and the three value ids, being consecutive.
    for (int i = 0; i < 3; ++i) {
        const int y = 12 + 11 * i;
        Controle<TStatic>(this, Du(8, y, 60, 8), -1, labels[i]);
        const TRect bar = Du(70, y, 91, 9);
        apAscenseurs[i] = new TScrollBar(this, ID_CONTINUITE + i, bar.left, bar.top, bar.Width(), bar.Height(), true);
        apValeurs[i] = Controle<TStatic>(this, Du(164, y, 24, 8), ID_VALEUR_CONTINUITE + i, "0");
        apValeurs[i]->Attr.Style |= SS_RIGHT;
    }
    Controle<TGroupBox>(this, Du(198, 1, 100, 24), 109, "Seuil du ZC Laplacien");
    const TRect bar = Du(204, 12, 66, 9);
    apAscenseurs[3] = new TScrollBar(this, ID_ZC, bar.left, bar.top, bar.Width(), bar.Height(), true);
    apValeurs[3] = Controle<TStatic>(this, Du(272, 12, 20, 8), ID_VALEUR_ZC, "0");
    apValeurs[3]->Attr.Style |= SS_RIGHT;
    Controle<TButton>(this, Du(198, 31, 46, 14), ID_APPLIQUER, "Appliquer");
    Controle<TButton>(this, Du(252, 31, 46, 14), ID_FERMER_PARAMETRES, "Fermer");
}

void TParametres::SetupWindow()
{
    TDialog::SetupWindow();
    // This order must match the bar indices: 0 continuity, 1 density, 2 proximity, 3 ZC.
    const std::int16_t globals[4] = {seuil1, seuil2, seuil3, seuilzc};
    for (int i = 0; i < 4; ++i) {
        apAscenseurs[i]->SetRange(1, 256);
        apAscenseurs[i]->SetPosition(globals[i]);
    }
    iContinuite = seuil1;
    iDensite = seuil2;
    iProximite = seuil3;
    iSeuilZC = seuilzc;
    const std::int16_t shown[4] = {iContinuite, iDensite, iProximite, iSeuilZC};
    for (int i = 0; i < 4; ++i) {
        char text[8];
        // Eight bytes hold any 16-bit value: "-32768" takes six characters and the terminator.
        std::snprintf(text, sizeof text, "%d", shown[i]);
        apValeurs[i]->SetText(text);
    }
    // This must follow the loading of the four copies: they start at 0, and applying earlier would
    // overwrite the shared thresholds with zeros.
    EvAppliquer();
}

bool TParametres::Find(TEventInfo& info)
{
    static const TResponseTable table{
        OnChildNotify(ID_CONTINUITE, &TParametres::EvA),    OnChildNotify(ID_DENSITE, &TParametres::EvB),
        OnChildNotify(ID_PROXIMITE, &TParametres::EvC),     OnChildNotify(ID_ZC, &TParametres::EvD),
        OnCommand(ID_APPLIQUER, &TParametres::EvAppliquer), OnCommand(ID_FERMER_PARAMETRES, &TParametres::EvFermer),
    };
    return table.Find(*this, info) || TDialog::Find(info);
}

void TParametres::Releve(int index, std::int16_t& value)
{
    value = static_cast<std::int16_t>(apAscenseurs[index]->GetPosition());
    char text[8];
    std::snprintf(text, sizeof text, "%d", value);
    apValeurs[index]->SetText(text);
}

void TParametres::EvA(UINT)
{
    Releve(0, iContinuite);
}

void TParametres::EvB(UINT)
{
    Releve(1, iDensite);
}

void TParametres::EvC(UINT)
{
    Releve(2, iProximite);
}

void TParametres::EvD(UINT)
{
    Releve(3, iSeuilZC);
}

void TParametres::EvAppliquer()
{
    // The shared thresholds are set before the passes, which do not receive them as arguments.
    seuilzc = iSeuilZC;
    seuil1 = iContinuite;
    seuil2 = iDensite;
    seuil3 = iProximite;
    unsigned char* work = PlanSuiv(destin, 1);
    // Both passes get the same destination and work planes, so whatever the first leaves there is
    // present when the second starts.
    TTexture::CmTextureSurPlans(pTx, 413, source, destin, work);
    TTexture::VraisemblanceZoneSurPlans(pTx, 2, rZoneTexels, source, destin, work);
    if (Fenetre)
        Fenetre->Visim(this, 1, destin);
}

// Closed once the button's own click is over: the dialog's deletion takes its buttons with it.
void TParametres::EvFermer()
{
    PostMessage(WM_CLOSE);
}
