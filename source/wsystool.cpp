/*
 * Puts modal questions to the user and turns the answers into numbers, points or a chosen
 * character. Typed answers pass from GetText through a local buffer to ExtractValue, and the
 * numeric forms differ in how they narrow the result and what they leave after a failure. Points
 * are stored in a profile as "x,y" and read back with GetIntegerList. In the choice dialog the
 * constructor lays out the buttons, Find routes a click to its handler, and the character given to
 * CloseWindow comes back from Execute to AppelDialChoice.
 */
#include "source/wsystool.h"

#include "platform/windows/metrics.h"
#include "source/profile.h"
#include "source/strtool.h"
#include "source/strutil.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kTailleSaisie = 256;
constexpr UINT kIdFermer = 50;
// Item buttons use the ids 51 to 60, and EvItem subtracts this base to find the index in acChoix.
constexpr UINT kIdPremierItem = 51;
constexpr int kFermer = 70;  // 'F'

// Asks an integer into a 256-character buffer holding the default text.
int DemandeEntier(TWindow* parent, const char* title, const char* prompt, int* value, const char* defaultText)
{
    char texte[kTailleSaisie] = "";
    if (defaultText != nullptr) {
        std::strncpy(texte, defaultText, sizeof texte - 1);
        texte[sizeof texte - 1] = '\0';
    }
    if (!GetText(parent, title, prompt, texte, sizeof texte))
        return 0;
    char* reste = nullptr;
    // Only the first number counts: "12 abc" is accepted as 12. An unreadable text sets *value to
    // -1, while a cancelled dialog leaves it as it was.
    return ExtractValue(texte, value, &reste);
}

}  // namespace

int GetText(TWindow* parent, const char* title, const char* prompt, char* buffer, unsigned size)
{
    if (size == 0 || buffer == nullptr)
        return 0;
    // buffer supplies the initial text and receives the answer. The size is capped before it
    // becomes an int: 40000 is passed as 32767.
    TInputDialog dialog(parent, title, prompt, buffer, static_cast<int>(std::min(size, 0x7FFFu)));
    return dialog.Execute() == IDOK ? 1 : 0;
}

int GetFloatValue(TWindow* parent, const char* title, const char* prompt, float* value)
{
    char texte[kTailleSaisie] = "";
    if (!GetText(parent, title, prompt, texte, sizeof texte))
        return 0;
    // Reading into a local keeps the caller's value intact when the text is not a number.
    float lu = 0;
    char* reste = nullptr;
    if (!ExtractValue(texte, &lu, &reste))
        return 0;
    if (value != nullptr)
        *value = lu;
    return 1;
}

int GetIntValue(TWindow* parent, const char* title, const char* prompt, int* value, const char* defaultText)
{
    // Starting from the caller's value means that a cancel writes the same value back, while an
    // unreadable text writes -1.
    int lu = value != nullptr ? *value : 0;
    int resultat = DemandeEntier(parent, title, prompt, &lu, defaultText);
    if (value != nullptr)
        *value = lu;
    return resultat;
}

int GetIntValue(TWindow* parent, const char* title, const char* prompt, std::uint16_t* value)
{
    int lu = 0;
    if (!DemandeEntier(parent, title, prompt, &lu, nullptr))
        return 0;
    // -5 is stored as 0 and 70000 as 4464.
    if (value != nullptr)
        *value = static_cast<std::uint16_t>(lu < 0 ? 0 : lu);
    return 1;
}

int GetIntValue(TWindow* parent, const char* title, const char* prompt, unsigned char* value)
{
    int lu = 0;
    if (!DemandeEntier(parent, title, prompt, &lu, nullptr))
        return 0;
    // No clamping here: 300 is stored as 44 and -1 as 255.
    if (value != nullptr)
        *value = static_cast<unsigned char>(lu & 0xFF);
    return 1;
}

int GetIntValue(TWindow* parent, const char* title, const char* prompt, char* value, const char* defaultText)
{
    int lu = 0;
    if (!DemandeEntier(parent, title, prompt, &lu, defaultText))
        return 0;
    // Keeps the low byte, so 200 reads back as -56 where char is signed.
    if (value != nullptr)
        *value = static_cast<char>(lu & 0xFF);
    return 1;
}

