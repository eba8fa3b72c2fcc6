/*
 * Builds the dialog's controls in code, as five rows of three radio buttons and a background list,
 * and ties them to the texture engine's settings. The window setup shows abVisuTexture and
 * FondVisu in the controls; afterwards each click writes straight back into them. OK therefore has
 * nothing to store and only closes the window. Row and column are recovered from the button's
 * identifier, so the numbering in the constructor and in EvRB must agree.
 */
#include "reader/options_texture.h"

#include "platform/owl/buttons.h"
#include "platform/owl/combo_box.h"
#include "platform/owl/group_box.h"
#include "reader/unites_dialogue.h"
#include "symbol/texture.h"

namespace {

const char* const kLignes[5] = {"Contour de l'objet basse résolution", "Vectorisation de la chaine de Freeman",
                                "Quadrilatère approximé", "Qadrilatère corrigé", "Résultat de la détection"};
const char* const kColonnes[3] = {"Non", "Source", "Destination"};
const int kColonneX[3] = {160, 182, 212};
const int kColonneLargeur[3] = {16, 28, 48};

TStatic* Texte(TWindow* parent, TRect r, const char* text)
{
    return new TStatic(parent, -1, text, r.left, r.top, r.Width(), r.Height());
}

}  // namespace

TOptions::TOptions(TWindow* parent) : TDialog(parent, TResId(3))
{
    const TRect box = Du(4, 4, 270, 96);
    new TGroupBox(this, 121, "Visualisation", box.left, box.top, box.Width(), box.Height());
    for (int c = 0; c < 3; ++c)
        Texte(this, Du(kColonneX[c], 16, kColonneLargeur[c], 9), kColonnes[c]);
    for (int r = 0; r < 5; ++r) {
        const int y = 28 + 14 * r;
        Texte(this, Du(8, y, 150, 9), kLignes[r]);
        for (int c = 0; c < 3; ++c) {
            // The button is 8 units wide and centred under its heading: column 1 gives 182 + 14 -
            // 4 = 192.
            const TRect place = Du(kColonneX[c] + kColonneLargeur[c] / 2 - 4, y, 8, 9);
            auto* radio = new TRadioButton(this, ID_PREMIER_RADIO_OPTIONS + 3 * r + c, "", place.left, place.top,
                                           place.Width(), place.Height());
            // A new group starts at each row's first button; without it the fifteen buttons would
            // exclude one another.
            if (c == 0)
                radio->Attr.Style |= WS_GROUP;
            apRadios[3 * r + c] = radio;
        }
    }
    Texte(this, Du(8, 112, 114, 9), "Fond de l'écran Destination:");
    const TRect list = Du(124, 110, 80, 40);  // the field and its drop-down list of three lines
    pFond = new TComboBox(this, ID_FOND_ECRAN, list.left, list.top, list.Width(), list.Height(), CBS_DROPDOWNLIST, 0);
    const TRect ok = Du(112, 136, 50, 14);
    new TButton(this, ID_OK_OPTIONS, "OK", ok.left, ok.top, ok.Width(), ok.Height());
}

void TOptions::SetupWindow()
{
    TDialog::SetupWindow();
    for (int r = 0; r < 5; ++r)
        apRadios[3 * r + abVisuTexture[r] % 3]->Check();
    // The order of the items is the coding of FondVisu, since EvCombo stores the selected index
    // itself.
    for (const char* item : {"Noir", "Source", "Blanc"})
        pFond->AddString(item);
    pFond->SetSelIndex(FondVisu);
}

bool TOptions::Find(TEventInfo& info)
{
    // The table is built once, at the first event, and serves all instances.
    static const TResponseTable table = [] {
        std::vector<TResponseTable::Entry> entries{OnChildNotify(ID_FOND_ECRAN, &TOptions::EvCombo),
                                                   OnCommand(ID_OK_OPTIONS, &TOptions::EvOk)};
        for (int id = ID_PREMIER_RADIO_OPTIONS; id < ID_PREMIER_RADIO_OPTIONS + 15; ++id)
            entries.push_back(OnCommandAndId(static_cast<UINT>(id), &TOptions::EvRB));
        return TResponseTable(entries);
    }();
    return table.Find(*this, info) || TDialog::Find(info);
}

void TOptions::EvRB(UINT id)
{
    // Identifier 108 gives k = 7, which is row 2, column 1.
    const int k = static_cast<int>(id) - ID_PREMIER_RADIO_OPTIONS;
    abVisuTexture[k / 3] = static_cast<std::uint8_t>(k % 3);
}

void TOptions::EvCombo(UINT code)
{
    // A negative index means no selection; the cast would turn -1 into 255.
    if (code == CBN_SELCHANGE && pFond->GetSelIndex() >= 0)
        FondVisu = static_cast<std::uint8_t>(pFond->GetSelIndex());
}

// Closed once the button's own click is over: the dialog's deletion takes its buttons with it.
void TOptions::EvOk()
{
    PostMessage(WM_CLOSE);
}
