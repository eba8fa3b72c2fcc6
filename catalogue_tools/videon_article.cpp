/*
 * Builds the tab-separated article of one videon section and notes in the series file whatever
 * does not agree. The section name is a key that gives kind, title and year; the title may carry a
 * series and an episode part, and the series' numbering mode decides how that part is read.
 * GetVideonFieldsAndFormatThem reads the entries, settles the dates first because the dated modes
 * take theirs from the episode part, then calls Numbering and joins the columns. Mismatches are
 * reported without stopping the article.
 */
#include "catalogue_tools/article_source.h"
#include "catalogue_tools/episode_title.h"
#include "catalogue_tools/has_been_seen.h"
#include "catalogue_tools/videon_gender.h"

#include "source/console_tools.h"
#include "source/dates.h"
#include "source/profile.h"
#include "source/strtool.h"
#include "source/strutil.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr std::size_t kTitleSize = 1024;
constexpr std::size_t kOwnTitleLength = 255;

// The entries of one videon item.
struct VideonEntries {
    std::string author, seen, date, season, seasonNumber, who, number, french, alsoKnown;

    VideonEntries(const char* section, const ArticleSource& from)
        : author(ReadEntry(section, "A", from)), seen(ReadEntry(section, "S", from)),
          date(ReadEntry(section, "d", from)), season(ReadEntry(section, "Sea", from)),
          seasonNumber(ReadEntry(section, "SN", from)), who(ReadEntry(section, "W", from)),
          number(ReadEntry(section, "PN", from)), french(ReadEntry(section, "Fr", from)),
          alsoKnown(ReadEntry(section, "a/", from))
    {
    }
};

bool ReadInteger(const std::string& text, int* value)
{
    return ExtractValue(text.c_str(), value, nullptr) == 1;
}

// An entry stands for its integer when it reads as one, else for an empty subfield.
std::string IntegerField(const std::string& text)
{
    int value = 0;
    return ReadInteger(text, &value) ? std::to_string(value) : std::string();
}

// A number the numbering mode expects: shown as read, as the failure value -1
// when the text does not read, empty when there is no text.
std::string ExpectedNumber(const std::string& text, int value, bool read)
{
    if (read)
        return std::to_string(value);
    return text.empty() ? std::string() : std::string("-1");
}

// Leaves dteError in out on failure, whatever the extraction may have written there before giving
// up.
bool ReadDate(const std::string& text, date* out)
{
    *out = dteError;
    if (ExtractValue(text.c_str(), out, nullptr) == 1)
        return true;
    *out = dteError;
    return false;
}

// The day is padded to two places with a space and the month is not padded: 5, 3, 1997 gives "
// 5/3/1997".
std::string DayMonthYear(int day, int month, int year)
{
    char out[32];
    std::snprintf(out, sizeof out, "%2d/%d/%d", day, month, year);
    return out;
}

// Looks the mode up in two steps: the "list" section maps the series name to a section name, and
// that section holds the mode. An empty series gives 0 without reading the file.
int NumberingMode(const char* series, const ArticleSource& from)
{
    if (*series == '\0')
        return 0;
    char seriesSection[80];
    GetPrivateString("list", series, "", seriesSection, sizeof seriesSection, from.seriesFile);
    return GetPrivateInt(seriesSection, "#-ing", 0, from.seriesFile);
}

// Where the checks of one item write what they find: the series list,
// keyed by the item's section name.
struct Diagnostics {
    const char* section;
    const char* seriesFile;

    void Write(const char* what, const char* key, const std::string& value) const
    {
        WritePrivateString(what, key, value.c_str(), seriesFile);
    }
    void Abuse(const char* what, const std::string& value) const { Write(what, section, value); }
};

struct NumberingBlock {
    std::string number, season, seasonNumber, text;
};

