#pragma once

// TConvfilt, the 3 x 3 convolution strip: six preset kernels on radio
// buttons and nine typed coefficients (Return in a field, or a middle click,
// applies them), each kept within a signed byte.

#include <cstdint>

#include "platform/owl/frame_window.h"

class TEditNumRC;
class TRadioButton;

// The six presets, '0' to '5': three low-pass and three high-pass kernels, row by row.
extern const std::int16_t NOYAUX_PREDEFINIS[6][9];

class TConvfilt : public TFrameWindow {
public:
    explicit TConvfilt(TWindow* parent);
    ~TConvfilt() override;

    void SetupWindow() override;
    bool Find(TEventInfo& info) override;
    void EvMButtonDown(UINT keys, TPoint& point) override;
    // '0' to '5' load a preset, '6' reads the fields, anything else keeps the kernel; then filters.
    void EvCommun(char c);

    std::int16_t coeff[9] = {0, 0, 0, 0, 1, 0, 0, 0, 0};
    char choix = 0;
    TEditNumRC* pEditCoeff[9];
    TRadioButton* pRadio[6];

private:
    void EvPreset(UINT id, UINT code);
    void EvExecute();
    void AfficheCoefficients();
};

extern TConvfilt* TConvfiltPtr;
