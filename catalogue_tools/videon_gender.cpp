#include "catalogue_tools/videon_gender.h"

#include <cstring>
#include <strings.h>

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
    std::strcpy(dst, kGenderTexts[gender > vgNul ? vgNul : gender]);
    return dst;
}

int ExtractValue(const char* text, videon_gender* gender, const char** rest)
{
    for (videon_gender candidate : kReadingOrder) {
        if (text != nullptr && strcasecmp(text, kGenderTexts[candidate]) == 0) {
            *gender = candidate;
            if (rest != nullptr)
                *rest = text + std::strlen(text);
            return 1;
        }
    }
    *gender = vgNul;
    return 0;
}