// Starts from the PN, Sea and SN entries and lets the mode replace them with what the episode part
// says. When the two disagree the episode part wins and the entry is reported: in mode 1, "12"
// with a PN of 11 gives number 12 and an "Abuse PN". In the same mode "?" keeps the PN entry
// instead.
NumberingBlock Numbering(const VideonEntries& e, const Diagnostics& item, int mode, const std::string& opN,
                         const std::string& numN, bool opNDateRead)
{
    NumberingBlock block{IntegerField(e.number), IntegerField(e.season), IntegerField(e.seasonNumber), ""};
    // A mode outside 0 to 5 gives an empty block, dropping even the entries already read.
    if (mode < 0 || mode > 5) {
        item.Abuse("Undecipherable numbering", opN);
        return NumberingBlock{};
    }
    if (mode == 0)
        item.Abuse("Unknown numbering", opN);
    // Mode 4 alone expects a number after the dash, so in the other modes such text is reported.
    if (mode != 4 && !numN.empty())
        item.Abuse("Abuse NumN", numN);
    switch (mode) {
    case 0:
    case 5: block.text = opN; break;
    case 1:
        if (opN != "?") {
            int value = 0;
            const bool read = ReadInteger(opN, &value);
            if (!read)
                item.Abuse("Abuse OpN", opN);
            int entry = 0;
            if (read && ReadInteger(e.number, &entry) && entry != value)
                item.Abuse("Abuse PN", e.number);
            block.number = ExpectedNumber(opN, value, read);
        }
        break;
    case 2:
        if (opN != "?") {
            std::int16_t values[2] = {-1, -1};
            if (GetIntegerList(opN.c_str(), values, 2) == 2) {
                int entry = 0;
                if (ReadInteger(e.season, &entry) && entry != values[0])
                    item.Abuse("Abuse Sea", e.season);
                if (ReadInteger(e.seasonNumber, &entry) && entry != values[1])
                    item.Abuse("Abuse SN", e.seasonNumber);
            } else {
                item.Abuse("Abuse OpN", opN);
            }
            block.season = opN.empty() ? "" : std::to_string(values[0]);
            block.seasonNumber = opN.empty() ? "" : std::to_string(values[1]);
        }
        break;
    case 3:
    case 4:
        // The caller has already read the date. Only its failure is reported here, and the date
        // itself reaches the article through the caller's date columns.
        if (opN != "?" && !opNDateRead)
            item.Abuse("Abuse OpN", opN);
        if (mode == 4 && numN != "?") {
            int value = 0;
            const bool read = ReadInteger(numN, &value);
            if (!read)
                item.Abuse("Abuse NumN", numN);
            int entry = 0;
            if (read && ReadInteger(e.number, &entry) && entry != value)
                item.Abuse("Abuse PN", e.number);
            block.number = ExpectedNumber(numN, value, read);
        }
        break;
    }
    return block;
}

}  // namespace

