/*
 * Reads text streams by bounded lines or blocks, counts their characters and lines, and edits the
 * extension in a path. The line readers share ReadLine, which consumes a whole line even when it
 * keeps only part of it, so the next call starts on a fresh line. The block readers stop by
 * character count instead and can leave the stream in the middle of a line. Counters start at the
 * stream's current position and leave it at the end, so a caller must rewind before reading the
 * text again.
 */
#include "source/filutil.h"

#include "source/erreur.h"
#include "source/strutil.h"

#include "platform/runtime/dir.h"
#include "platform/runtime/dos_file.h"
#include "platform/runtime/dos_string.h"

#include <cstdlib>
#include <cstring>
#include <string>

// Returns 1 for a line to skip: one starting with two dashes in its first two columns, or one that
// CompactEspace reduces to nothing. A null line or a failed compaction gives 0, so a line that
// could not be examined is kept rather than dropped.
int LigneOiseuse(const char* line)
{
    if (line == nullptr)
        return 0;
    if (line[0] == '-' && line[1] == '-')
        return 1;
    char* compact = CompactEspace(line);
    if (compact == nullptr)
        return 0;
    int idle = compact[0] == '\0';
    std::free(compact);
    return idle;
}

namespace {

// Reads up to the end of the line, keeping its first `keep` characters; null when the file had
// nothing left to read.
char* ReadLine(std::FILE* stream, std::size_t keep, char* buffer)
{
    std::size_t kept = 0;
    int c = EOF;
    bool any = false;
    while ((c = std::fgetc(stream)) != EOF && c != '\n') {
        any = true;
        if (kept < keep)
            buffer[kept++] = static_cast<char>(c);
    }
    buffer[kept] = '\0';
    // An empty line stops on its line feed and returns an empty string; null needs end of file
    // with no character before it. A last line without a line feed is therefore still returned.
    return !any && c == EOF ? nullptr : buffer;
}

// A heap text of n characters and its terminator; a failed allocation is reported with the caller's words.
char* NewText(std::FILE* stream, int n, const char* failure, std::uint16_t reference)
{
    // Zero is a valid length and gives room for the terminator alone; a null stream or negative
    // length fails without a report.
    if (stream == nullptr || n < 0)
        return nullptr;
    auto* buffer = static_cast<char*>(std::malloc(static_cast<std::size_t>(n) + 1));
    if (buffer == nullptr && failure != nullptr)
        ModuleStringMerge("FILUTIL", failure, reference, Erreur);
    return buffer;
}

}  // namespace

// Here n counts characters without the terminator, unlike fgetlaline. Null means a refused
// argument, a failed allocation or the end of the file, and the caller cannot tell which.
char* fgetlline(std::FILE* stream, int n)
{
    char* buffer = NewText(stream, n, nullptr, 0);
    if (buffer == nullptr || ReadLine(stream, static_cast<std::size_t>(n), buffer) != nullptr)
        return buffer;
    std::free(buffer);
    return nullptr;
}

// Here n is the full size of the buffer, so at most n - 1 characters are kept.
char* fgetlaline(std::FILE* stream, int n, char* buffer)
{
    if (stream == nullptr || n <= 0 || buffer == nullptr)
        return nullptr;
    return ReadLine(stream, static_cast<std::size_t>(n) - 1, buffer);
}

// Lines are judged after being cut to n characters, so one whose first n characters are blank is
// skipped whatever follows them.
char* fgetslline(std::FILE* stream, int n)
{
    while (char* line = fgetlline(stream, n)) {
        if (!LigneOiseuse(line))
            return line;
        std::free(line);
    }
    return nullptr;
}

// Line feeds are dropped and do not count towards n. With n 3, "ab", a line feed and "cde" give
// "abc"; the d is consumed too, and the next read starts at e.
char* fgetltext(std::FILE* stream, int n)
{
    char* buffer = NewText(stream, n, "Erreur d'allocation (blocage imminent).", 413);
    if (buffer == nullptr)
        return nullptr;
    int stored = 0;
    int c;
    // The (n + 1)th character read is stored under the terminator, so it is consumed.
    while (stored < n + 1 && (c = std::fgetc(stream)) != EOF) {
        if (c == '\n')
            continue;
        if (stored < n)
            buffer[stored] = static_cast<char>(c);
        ++stored;
    }
    // When the extra character was read, stored is n + 1, so the terminator's index is held at n.
    buffer[stored < n ? stored : n] = '\0';
    return buffer;
}

// Line feeds are kept and counted, and nothing is read beyond the nth character. At end of file
// the result is an empty string, not null.
char* fgetlltext(std::FILE* stream, int n)
{
    char* buffer = NewText(stream, n, "Erreur d'allocation.", 277);
    if (buffer == nullptr)
        return nullptr;
    int stored = 0;
    int c;
    while (stored < n && (c = std::fgetc(stream)) != EOF)
        buffer[stored++] = static_cast<char>(c);
    buffer[stored] = '\0';
    return buffer;
}

char* fgetlaltext(std::FILE* stream, unsigned n, char* buffer)
{
    // A null buffer is reported as a failed allocation, so a caller may pass the result of its own
    // allocation unchecked.
    if (buffer == nullptr) {
        ModuleStringMerge("FILUTIL", "Erreur d'allocation.", 277, Erreur);
        return nullptr;
    }
    // Zero must be refused before the loop, where the unsigned n - 1 would wrap to a huge limit.
    if (stream == nullptr || n == 0)
        return nullptr;
    unsigned stored = 0;
    int c;
    while (stored < n - 1 && (c = std::fgetc(stream)) != EOF)
        buffer[stored++] = static_cast<char>(c);
    buffer[stored] = '\0';
    return buffer;
}

