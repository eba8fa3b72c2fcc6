#include "catalogue_tools/has_been_seen.h"

#include <cstdio>
#include <cstring>

const has_been_seen hsbNull = {0, 'C', vlUnknown};

namespace {

struct VersionLanguageText {
    const char* longText;
    const char* codeText;
};

// Indexed by code; every code outside 1..6 reads as the first row.
const VersionLanguageText kVersionTexts[] = {
    {"Unknown", "?    "},
    {"V.O. nS.-T.", "VOnST"},
    {"V.F.", "VF   "},
    {"V.O. S.-T. F", "VOSTF"},
    {"V.Other S.-T. F", "VxSTF"},
    {"Special Silent", "SilMv"},
    {"Special version", "Spec."},
};

const VersionLanguageText& VersionText(std::uint8_t code)
{
    return kVersionTexts[code <= vlSpecialVersion ? code : 0];
}

bool IsBlank(char c)
{
    return c == ' ';
}

}  // namespace

int String2QualityEF(const char* text, char* quality)
{
    if (text == nullptr)
        return 0;
    while (IsBlank(*text))
        ++text;
    if (*text == 'Q' || *text == 'q') {
        ++text;  // "Q b" is written too, so blanks after the Q are skipped
        while (IsBlank(*text))
            ++text;
    }
    char letter = *text;
    if (letter >= 'a' && letter <= 'z')
        letter = static_cast<char>(letter - 'a' + 'A');
    if (letter != 'A' && letter != 'B' && letter != 'C')
        return 0;
    *quality = letter;
    return letter;
}

const char* ItemVersionLanguage2String(std::uint8_t code)
{
    return VersionText(code).longText;
}

const char* VersionLanguage2CodeString(std::uint8_t code)
{
    return VersionText(code).codeText;
}

std::string Item2String(const has_been_seen& hbs)
{
    if (hbs.seen == 0)
        return "";
    char out[64];
    std::snprintf(out, sizeof out, "yes: q%c,%s", hbs.quality, ItemVersionLanguage2String(hbs.version));
    return out;
}

std::string HasBeenSeen2CodeString(const has_been_seen& hbs)
{
    if (hbs.seen == 0)
        return "         ";
    char out[32];
    std::snprintf(out, sizeof out, "Y-%c-%s", hbs.quality, VersionLanguage2CodeString(hbs.version));
    return out;
}
