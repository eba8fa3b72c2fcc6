/*
 * Turns one tape section into a tab-separated article of number, entry T, length, quality and
 * entry N, in that order.
 */
#include "catalogue_tools/article_source.h"

#include "source/profile.h"
#include "source/strtool.h"

int GetTapeFieldsAndFormatThem(const char* section, const ArticleSource& from, std::string& article)
{
    article.clear();
    int number = 0;
    // A section that does not read as a number, or reads as 0, still gives 1 but leaves the
    // article empty.
    if (ExtractValue(section, &number, nullptr) != 1 || number == 0)
        return 1;
    const char quality = GetPrivateLetter(section, "Q", 'C', from.entriesFile);
    const int length = GetPrivateInt(section, "L", 0, from.entriesFile);
    // A "Q" entry present but empty gives an empty field, not a cut article.
    const std::string qualityField = quality != '\0' ? std::string(1, quality) : std::string();
    article = std::to_string(number) + '\t' + ReadEntry(section, "T", from) + '\t' + std::to_string(length) + '\t' +
              qualityField + '\t' + ReadEntry(section, "N", from);
    return 1;
}
