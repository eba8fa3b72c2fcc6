/*
 * Edit fields that filter keys and tell the parent window about Return. In TEditCR, EvKeyUp passes
 * the release of Return to EvChar, so character and release meet in one place, where a shared
 * count lets one of the two send the command. TEditNumCR puts a numeric filter in front of that
 * path and reads its text back through the number extractors. TEditNumRC derives directly from
 * TEdit, with its own key handling and no count. The parent pointer is used without a test, so a
 * parent is required.
 */
#include "source/edit_controls.h"

#include "platform/owl/dialog_keys.h"
#include "source/strtool.h"
#include "source/strutil.h"
#include "source/wsysutil.h"

#include <cstdio>
#include <cstring>

const float fValeurVide = 8.43e-37f;

namespace {

// Return presses seen by all TEditCR fields; each press arrives twice.
std::uint8_t uCompteurRetour = 0;

bool EstNumerique(UINT key)
{
    // Backspace arrives as a character too; without it here, a numeric field would refuse
    // corrections.
    return (key >= '0' && key <= '9') || key == '+' || key == '-' || key == '.' || key == VK_BACK;
}

}  // namespace

// The control's own id, cut to 16 bits, is also the command sent to the parent on Return.
TEditCR::TEditCR(TWindow* parent, int id, const char* text, int x, int y, int w, int h, unsigned textLimit,
                 int multiline)
    : TEdit(parent, id, text, x, y, w, h, textLimit, multiline != 0), uCommande(static_cast<std::uint16_t>(id)),
      pParent(parent)
{
}

TEditCR::TEditCR(TWindow* parent, int id, const char* text, const TRect& rect, unsigned textLimit, int multiline)
    : TEditCR(parent, id, text, rect.left, rect.top, rect.Width(), rect.Height(), textLimit, multiline)
{
}

void TEditCR::CaractereParDefaut(UINT key, UINT repeatCount, UINT flags)
{
    // A Return passed on from its key release is no character: it gets the key release's handling.
    if (CurrentMessage().message == WM_CHAR)
        TEdit::EvChar(key, repeatCount, flags);
    else
        DefaultProcessing();
}

void TEditCR::EvKeyUp(UINT key, UINT repeatCount, UINT flags)
{
    if (key == VK_RETURN)
        EvChar(key, repeatCount, flags);
    else
        TEdit::EvKeyUp(key, repeatCount, flags);
}

void TEditCR::EvChar(UINT key, UINT repeatCount, UINT flags)
{
    if (key == VK_RETURN && fRetourTexte == 0) {
        // The character of a Return finds an even count and is swallowed; its key release finds an
        // odd one and sends the command. Starting at 0, lu is 0, then 1. The 8-bit wrap from 255
        // to 0 keeps this alternation.
        std::uint8_t lu = uCompteurRetour++;
        if ((lu & 1) != 0) {
            pFocusedControl = nullptr;
            pParent->SendMessage(WM_COMMAND, uCommande, 0);
        }
        return;
    }
    if (key == VK_TAB && fTabTexte == 0) {
        // Set before sending, because SendMessage returns only after the parent has handled the
        // command: its handler sees this field for Tab, and null for Return.
        pFocusedControl = this;
        // GetKeyState is negative while the key is held down, so Shift selects 299 and a plain Tab
        // 298.
        pParent->SendMessage(WM_COMMAND, GetKeyState(VK_SHIFT) < 0 ? kCommandeShiftTab : kCommandeTab, 0);
        return;
    }
    CaractereParDefaut(key, repeatCount, flags);
}

UINT TEditCR::EvGetDlgCode(const MSG*)
{
    // Without this answer a dialog would keep Return and Tab for its own navigation, and EvChar
    // would not see them.
    return DLGC_WANTALLKEYS;
}

const char* ConstructTEditNumCR(float value)
{
    static char texte[32];
    // An exact comparison is enough, since the mark is passed on unchanged and not computed.
    if (value == fValeurVide)
        texte[0] = '\0';
    else
        std::snprintf(texte, sizeof texte, "%g", static_cast<double>(value));
    return texte;
}

