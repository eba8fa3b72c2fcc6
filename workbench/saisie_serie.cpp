#include "workbench/saisie_serie.h"

#include <cstdio>

#include "platform/owl/dialog.h"

namespace {

// The dialogs' field: 20 characters, room for two 32-bit numbers.
constexpr int kTailleReponse = 24;

}  // namespace

bool DemandeMot(TWindow* parent, const char* title, const char* prompt, std::string& word)
{
    char text[kTailleReponse];
    std::snprintf(text, sizeof text, "%s", word.c_str());
    if (TInputDialog(parent, title, prompt, text, 20).Execute() != IDOK)
        return false;
    // Read whole into a buffer as long as the answer, never into a shorter name.
    char first[kTailleReponse] = {};
    if (std::sscanf(text, "%23s", first) == 1)
        word = first;
    return true;
}

bool DemandeNumeros(TWindow* parent, const char* title, std::int32_t& first, std::int32_t& last)
{
    char text[kTailleReponse];
    std::snprintf(text, sizeof text, "%ld %ld", static_cast<long>(first), static_cast<long>(last));
    if (TInputDialog(parent, title, "Numéros de début et de fin ?", text, 20).Execute() != IDOK)
        return false;
    long a = first, b = last;
    std::sscanf(text, "%ld %ld", &a, &b);
    first = static_cast<std::int32_t>(a);
    last = static_cast<std::int32_t>(b);
    return true;
}
