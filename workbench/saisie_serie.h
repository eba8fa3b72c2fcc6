#pragma once

// The two questions that name a numbered series of image files, asked by the
// series animation and by the recorder: a generic name, then the first and
// last numbers.

#include <cstdint>
#include <string>

class TWindow;

// The first word of the answer replaces `word` (an answer with no word keeps
// it); false when the dialog is cancelled.
bool DemandeMot(TWindow* parent, const char* title, const char* prompt, std::string& word);
// "Numéros de début et de fin ?", preset with both: the numbers read replace
// them; false when the dialog is cancelled.
bool DemandeNumeros(TWindow* parent, const char* title, std::int32_t& first, std::int32_t& last);