TEditNumCR::TEditNumCR(TWindow* parent, int id, float value, int x, int y, int w, int h, unsigned textLimit,
                       int multiline)
    : TEditCR(parent, id, ConstructTEditNumCR(value), x, y, w, h, textLimit, multiline)
{
}

TEditNumCR::TEditNumCR(TWindow* parent, int id, float value, const TRect& rect, unsigned textLimit, int multiline)
    : TEditCR(parent, id, ConstructTEditNumCR(value), rect, textLimit, multiline)
{
}

void TEditNumCR::EvChar(UINT key, UINT repeatCount, UINT flags)
{
    // Tab and Return must pass the filter for the base class to turn them into commands. The
    // release of Return comes through here as well, because TEditCR::EvKeyUp calls the virtual
    // EvChar.
    if (EstNumerique(key) || key == VK_TAB || key == VK_RETURN || key == ' ')
        TEditCR::EvChar(key, repeatCount, flags);
    else
        MessageBeep(0);
}

void TEditNumCR::SetValue(float value)
{
    char texte[26];
    // "%g" keeps six significant digits: 1234567 is shown as 1.23457e+06. fValeurVide gets no
    // special treatment here, unlike in the constructor, and would appear as a number.
    std::snprintf(texte, sizeof texte, "%g", static_cast<double>(value));
    SetText(texte);
}

void TEditNumCR::SetClearValue(float value)
{
    if (value == 0)
        SetText("");
    else
        SetValue(value);
}

std::string TEditNumCR::Lecture() const
{
    char texte[1024];
    GetText(texte, sizeof texte);
    return texte;
}

int TEditNumCR::GetValue(std::uint16_t* value)
{
    if (value == nullptr)
        return 0;
    char* reste = nullptr;
    // The temporary string lives until the end of this statement, long enough for the extraction.
    // The rest pointer would refer to that text afterwards, so it is not used.
    return ExtractIntishValue(Lecture().c_str(), value, &reste);
}

int TEditNumCR::GetValue(int* value)
{
    if (value == nullptr)
        return 0;
    char* reste = nullptr;
    return ExtractValue(Lecture().c_str(), value, &reste);
}

int TEditNumCR::GetValue(char* value)
{
    if (value == nullptr)
        return 0;
    char* reste = nullptr;
    return ExtractIntishValue(Lecture().c_str(), value, &reste);
}

int TEditNumCR::GetValue(unsigned char* value)
{
    if (value == nullptr)
        return 0;
    char* reste = nullptr;
    return ExtractIntishValue(Lecture().c_str(), value, &reste);
}

int TEditNumCR::GetValue(float* value)
{
    if (value == nullptr)
        return 0;
    char* reste = nullptr;
    return ExtractValue(Lecture().c_str(), value, &reste);
}

// The command number is given separately from the control id, unlike in TEditCR.
TEditNumRC::TEditNumRC(int commandId, TWindow* parent, int id, const char* text, int x, int y, int w, int h,
                       unsigned textLimit, int multiline)
    : TEdit(parent, id, text, x, y, w, h, textLimit, multiline != 0), uCommande(static_cast<std::uint16_t>(commandId)),
      pParent(parent)
{
}

void TEditNumRC::EvKeyUp(UINT key, UINT repeatCount, UINT flags)
{
    // With no count as in TEditCR, the messages go out for the character of Return and again for
    // its release.
    if (key == VK_RETURN)
        EvChar(key, repeatCount, flags);
    else
        TEdit::EvKeyUp(key, repeatCount, flags);
}

void TEditNumRC::EvChar(UINT key, UINT repeatCount, UINT flags)
{
    if (key == VK_RETURN) {
        pParent->SendMessage(WM_COMMAND, uCommande, 0);
        pParent->SendMessage(uCommande, 0, 0);
    } else if (EstNumerique(key)) {
        TEdit::EvChar(key, repeatCount, flags);
    } else {
        // Whatever is not numeric, Tab and space included, beeps and is not entered.
        MessageBeep(0);
    }
}

UINT TEditNumRC::EvGetDlgCode(const MSG*)
{
    return DLGC_WANTALLKEYS;
}
