/*
 * Scans profiles line by line and answers lookups from them. ScanWindowProfileFile drives the
 * work: it tracks the current section and hands sections and entries to callbacks, on which the
 * value lookup and the headers list are built. The tests for header and entry lines are shared
 * with the held image, so both classify a line alike. Dos_GetPrivateString asks that image first
 * and scans the file only when it is not held.
 */
#include "source/profile_parser.h"

#include "source/erreur.h"
#include "source/filutil.h"
#include "source/profile_image.h"
#include "source/profile_path.h"
#include "source/ruban.h"
#include "source/strtool.h"
#include "source/strutil.h"

#include "platform/runtime/dos_file.h"
#include "platform/runtime/dos_string.h"
#include "platform/runtime/result_file.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int kLigne = 1024;

// Position of the name of a header line, and its length; false when not a header.
bool header(const char* line, const char** name, std::size_t* length)
{
    if (line == nullptr)
        return false;
    const char* p = AvaleEspace(line);
    if (*p != '[')
        return false;
    // The name ends at the first ']' and the rest of the line is ignored: "[a]b]" is section "a".
    // A line with '[' but no ']' is no header and may still be an entry.
    const char* close = std::strchr(p + 1, ']');
    if (close == nullptr)
        return false;
    *name = p + 1;
    *length = static_cast<std::size_t>(close - p - 1);
    return true;
}

void copy_bounded(char* out, const char* text, std::size_t length, unsigned size)
{
    // The size test also protects size - 1, which would wrap round for an unsigned 0. With size 4,
    // a text of 5 characters keeps 3 and the terminator.
    if (out == nullptr || size == 0)
        return;
    std::size_t kept = length < size - 1 ? length : size - 1;
    std::memcpy(out, text, kept);
    out[kept] = '\0';
}

// The key of an entry line (leading blanks skipped, trailing kept) and where its value starts.
bool entry(const char* line, std::string* key, const char** value)
{
    const char* equals = std::strchr(line, '=');
    if (equals == nullptr)
        return false;
    // "  key = v" gives the key "key " and the value " v", so a lookup of "key" does not match
    // that line.
    const char* start = AvaleEspace(line);
    *key = start <= equals ? std::string(start, equals) : std::string();
    *value = equals + 1;
    return true;
}

long file_length(std::FILE* stream)
{
    if (std::fseek(stream, 0, SEEK_END) != 0)
        return 0;
    long length = std::ftell(stream);
    // Back to the start, so that the scan which follows reads from the first line.
    std::rewind(stream);
    return length < 0 ? 0 : length;
}

std::FILE* open_profile(const char* file)
{
    return dos_fopen(IniSourcePath(file).c_str(), "rt");
}

struct Lookup {
    const char* key;
    char* output;
    int size;
    bool found;
};

}  // namespace

// The two overloads fit different callback types: this one serves as section filter or section
// end, the other as entry callback. Returning 1 accepts the section or lets the scan go on.
std::uint16_t ScanWPFSayYes(const char*, void*)
{
    return 1;
}

std::uint16_t ScanWPFSayYes(const char*, const char*, const char*, void*)
{
    return 1;
}

// A 0 from acceptSection skips that section, while a 0 from onEntry or onSectionEnd ends the scan.
// Without acceptSection every section is skipped. The result is 0 only when the file is null or
// cannot be opened; an empty file or a stopped scan gives 1.
int ScanWindowProfileFile(const char* file, void* user, FinSectionProc onSectionEnd, FiltreSectionProc acceptSection,
                          EntreeProc onEntry, const char* tapeTitle)
{
    if (file == nullptr)
        return 0;
    std::FILE* stream = open_profile(file);
    if (stream == nullptr)
        return 0;
    long length = file_length(stream);
    if (length == 0) {
        std::fclose(stream);
        return 1;
    }
    if (tapeTitle != nullptr)
        ActiveRuban(tapeTitle);
    std::string current;
    bool stopped = false;
    char line[kLigne];
    std::string key;
    while (!stopped && fgetlaline(stream, kLigne, line) != nullptr) {
        const char* name;
        std::size_t name_length;
        if (header(line, &name, &name_length)) {
            if (tapeTitle != nullptr) {
                // The tape shows how far the file has been read, updated at each header: position
                // 512 of 2048 gives 25.
                long position = std::ftell(stream);
                AvanceRuban(static_cast<std::uint8_t>(position < 0         ? 0
                                                      : position >= length ? 100
                                                                           : position * 100 / length));
            }
            // A section's end is known only when the next header arrives, so it is reported here,
            // before current takes the new name.
            if (!current.empty() && onSectionEnd != nullptr && onSectionEnd(current.c_str(), user) == 0) {
                stopped = true;
                break;
            }
            current.assign(name, name_length);
            // An empty current marks a section to skip: its entries and its end are not reported.
            // A header without a name, "[]", is skipped in the same way even when the filter
            // accepts it.
            if (acceptSection == nullptr || acceptSection(current.c_str(), user) == 0)
                current.clear();
            continue;
        }
        const char* value;
        if (!current.empty() && entry(line, &key, &value) && onEntry != nullptr &&
            onEntry(current.c_str(), key.c_str(), value, user) == 0)
            stopped = true;
    }
    // No header follows the last section, so its end is reported here, unless a callback stopped
    // the scan.
    if (!stopped && !current.empty() && onSectionEnd != nullptr)
        onSectionEnd(current.c_str(), user);
    if (tapeTitle != nullptr)
        FermeRuban();
    std::fclose(stream);
    return 1;
}

bool ProfileHeader(const char* line, std::string* name)
{
    const char* found;
    std::size_t length;
    if (!header(line, &found, &length))
        return false;
    name->assign(found, length);
    return true;
}