int GetVideonFieldsAndFormatThem(const char* section, const ArticleSource& from, std::string& article)
{
    article.clear();
    const std::size_t length = std::strlen(section);
    if (length < 3) {
        Erreur("Undecipherable section", section, 65);
        return 0;
    }
    if (length == 3) {  // a series code
        article = std::string(section) + '\t' + section;
        return 1;
    }
    videon_gender gender = vgNul;
    std::vector<char> title(kTitleSize, '\0');
    unsigned year = 0;
    if (!SplitDocumentKey(section, &gender, title.data(), title.size(), &year)) {
        Erreur("Unable to split Document key ", section, 68);
        return 0;
    }
    // A series key succeeds with an empty article: the 1 says there was no error, not that there
    // is text.
    if (gender == vgSer)
        return 1;

    char series[kSeriesNameLength + 1] = "";
    char episode[kEpisodePartLength + 1] = "";
    // A '#' in the title marks an episode; without one, series and episode stay empty and the
    // whole title is the item's own.
    const bool isEpisode = std::strchr(title.data(), '#') != nullptr;
    std::string ownTitle = title.data();
    if (isEpisode) {
        const char* rest = nullptr;
        SplitEpisodeTitle(title.data(), series, episode, &rest);
        ownTitle = rest;
    }
    if (ownTitle.size() > kOwnTitleLength)
        ownTitle.resize(kOwnTitleLength);

    const std::string part = episode;
    // The episode part is cut at its first dash: "3-12" gives opN "3" and numN "12". Without a
    // dash, find gives npos and substr keeps the whole part in opN.
    const std::size_t dash = part.find('-');
    const std::string opN = part.substr(0, dash);
    const std::string numN = dash == std::string::npos ? std::string() : part.substr(dash + 1);

    const VideonEntries entries(section, from);
    const Diagnostics item{section, from.seriesFile};
    const int mode = NumberingMode(series, from);
    const int y = static_cast<int>(year);

    // The date column: the episode's own date in the dated modes, else entry "d",
    // with the key's year; mark 'y' when only the year is trusted.
    date d;
    const bool dRead = ReadDate(entries.date, &d);
    date d2 = dteError;
    const bool d2Read = (mode == 3 || mode == 4) && ReadDate(opN, &d2);
    bool dateInBlock = false;
    char mark = 'd';
    std::string dateColumn;
    auto incoherent = [&] { item.Write("Date incoherences", series, part); };
    // The key's year is the one shown, even against the date's own. An episode date of 5/3/1997
    // under a key year of 1996 gives " 5/3/1996" with mark 'y', and the block keeps the full date.
    // When there is neither an entry "d" nor a key year, the episode date goes to the block only
    // and the date column stays empty.
    if (d2Read && (dRead || y != 0)) {
        dateInBlock = true;
        if (d2.da_year != y) {
            incoherent();
            mark = 'y';
        }
        dateColumn = DayMonthYear(d2.da_day, d2.da_mon, y) + '\t' + mark;
    } else if (dRead) {
        if (d.da_year != y) {
            incoherent();
            mark = 'y';
            dateInBlock = true;
        }
        dateColumn = DayMonthYear(d.da_day, d.da_mon, y) + '\t' + mark;
    } else if (d2Read) {
        dateColumn = "\t";
        dateInBlock = true;
        incoherent();
    } else {
        // With no date at all, the key's year stands as its first of January: 1996 gives
        // "01/1/1996" marked 'y'.
        dateColumn = y != 0 ? "01/1/" + std::to_string(y) + "\ty" : "\t";
    }

    NumberingBlock block;
    // Without a series there is no numbering mode to interpret these values, so each non-empty one
    // is reported and the block stays empty.
    if (*series == '\0') {
        const std::pair<const char*, const std::string*> kept[] = {{"Abuse PN", &entries.number},
                                                                   {"Abuse Sea", &entries.season},
                                                                   {"Abuse SN", &entries.seasonNumber},
                                                                   {"Abuse OpN", &opN},
                                                                   {"Abuse NumN", &numN}};
        for (const auto& [what, value] : kept)
            if (!value->empty())
                item.Abuse(what, *value);
    } else {
        block = Numbering(entries, item, mode, opN, numN, d2Read);
    }
    std::string blockDate;
    // Entry "d" takes precedence over the episode's date, and here either one keeps its own year.
    if (dateInBlock && dRead)
        blockDate = DayMonthYear(d.da_day, d.da_mon, d.da_year);
    else if (dateInBlock && d2Read)
        blockDate = DayMonthYear(d2.da_day, d2.da_mon, d2.da_year);

    // The size is tested first since front and back need a non-empty string. "(Pilot)" gives an
    // empty plain title and "Pilot" in the bracketed one.
    const bool inParentheses = ownTitle.size() >= 2 && ownTitle.front() == '(' && ownTitle.back() == ')';
    const std::string plainTitle = inParentheses ? std::string() : ownTitle;
    const std::string bracketedTitle = inParentheses ? ownTitle.substr(1, ownTitle.size() - 2) : std::string();

    const has_been_seen seen = String2HasBeenSeen(entries.seen.c_str());

    // Fourteen entries make nineteen tab-separated fields: the date column carries its mark as a
    // second field and the numbering block carries five. Absent values must stay as empty strings
    // so that later fields keep their places.
    const std::string columns[] = {section,
                                   isEpisode ? "eps" : "mov",
                                   plainTitle,
                                   bracketedTitle,
                                   series,
                                   entries.author,
                                   entries.who,
                                   dateColumn,
                                   std::string(1, seen.seen != 0 ? 'Y' : 'N'),
                                   std::string(1, seen.quality),
                                   ItemVersionLanguage2String(seen.version),
                                   block.number + '\t' + block.season + '\t' + block.seasonNumber + '\t' + block.text +
                                       '\t' + blockDate,
                                   entries.french,
                                   entries.alsoKnown};
    for (const std::string& column : columns) {
        if (&column != &columns[0])
            article += '\t';
        article += column;
    }
    return 1;
}
