/*
 * Converts the kind of a videon item to and from its three-letter text and splits a document key
 * into kind, title and year. The text table is indexed by the enum's value, so the two must stay
 * in step; SplitDocumentKey reads the kind through ExtractValue.
 */
#include "catalogue_tools/videon_gender.h"

#include "platform/runtime/dos_string.h"
#include "source/strutil.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// Texts by value; the reading order below is the one the catalogue has always used.
const char* const kGenderTexts[] = {"ser", "doc", "eps", "spc", "def", "nul"};
const videon_gender kReadingOrder[] = {vgDoc, vgSer, vgSpc, vgEps, vgDef, vgNul};

}  // namespace

char* Item2String(videon_gender gender, char* dst, std::size_t size)
{
    if (size != 0 && size < 4) {
        dst[0] = '\0';
        return dst;
    }
    // Copies four bytes, terminator included. A size of 0 skips the length test, so the caller
    // must then supply that room.
    std::strcpy(dst, kGenderTexts[gender > vgNul ? vgNul : gender]);
    return dst;
}

int ExtractValue(const char* text, videon_gender* gender, const char** rest)
{
    for (videon_gender candidate : kReadingOrder) {
        if (text != nullptr && stricmp(text, kGenderTexts[candidate]) == 0) {
            *gender = candidate;
            if (rest != nullptr)
                *rest = text + std::strlen(text);
            return 1;
        }
    }
    *gender = vgNul;
    return 0;
}

int SplitDocumentKey(const char* text, videon_gender* gender, char* title, std::size_t titleSize, unsigned* year)
{
    if (text == nullptr)
        return 0;
    const char* firstBar = std::strchr(text, '|');
    if (firstBar == nullptr)
        return 0;
    const char* secondBar = std::strchr(firstBar + 1, '|');
    if (secondBar == nullptr)
        return 0;
    // The key is cut at its first two bars: "eps|Pilot|1998" gives "eps", "Pilot" and 1998. An
    // unknown kind does not stop the split, so title and year are still filled in although the
    // result is 0.
    const std::string kind(text, firstBar);
    const int kindRead = ExtractValue(kind.c_str(), gender, nullptr);
    if (titleSize != 0) {
        const std::size_t length = std::min(static_cast<std::size_t>(secondBar - firstBar - 1), titleSize - 1);
        std::memcpy(title, firstBar + 1, length);
        title[length] = '\0';
    }
    std::uint16_t value = 0;
    const int yearRead = ExtractIntishValue(secondBar + 1, &value, nullptr);
    // year keeps its earlier value when the text after the second bar does not read.
    if (yearRead)
        *year = value;
    return kindRead && yearRead ? 1 : 0;
}