bool ProfileEntry(const char* line, std::string* key, const char** value)
{
    // The header test comes first, so "[a]=1" is a header and not an entry with the key "[a]".
    return line != nullptr && !IsAnySection(line, nullptr, 0) && entry(line, key, value);
}

int IsSection(const char* line, const char* name)
{
    const char* found;
    std::size_t length;
    if (!header(line, &found, &length))
        return 0;
    if (name == nullptr)
        return 1;
    // Equal length is required as well as equal letters, otherwise "Main" would match [MainMenu].
    // Letter case is ignored.
    return std::strlen(name) == length && strnicmp(found, name, length) == 0;
}

int IsAnySection(const char* line, char* name, unsigned size)
{
    const char* found;
    std::size_t length;
    if (!header(line, &found, &length))
        return 0;
    copy_bounded(name, found, length, size);
    return 1;
}

int IsEntry(const char* line, const char* key, char* value, unsigned size)
{
    std::string found;
    const char* rest;
    if (line == nullptr || key == nullptr || IsAnySection(line, nullptr, 0) || !entry(line, &found, &rest) ||
        stricmp(found.c_str(), key) != 0)
        return 0;
    // The value is trimmed here, unlike in Dos_GetPrivateString: "key=  12  " gives "12". With a
    // null value or a size of 0 only the key is tested.
    if (value != nullptr && size > 0) {
        rest = AvaleEspace(rest);
        std::size_t length = std::strlen(rest);
        while (length > 0 && rest[length - 1] == ' ')
            --length;
        copy_bounded(value, rest, length, size);
    }
    return 1;
}

int ExistSection(const char* section, const char* file)
{
    if (section == nullptr || file == nullptr)
        return 0;
    std::FILE* stream = open_profile(file);
    if (stream == nullptr)
        return 0;
    char line[kLigne];
    int found = 0;
    while (!found && fgetlaline(stream, kLigne, line) != nullptr)
        found = IsSection(line, section);
    std::fclose(stream);
    return found;
}

int ExtractAllHeaders(const char* file, const char* listFile, HeadersList* outcome)
{
    HeadersList unasked = HeadersList::not_created;
    // The local stands in when the caller passes no outcome, so state can be set on every path.
    HeadersList& state = outcome != nullptr ? *outcome : unasked;
    state = HeadersList::not_created;
    // Written beside the earlier list and put in its place once whole.
    runtime::ResultFile list(listFile);
    if (list.stream() == nullptr)
        return 0;
    // Used as the section end callback, so each accepted section gives one line once it has been
    // passed; returning 1 keeps the scan going.
    auto write_header = [](const char* section, void* user) -> std::uint16_t {
        std::fprintf(static_cast<std::FILE*>(user), "[%s]\r\n", section);
        return 1;
    };
    int result =
        ScanWindowProfileFile(file, list.stream(), write_header, ScanWPFSayYes, ScanWPFSayYes, "Extracting headers");
    state = list.commit() ? HeadersList::written : HeadersList::cut_short;
    if (state == HeadersList::written)
        return result;
    // The earlier list stays as it was, and is no list of this file.
    return ModuleStringMerge("STRUTIL", "Unable to write the headers list", 480, Erreur);
}

void Dos_GetPrivateString(const char* section, const char* key, const char* fallback, char* output, int size,
                          const char* file)
{
    if (output == nullptr || size <= 0)
        return;
    output[0] = '\0';
    Lookup lookup{key, output, size, false};
    // A held file is answered from its image alone: an entry missing there gives the fallback and
    // does not lead to a scan of the file, which may be behind the image.
    if (section != nullptr && key != nullptr && IsProfileHeld(file)) {
        if (const std::optional<std::string> value = HeldProfileValue(file, section, key)) {
            strNcpy(output, value->c_str(), static_cast<std::size_t>(size));
            lookup.found = true;
        }
    } else if (section != nullptr && key != nullptr) {
        struct Wanted {
            const char* section;
            Lookup* lookup;
        } wanted{section, &lookup};
        // Tested at every header, so the search goes on into later sections of the same name when
        // the first one lacks the key.
        auto accept = [](const char* name, void* user) -> std::uint16_t {
            return stricmp(name, static_cast<Wanted*>(user)->section) == 0;
        };
        auto take = [](const char*, const char* found, const char* value, void* user) -> std::uint16_t {
            Lookup* lookup = static_cast<Wanted*>(user)->lookup;
            if (stricmp(found, lookup->key) != 0)
                return 1;
            strNcpy(lookup->output, value, static_cast<std::size_t>(lookup->size));
            lookup->found = true;
            // Stops the scan at the first match; a later duplicate of the key would otherwise
            // overwrite the output.
            return 0;
        };
        ScanWindowProfileFile(file, &wanted, ScanWPFSayYes, accept, take, nullptr);
    }
    // Reached with nothing found for a null section or key, a file that cannot be opened, or a
    // missing entry. An entry that is present but empty counts as found and leaves the output
    // empty.
    if (!lookup.found)
        strNcpy(output, fallback, static_cast<std::size_t>(size));
}

std::int16_t Dos_GetPrivateInt(const char* section, const char* key, std::int16_t fallback, const char* file)
{
    char fallback_text[20];
    char value[20];
    std::snprintf(fallback_text, sizeof fallback_text, "%d", fallback);
    // The default goes in as text, so a missing entry is converted like a stored one; the fallback
    // is returned directly only when the text holds no number.
    Dos_GetPrivateString(section, key, fallback_text, value, sizeof value, file);
    int read = 0;
    return ExtractValue(value, &read, nullptr) ? static_cast<std::int16_t>(read) : fallback;
}
