#pragma once

// Edit fields of the Windows programs that report Return and Tab to their
// parent as commands (TEditCR), and their numeric forms (TEditNumCR,
// TEditNumRC). Windows build only.

#include "platform/owl/controls.h"

#include <cstdint>

// The float that stands for "no value": a numeric field made with it starts empty.
extern const float fValeurVide;

// Commands a TEditCR sends its parent for Tab and Shift+Tab.
constexpr UINT kCommandeTab = 298;
constexpr UINT kCommandeShiftTab = 299;

class TEditCR : public TEdit {
public:
    TEditCR(TWindow* parent, int id, const char* text, int x, int y, int w, int h, unsigned textLimit,
            int multiline = 0);
    TEditCR(TWindow* parent, int id, const char* text, const TRect& rect, unsigned textLimit, int multiline = 0);

    std::uint16_t fRetourTexte = 0;  // Return is left to the edit control
    std::uint16_t fTabTexte = 0;     // Tab is left to the edit control

    void EvKeyUp(UINT key, UINT repeatCount, UINT flags) override;
    void EvChar(UINT key, UINT repeatCount, UINT flags) override;
    UINT EvGetDlgCode(const MSG* msg) override;

protected:
    // The edit control's own handling of the character being dispatched.
    void CaractereParDefaut(UINT key, UINT repeatCount, UINT flags);

private:
    std::uint16_t uCommande;
    TWindow* pParent;
};

// "%g" of the value, or an empty text for fValeurVide; one buffer shared by all calls.
const char* ConstructTEditNumCR(float value);

class TEditNumCR : public TEditCR {
public:
    TEditNumCR(TWindow* parent, int id, float value, int x, int y, int w, int h, unsigned textLimit, int multiline = 0);
    TEditNumCR(TWindow* parent, int id, float value, const TRect& rect, unsigned textLimit, int multiline = 0);

    void EvChar(UINT key, UINT repeatCount, UINT flags) override;
    void SetValue(float value);
    // 0 empties the field; any other value as SetValue.
    void SetClearValue(float value);
    // 1 when the field holds a number; the int form sets -1 for a text without one.
    int GetValue(std::uint16_t* value);
    int GetValue(int* value);
    int GetValue(char* value);
    int GetValue(unsigned char* value);
    int GetValue(float* value);

private:
    std::string Lecture() const;
};

// The workbench's numeric field: Return sends the parent WM_COMMAND with the
// command id, then the message of that number itself (519, WM_MBUTTONDOWN).
class TEditNumRC : public TEdit {
public:
    TEditNumRC(int commandId, TWindow* parent, int id, const char* text, int x, int y, int w, int h, unsigned textLimit,
               int multiline = 0);

    void EvKeyUp(UINT key, UINT repeatCount, UINT flags) override;
    void EvChar(UINT key, UINT repeatCount, UINT flags) override;
    UINT EvGetDlgCode(const MSG* msg) override;

private:
    std::uint16_t uCommande;
    TWindow* pParent;
};
