/*
 * Filters the image with a 3 x 3 kernel chosen from presets or typed into nine fields. Radio
 * buttons, the middle button and the execute command all lead to EvCommun, which updates coeff,
 * writes it back to the fields, runs Convol and displays destin. The member choix remembers the
 * last source of the kernel, so that the execute command can repeat it.
 */
#include "workbench/convfilt.h"

#include <string>

#include "imaging/filters.h"
#include "imaging/planes.h"
#include "platform/owl/buttons.h"
#include "source/edit_controls.h"
#include "workbench/choix.h"
#include "workbench/fenetre.h"
#include "workbench/unique.h"

TConvfilt* TConvfiltPtr = nullptr;

// The low-pass kernels add up to 9, 10 and 16. Each high-pass kernel adds up to 1, which keeps a
// uniform area at its level.
const std::int16_t NOYAUX_PREDEFINIS[6][9] = {
    {1, 1, 1, 1, 1, 1, 1, 1, 1},     {1, 1, 1, 1, 2, 1, 1, 1, 1},         {1, 2, 1, 2, 4, 2, 1, 2, 1},
    {0, -1, 0, -1, 5, -1, 0, -1, 0}, {-1, -1, -1, -1, 9, -1, -1, -1, -1}, {1, -2, 1, -2, 5, -2, 1, -2, 1},
};

namespace {

// All nine fields share one id, so they are told apart by their place in pEditCoeff. Preset ids
// must stay consecutive, as EvPreset subtracts the first one.
constexpr int ID_CHAMP = 301, ID_PREMIER_PRESET = 303;

}  // namespace

TConvfilt::TConvfilt(TWindow* parent) : TFrameWindow(parent, "FILTRAGE CONVOLUTIONNEL 3*3", nullptr)
{
    Attr.Style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    Attr.X = 0;
    Attr.Y = 351;
    Attr.W = 640;
    Attr.H = 107;
    const char* const noms[6] = {"PASSE-BAS 0",  "PASSE-BAS 1",  "PASSE-BAS 2",
                                 "PASSE-HAUT 0", "PASSE-HAUT 1", "PASSE-HAUT 2"};
    // Low-pass buttons go on the left and high-pass ones on the right: button 4 is at x 500, y 30.
    for (int i = 0; i < 6; ++i)
        pRadio[i] = new TRadioButton(this, ID_PREMIER_PRESET + i, noms[i], i < 3 ? 10 : 500, 5 + 25 * (i % 3), 150, 20);
    // Field k sits where coefficient k lies in the kernel: k = 5 is row 1, column 2, at x 345, y
    // 30.
    for (int k = 0; k < 9; ++k)
        pEditCoeff[k] =
            new TEditNumRC(WM_MBUTTONDOWN, this, ID_CHAMP, "", 245 + 50 * (k % 3), 5 + 25 * (k / 3), 50, 25, 5);
}

TConvfilt::~TConvfilt()
{
    LibereInstance(TConvfiltPtr, this);
}

void TConvfilt::SetupWindow()
{
    // The base call creates the child controls, so it must come before their text is set.
    TFrameWindow::SetupWindow();
    AfficheCoefficients();
}

bool TConvfilt::Find(TEventInfo& info)
{
    static const TResponseTable table{
        OnChildNotifyAndId(ID_PREMIER_PRESET + 0, &TConvfilt::EvPreset),
        OnChildNotifyAndId(ID_PREMIER_PRESET + 1, &TConvfilt::EvPreset),
        OnChildNotifyAndId(ID_PREMIER_PRESET + 2, &TConvfilt::EvPreset),
        OnChildNotifyAndId(ID_PREMIER_PRESET + 3, &TConvfilt::EvPreset),
        OnChildNotifyAndId(ID_PREMIER_PRESET + 4, &TConvfilt::EvPreset),
        OnChildNotifyAndId(ID_PREMIER_PRESET + 5, &TConvfilt::EvPreset),
        OnCommand(CM_EXECUTE, &TConvfilt::EvExecute),
    };
    // Events not in the table go on to the base class.
    return table.Find(*this, info) || TFrameWindow::Find(info);
}

void TConvfilt::EvPreset(UINT id, UINT)
{
    choix = static_cast<char>('0' + (id - ID_PREMIER_PRESET));
    EvCommun(choix);
}

void TConvfilt::EvMButtonDown(UINT, TPoint&)
{
    // Recording '6' makes a later execute command read the fields again instead of reloading a
    // preset.
    choix = '6';
    EvCommun(choix);
}

void TConvfilt::EvExecute()
{
    // While choix is still 0 neither branch of EvCommun applies, and the current kernel is used,
    // at first the identity.
    EvCommun(choix);
}

void TConvfilt::AfficheCoefficients()
{
    for (int k = 0; k < 9; ++k)
        pEditCoeff[k]->SetText(std::to_string(coeff[k]).c_str());
}

void TConvfilt::EvCommun(char c)
{
    if (c >= '0' && c <= '5') {
        for (int k = 0; k < 9; ++k)
            coeff[k] = NOYAUX_PREDEFINIS[c - '0'][k];
    } else if (c == '6') {
        // A typed kernel belongs to no preset, so no radio button may stay checked.
        for (TRadioButton* radio : pRadio)
            radio->Uncheck();
        for (int k = 0; k < 9; ++k) {
            char text[13] = {};
            pEditCoeff[k]->GetText(text, sizeof text);
            // The clamp makes the later cast to signed char lossless: 300 becomes 127 and an empty
            // field 0.
            coeff[k] = static_cast<std::int16_t>(LitSeuil(text, -128, 127));
        }
    }
    // Shows the values really used, after any clamping.
    AfficheCoefficients();
    signed char k[9];
    for (int i = 0; i < 9; ++i)
        k[i] = static_cast<signed char>(coeff[i]);
    Convol('m', &k[0], &k[1], &k[2], &k[3], &k[4], &k[5], &k[6], &k[7], &k[8]);
    if (Fenetre)
        Fenetre->Visim(this, 1, destin);
}
