/*
 * Converts the seen flag, quality and version of an item between free text and has_been_seen, and
 * formats them as a readable or fixed-width text. Reading goes from left to right: ExtractValue
 * takes the flag, tries the next item as a quality, then hands the remaining text to
 * ExtractValue_VersionLanguage, which looks it up in a word table. Writing goes through
 * VersionText, so an unexpected code still gives a printable text.
 */
#include "catalogue_tools/has_been_seen.h"

#include "platform/runtime/dos_string.h"
#include "source/profile.h"
#include "source/strutil.h"

#include <cstdio>
#include <cstring>
#include <vector>

const has_been_seen hsbNull = {0, 'C', vlUnknown};

namespace {

struct VersionLanguageText {
    const char* longText;
    const char* codeText;
};

// Indexed by code; every code outside 1..6 reads as the first row.
const VersionLanguageText kVersionTexts[] = {
    {"Unknown", "?    "},         {"V.O. nS.-T.", "VOnST"},     {"V.F.", "VF   "},
    {"V.O. S.-T. F", "VOSTF"},    {"V.Other S.-T. F", "VxSTF"}, {"Special Silent", "SilMv"},
    {"Special version", "Spec."},
};

const VersionLanguageText& VersionText(std::uint8_t code)
{
    // The row order must follow version_language, since the code is the index: 3 gives "VOSTF",
    // while 7 or 200 falls back to row 0.
    return kVersionTexts[code <= vlSpecialVersion ? code : 0];
}

bool IsBlank(char c)
{
    return c == ' ';
}

// The words a version-language text reads as once its separators are removed,
// and the letter that ends the version in the text.
struct VersionLanguageWord {
    const char* word;
    char lastLetter;
    std::uint8_t code;
};

// Each lastLetter must occur only once in its word, because the end of the version is found by
// searching for that letter. That is why "unknown" uses 'w', its second to last letter: 'n' occurs
// three times.
const VersionLanguageWord kVersionWords[] = {
    {"VONST", 't', vlOriginalNoSubtitles},
    {"VF", 'f', vlFrench},
    {"VOSTF", 'f', vlOriginalFrenchSubtitles},
    {"VOtherSTF", 'f', vlOtherFrenchSubtitles},
    {"SpecialSilent", 't', vlSpecialSilent},
    {"SpecialVersion", 'n', vlSpecialVersion},
    {"unknown", 'w', vlUnknown},
};

const char* SkipSeparators(const char* text)
{
    // The end test has to come first: strchr also finds the terminating null, so without it the
    // loop would run past the text.
    while (*text != '\0' && std::strchr(acUsualSeparators, *text) != nullptr)
        ++text;
    return text;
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
    // *quality is written only after this check, so a caller's default survives a text without a
    // quality.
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
    // Nine blanks match the width of a seen item, "Y-" plus "B-" plus five characters of code, so
    // columns stay aligned.
    if (hbs.seen == 0)
        return "         ";
    char out[32];
    std::snprintf(out, sizeof out, "Y-%c-%s", hbs.quality, VersionLanguage2CodeString(hbs.version));
    return out;
}

int ExtractValue_VersionLanguage(const char* text, std::uint8_t* code, const char** rest)
{
    *code = vlUnknown;
    if (text == nullptr)
        return 0;
    // The copy is only for comparing; *rest must point into the caller's text, so the end is
    // searched for again there.
    std::vector<char> bare(std::strlen(text) + 1, '\0');
    RemoveSeparators(text, bare.data());
    for (const VersionLanguageWord& word : kVersionWords) {
        if (stricmp(bare.data(), word.word) != 0)
            continue;
        *code = word.code;
        if (rest != nullptr) {
            // For "unknown", 'w' is at index 5 and last + 2 is index 7, just past the final 'n'.
            // The test on last[1] keeps the pointer from passing the terminator.
            const char* last = strchri(text, word.lastLetter);
            if (word.code == vlUnknown)
                *rest = last[1] != '\0' ? last + 2 : last + 1;
            else
                *rest = SkipSeparators(last + 1);
        }
        return 1;
    }
    if (rest != nullptr)
        *rest = nullptr;
    return 0;
}

int ExtractValue(const char* text, has_been_seen* hbs, const char** rest)
{
    *hbs = hsbNull;
    if (text == nullptr)
        return 0;
    char item[26];
    char* cursor = nullptr;
    ExtractItem(text, item, sizeof item, &cursor, acUsualSeparators);
    std::int16_t flag = 0;
    if (!String2FlagEF(item, &flag) || flag == 0)
        return 0;
    hbs->seen = flag;
    int result = 1;
    // A second item that is no quality is read as the version instead.
    const char* version = cursor != nullptr ? cursor : "";
    // A cursor of its own leaves version at the second item until that item proves to be a
    // quality. "yes V.F." thus returns 0 but still gives vlFrench, with the quality left at the
    // 'C' of hsbNull.
    char* afterQuality = cursor;
    ExtractItem(version, item, sizeof item, &afterQuality, acUsualSeparators);
    if (String2QualityEF(item, &hbs->quality))
        version = afterQuality != nullptr ? afterQuality : "";
    else
        result = 0;
    if (!ExtractValue_VersionLanguage(version, &hbs->version, rest))
        result = 0;
    return result;
}

has_been_seen String2HasBeenSeen(const char* text)
{
    has_been_seen hbs = hsbNull;
    // The result is ignored on purpose of the return type: whatever was read before a failure is
    // kept, the rest stays as in hsbNull.
    ExtractValue(text, &hbs, nullptr);
    return hbs;
}
