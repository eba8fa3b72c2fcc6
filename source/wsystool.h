#pragma once

// Small modal questions of the Windows programs (a text, a float, an
// integer), the profile form of a point, and the choice dialog that offers up
// to ten items as buttons. Windows build only.

#include "platform/owl/dialog.h"

#include <cstdint>

int GetText(TWindow* parent, const char* title, const char* prompt, char* buffer, unsigned size);
int GetFloatValue(TWindow* parent, const char* title, const char* prompt, float* value);
// The int form hands the caller's variable to the extraction (-1 for a text without a number).
int GetIntValue(TWindow* parent, const char* title, const char* prompt, int* value, const char* defaultText = nullptr);
// A negative answer is stored as 0; larger values keep their low 16 bits.
int GetIntValue(TWindow* parent, const char* title, const char* prompt, std::uint16_t* value);
int GetIntValue(TWindow* parent, const char* title, const char* prompt, unsigned char* value);
int GetIntValue(TWindow* parent, const char* title, const char* prompt, char* value, const char* defaultText = nullptr);

int WritePrivatePoint(const char* section, const char* key, TPoint point, const char* file);
int WritePrivate(const char* section, const char* key, TPoint point, const char* file);
TPoint GetPrivatePoint(const char* section, const char* key, TPoint defaultPoint, const char* file);
TPoint GetPrivate(const char* section, const char* key, TPoint defaultPoint, const char* file);
int ExtractPointValue(const char* text, TPoint* point, char** rest);
int IsPoint(TRect rect);
int IsPoint(TPoint a, TPoint b);

// The choice dialog on the template "DIALBOX": one button per line of the
// items (at most ten), each with the character after its last '&' (else its
// first character), and "&FERMER" below them.
class TDialChoice : public TDialog {
public:
    TDialChoice(TWindow* parent, const char* title, const char* items, TRect rect);
    void SetupWindow() override;
    bool Find(TEventInfo& info) override;
    virtual void EvCommun(char c);

    const TRect& Rectangle() const { return rDial; }
    int Items() const { return nItems; }

private:
    void EvItem(UINT id);
    void EvBouton();

    TRect rDial;
    char acChoix[10] = {};
    int nItems = 0;
};

// Runs the choice dialog; 1 and the chosen character, or 0 (closed, "&FERMER", an item 'F' or 'f').
int AppelDialChoice(TWindow* parent, const char* title, const char* items, char* choice, TRect rect);
