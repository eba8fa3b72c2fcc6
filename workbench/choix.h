#pragma once

// The choice text of the choice box and strips, and where their buttons go.
// A choice text is lines separated by newlines; each line is one button and
// its choice character follows the last "&" (or is the first character).

#include <string>

#include "platform/windows/rect.h"

constexpr int MAX_CHOIX = 10;
constexpr int ID_FERMER = 302;
constexpr int ID_PREMIER_CHOIX = 303;
constexpr int CM_EXECUTE = 350;

struct TexteChoix {
    int n = 0;  // 1 to 10 (0 for an empty text)
    std::string lignes[MAX_CHOIX];
    char acChoix[MAX_CHOIX] = {};
};

char CaractereChoix(const std::string& line);
TexteChoix DecoupeChoix(const char* choices);

struct DispositionChoix {
    RECT boutons[MAX_CHOIX] = {};  // button i, id 303 + i
    RECT fermer{};                 // "&FERMER", id 302, under them all
};

// Buttons inside a client area cw x ch less a margin.
DispositionChoix DisposeBoutons(int cw, int ch, int n, int marge);

// The client area of a window of the given outer size with a caption (system metrics).
void ClientChoix(const RECT& rect, int& cw, int& ch);

// The threshold field read as a decimal integer (non-numeric reads as 0), clamped.
int LitSeuil(const char* text, int min, int max);
