#pragma once

// "Option": which intermediate results of the texture detection are drawn
// (none, on the source view, on the destination view) and on which background.
// Each click changes the engine's settings at once. Modeless.

#include "platform/owl/dialog.h"

class TRadioButton;
class TComboBox;

constexpr int ID_PREMIER_RADIO_OPTIONS = 101, ID_FOND_ECRAN = 122, ID_OK_OPTIONS = 100;

class TOptions : public TDialog {
public:
    explicit TOptions(TWindow* parent);

    void SetupWindow() override;
    bool Find(TEventInfo& info) override;

    TRadioButton* apRadios[15];  // row r, column c: id 101 + 3r + c
    TComboBox* pFond;

private:
    void EvRB(UINT id);
    void EvCombo(UINT code);
    void EvOk();
};