int WritePrivatePoint(const char* section, const char* key, TPoint point, const char* file)
{
    // Two integers of at most 11 characters, the comma and the terminator take 24.
    char texte[32];
    std::snprintf(texte, sizeof texte, "%d,%d", point.x, point.y);
    return WritePrivateString(section, key, texte, file);
}

int WritePrivate(const char* section, const char* key, TPoint point, const char* file)
{
    return WritePrivatePoint(section, key, point, file);
}

TPoint GetPrivatePoint(const char* section, const char* key, TPoint defaultPoint, const char* file)
{
    if (section == nullptr || key == nullptr || file == nullptr)
        return defaultPoint;
    char texte[512];
    GetPrivateString(section, key, "", texte, sizeof texte, file);
    // Coordinates come back through 16-bit integers, so the usable range is -32768 to 32767.
    std::int16_t valeurs[2] = {0, 0};
    // Both numbers must read: "12,34" gives (12, 34), but "12" alone gives the default point.
    if (GetIntegerList(texte, valeurs, 2) != 2)
        return defaultPoint;
    return {valeurs[0], valeurs[1]};
}

TPoint GetPrivate(const char* section, const char* key, TPoint defaultPoint, const char* file)
{
    return GetPrivatePoint(section, key, defaultPoint, file);
}

// "10,20,5" gives (10, 20) and leaves *rest on "5". *point changes only when both numbers read;
// with a null text or point, *rest is not written either.
int ExtractPointValue(const char* text, TPoint* point, char** rest)
{
    if (text == nullptr || point == nullptr)
        return 0;
    int x = 0;
    int y = 0;
    char* suite = nullptr;
    int resultat = ExtractValue(text, &x, &suite);
    // A null suite means that the text ended after x, so there is no y to read.
    if (resultat != 0 && suite != nullptr)
        resultat = ExtractValue(suite, &y, &suite);
    else
        resultat = 0;
    if (resultat != 0)
        *point = TPoint(x, y);
    if (rest != nullptr)
        *rest = suite;
    return resultat;
}

int IsPoint(TRect rect)
{
    return rect.left == rect.right && rect.top == rect.bottom ? 1 : 0;
}

int IsPoint(TPoint a, TPoint b)
{
    return a == b ? 1 : 0;
}

TDialChoice::TDialChoice(TWindow* parent, const char* title, const char* items, TRect rect) : TDialog(parent, "DIALBOX")
{
    SetCaption(title);
    // Starting with one line keeps nItems at 1 or more, even for null items, and the division by
    // nItems below depends on it. A final '\n' adds an empty item.
    std::vector<std::string> lignes(1);
    for (const char* c = items != nullptr ? items : ""; *c != '\0'; ++c) {
        if (*c == '\n')
            lignes.emplace_back();
        else
            lignes.back() += *c;
    }
    nItems = static_cast<int>(std::min<std::size_t>(lignes.size(), 10));
    // An all-zero rectangle asks for an automatic size, centred on x = 320.
    if (rect.left == 0 && rect.top == 0 && rect.right == 0 && rect.bottom == 0) {
        std::size_t plusLongue = 0;
        for (int i = 0; i < nItems; ++i)
            plusLongue = std::max(plusLongue, lignes[static_cast<std::size_t>(i)].size());
        int titre = static_cast<int>(std::strlen(title != nullptr ? title : ""));
        // The wider need wins: for "&Oui\n&Non" and a five-letter title, the buttons need 2 * (8 *
        // 4 + 8) + 30 = 110 and the title 140, so the dialog runs from x 250 to 390.
        int w = std::max(nItems * (8 * static_cast<int>(plusLongue) + 8) + 30, 8 * titre + 100);
        rDial = TRect(320 - w / 2, 200, 320 + w / 2, 300);
        // From a width of 640 up, the dialog is held to 0..640 and the buttons shrink instead.
        if (rDial.left <= 0) {
            rDial.left = 0;
            rDial.right = 640;
        }
    } else {
        rDial = rect;
    }
    int largeur = rDial.Width() - 2 * GetSystemMetrics(SM_CXBORDER);
    int hauteur = rDial.Height() - 2 * GetSystemMetrics(SM_CYBORDER) - GetSystemMetrics(SM_CYMENU);
    // Buttons share the width less 30 and stop at 160 each: an inner width of 138 with two items
    // gives 54 each, starting at x0 = 15.
    int b = std::min((largeur - 30) / nItems, 160);
    int x0 = (largeur - nItems * b) / 2;
    int y0 = (hauteur - 50) / 2;
    for (int i = 0; i < nItems; ++i) {
        const std::string& ligne = lignes[static_cast<std::size_t>(i)];
        char c = ligne.empty() ? '\0' : ligne[0];
        // The bound k + 1 ignores an '&' that ends the line, as no character follows it.
        for (std::size_t k = 0; k + 1 < ligne.size(); ++k)
            if (ligne[k] == '&')
                c = ligne[k + 1];
        acChoix[i] = c;
        // The dialog is the parent, and an OWL parent deletes its child windows. The width b - 1
        // leaves a one-pixel gap between buttons.
        new TButton(this, static_cast<int>(kIdPremierItem) + i, ligne.c_str(), x0 + i * b, y0, b - 1, 24);
    }
    new TButton(this, kIdFermer, "&FERMER", x0, y0 + 25, nItems * b - 1, 24);
}

