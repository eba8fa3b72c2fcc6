/*
 * Builds the tab-separated article line of one record from its section in the entries file. The
 * section name itself supplies the first two fields, as integers; the others are read by key, as
 * plain text or as durations.
 */
#include "catalogue_tools/article_source.h"
#include "catalogue_tools/mesure.h"

#include "source/console_tools.h"
#include "source/profile.h"
#include "source/strutil.h"

#include <cstdio>
#include <vector>

namespace {

// A duration as two fields, precision and h:m:s; the null duration as one empty field.
std::string DurationFields(const TMesure& m)
{
    if (m == mesNul)
        return "";
    char out[48];
    // No zero padding: 3,605 s marked '=' gives "=", a tab and "1:0:5".
    std::snprintf(out, sizeof out, "%c\t%lu:%lu:%lu", m.precision, static_cast<unsigned long>(m.seconds / 3600),
                  static_cast<unsigned long>(m.seconds % 3600 / 60), static_cast<unsigned long>(m.seconds % 60));
    return out;
}

std::string ReadDuration(const char* section, const char* key, const ArticleSource& from)
{
    TMesure m;
    GetPrivateMesure(&m, section, key, mesNul, from.entriesFile);
    return DurationFields(m);
}

}  // namespace

std::string ReadEntry(const char* section, const char* key, const ArticleSource& from)
{
    // fieldSize counts the terminator, so it must be at least 1.
    std::vector<char> value(from.fieldSize, '\0');
    GetPrivateString(section, key, "", value.data(), static_cast<int>(value.size()), from.entriesFile);
    return value.data();
}

int GetRecordFieldsAndFormatThem(const char* section, const ArticleSource& from, std::string& article)
{
    // Cleared first, so a refused section leaves an empty article and not the previous one.
    article.clear();
    std::int16_t numbers[2] = {0, 0};
    if (GetIntegerList(section, numbers, 2) < 2) {
        Erreur(from.undecipherableRecord, section, 127);
        return 0;
    }
    // The order of the terms is the column order of the database line. The chain starts with a
    // std::string, which makes each '\t' an appended character and not a number added.
    article = std::to_string(numbers[0]) + '\t' + std::to_string(numbers[1]) + '\t' + ReadEntry(section, "O", from) +
              '\t' + ReadDuration(section, "A@", from) + '\t' + ReadDuration(section, "A/", from) + '\t' +
              ReadDuration(section, "R/", from) + '\t' + ReadEntry(section, "N", from);
    return 1;
}