// The search sees only the first n - 1 characters of a line. On success the stream stands just
// after the matching line; without a match the buffer is emptied.
char* fGetLineContaining(std::FILE* stream, char* buffer, unsigned n, const char* text)
{
    if (buffer == nullptr || n == 0 || text == nullptr)
        return nullptr;
    while (fgetlaline(stream, static_cast<int>(n), buffer) != nullptr)
        if (std::strstr(buffer, text) != nullptr)
            return buffer;
    buffer[0] = '\0';
    return nullptr;
}

std::uint16_t fcontcharline(std::FILE* stream)
{
    if (stream == nullptr)
        return 0;
    std::uint16_t longest = 0;
    std::uint16_t current = 0;
    int c;
    while ((c = std::fgetc(stream)) != EOF) {
        if (c == '\n') {
            current = 0;
            continue;
        }
        ++current;
        if (current > longest)
            longest = current;
    }
    return longest;
}

std::uint16_t fcontline(std::FILE* stream)
{
    if (stream == nullptr)
        return 0;
    std::uint16_t lines = 0;
    int last = EOF;
    int c;
    while ((c = std::fgetc(stream)) != EOF) {
        if (c == '\n')
            ++lines;
        last = c;
    }
    // A last line without a line feed still counts: "a", a line feed and "b" make 2 lines, while
    // an empty stream makes 0.
    if (last != EOF && last != '\n')
        ++lines;
    return lines;
}

std::uint16_t fcontchar(std::FILE* stream)
{
    if (stream == nullptr)
        return 0;
    std::uint16_t counted = 0;
    std::uint16_t pending_blanks = 0;
    int c;
    while ((c = std::fgetc(stream)) != EOF) {
        if (c == '\n')
            continue;
        if (c == ' ') {
            ++pending_blanks;
            continue;
        }
        // Blanks count only once a later character proves they are not trailing. "a  b " gives 1,
        // then 1 + 2 + 1 = 4, and the last blank stays pending. A line feed does not clear pending
        // blanks, so those ending one line count if text follows on another.
        counted = static_cast<std::uint16_t>(counted + pending_blanks + 1);
        pending_blanks = 0;
    }
    return counted;
}

std::uint32_t CountRealChar(std::FILE* stream)
{
    std::uint32_t count = 0;
    while (stream != nullptr && std::fgetc(stream) != EOF)
        ++count;
    return count;
}

// Counts a line feed as two characters, the size the text has when its lines end in carriage
// return and line feed.
std::uint32_t CountRealCharCR(std::FILE* stream)
{
    std::uint32_t count = 0;
    int c;
    while (stream != nullptr && (c = std::fgetc(stream)) != EOF)
        count += c == '\n' ? 2 : 1;
    return count;
}

// Lines are closed by line feeds only. "ab" and "cde", each followed by a line feed, give 7
// characters, 2 lines and a longest of 4, since the second line starts at 1.
int StatFile(std::FILE* stream, std::uint32_t* chars, std::uint32_t* lines, std::uint32_t* longest)
{
    if (stream == nullptr || chars == nullptr || lines == nullptr || longest == nullptr)
        return 0;
    *chars = *lines = *longest = 0;
    std::uint32_t current = 0;
    int c;
    while ((c = std::fgetc(stream)) != EOF) {
        ++*chars;
        if (c == '\n') {
            ++*lines;
            if (current > *longest)
                *longest = current;
            current = 1;  // a later line counts the line feed before it
        } else {
            ++current;
        }
    }
    return 1;
}

int StatFile(const char* name, std::uint32_t* chars, std::uint32_t* lines, std::uint32_t* longest)
{
    std::FILE* stream = dos_fopen(name, "rt");
    if (stream == nullptr)
        return 0;
    int result = StatFile(stream, chars, lines, longest);
    std::fclose(stream);
    return result;
}

int chem_nom_fichier_conforme(const char* path)
{
    return path != nullptr && !runtime::split_path(path).name.empty();
}

int IsFileExtension(const char* name, const char* ext)
{
    if (name == nullptr || ext == nullptr)
        return 0;
    // The extension goes through merge_path and split_path so that both sides are compared in the
    // form split_path produces.
    std::string composed = runtime::merge_path({"", "", "", ext});
    return stricmp(runtime::split_path(name).ext.c_str(), runtime::split_path(composed.c_str()).ext.c_str()) == 0;
}

namespace {

std::string with_extension(const char* path, const char* ext)
{
    runtime::PathParts parts = runtime::split_path(path);
    parts.ext = ext != nullptr ? ext : "";
    return runtime::merge_path(parts);
}

}  // namespace

void SetFileExtension(char* path, const char* ext)
{
    if (path == nullptr)
        return;
    std::string result = with_extension(path, ext);
    std::memcpy(path, result.c_str(), result.size() + 1);
}

int SetFileExtension(char* path, const char* ext, unsigned size)
{
    if (path == nullptr)
        return 0;
    std::string result = with_extension(path, ext);
    // The terminator needs a place too: with size 13, a 12-character result fits and a
    // 13-character one is refused.
    if (result.size() >= size)
        return 0;
    std::memcpy(path, result.c_str(), result.size() + 1);
    return 1;
}