void TDialChoice::SetupWindow()
{
    TDialog::SetupWindow();
    // Comes after the base call because the window must exist before it can take rDial in place of
    // the template's size.
    MoveWindow(rDial.left, rDial.top, rDial.Width(), rDial.Height(), false);
}

bool TDialChoice::Find(TEventInfo& info)
{
    // One static table serves all dialogs, so it lists ten item ids whatever nItems is; EvItem
    // ignores those beyond the real items.
    static const TResponseTable table{
        OnCommand(kIdFermer, &TDialChoice::EvBouton),
        OnCommandAndId(kIdPremierItem + 0, &TDialChoice::EvItem),
        OnCommandAndId(kIdPremierItem + 1, &TDialChoice::EvItem),
        OnCommandAndId(kIdPremierItem + 2, &TDialChoice::EvItem),
        OnCommandAndId(kIdPremierItem + 3, &TDialChoice::EvItem),
        OnCommandAndId(kIdPremierItem + 4, &TDialChoice::EvItem),
        OnCommandAndId(kIdPremierItem + 5, &TDialChoice::EvItem),
        OnCommandAndId(kIdPremierItem + 6, &TDialChoice::EvItem),
        OnCommandAndId(kIdPremierItem + 7, &TDialChoice::EvItem),
        OnCommandAndId(kIdPremierItem + 8, &TDialChoice::EvItem),
        OnCommandAndId(kIdPremierItem + 9, &TDialChoice::EvItem),
    };
    return table.Find(*this, info) || TDialog::Find(info);
}

void TDialChoice::EvItem(UINT id)
{
    int i = static_cast<int>(id - kIdPremierItem);
    if (i < nItems)
        EvCommun(acChoix[i]);
}

void TDialChoice::EvBouton()
{
    CloseWindow(kFermer);
}

void TDialChoice::EvCommun(char c)
{
    // The unsigned cast keeps an accented character positive; a negative result would be taken by
    // AppelDialChoice for a failure.
    CloseWindow(static_cast<unsigned char>(c));
}

int AppelDialChoice(TWindow* parent, const char* title, const char* items, char* choice, TRect rect)
{
    // The program's template: an empty popup with a caption, a system menu and a modal frame.
    TDialogTemplate boite;
    boite.cx = 104;
    boite.cy = 66;
    // The dialog finds its template by this name, so the registration has to come before Execute.
    RegisterDialogTemplate("DIALBOX", boite);
    TDialChoice dialogue(parent, title, items, rect);
    int resultat = dialogue.Execute();
    // *choice is written only for a real pick. "&FERMER" closes with 'F', so an item with that
    // letter cannot be told from it.
    if (choice == nullptr || resultat < 0 || resultat == IDCANCEL || resultat == 'F' || resultat == 'f')
        return 0;
    *choice = static_cast<char>(resultat);
    return 1;
}
