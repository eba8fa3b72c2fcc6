#pragma once

// The library's own profile (INI) parser. Format it reads:
// - a header is a line whose first non-blank character is '['; the name is
//   the text up to the first ']' (blanks kept); no ']': not a header; an
//   empty name is a header that selects nothing;
// - inside a section a line with '=' is an entry: the key is the text before
//   the first '=' with its leading blanks skipped (trailing blanks kept), the
//   value everything after it, unchanged;
// - other lines, and lines before the first header, are ignored;
// - names and keys compare ignoring case; the first match in file order wins.
// Lines are read through a 1024-character buffer (1023 characters kept).

#include <cstdint>
#include <string>

using FinSectionProc = std::uint16_t (*)(const char* section, void* user);
using FiltreSectionProc = std::uint16_t (*)(const char* section, void* user);
using EntreeProc = std::uint16_t (*)(const char* section, const char* key, const char* value, void* user);

// Scans the file, calling the routines; 0 when it cannot be opened, else 1
// (stopped or not). With a title the progress tape follows the headers.
int ScanWindowProfileFile(const char* file, void* user, FinSectionProc onSectionEnd, FiltreSectionProc acceptSection,
                          EntreeProc onEntry, const char* tapeTitle);
// The routines that accept every section and every entry.
std::uint16_t ScanWPFSayYes(const char* section, void* user);
std::uint16_t ScanWPFSayYes(const char* section, const char* key, const char* value, void* user);

// The parser's reading of one line: a header and its name; or an entry (a
// line that is no header) with its key and where its value starts.
bool ProfileHeader(const char* line, std::string* name);
bool ProfileEntry(const char* line, std::string* key, const char** value);

int IsSection(const char* line, const char* name);
int IsAnySection(const char* line, char* name, unsigned size);
// Value copied with leading blanks skipped and trailing blanks cut.
int IsEntry(const char* line, const char* key, char* value, unsigned size);
int ExistSection(const char* section, const char* file);
// What became of a headers list.
enum class HeadersList { written, not_created, cut_short };
// One "[%s]" line per section occurrence, in file order (an empty list when the
// file cannot be read), written beside the earlier list and put in its place
// once whole. The scan's result; 0 when the list cannot be created, and 0
// after a report when it cannot be written whole: the earlier list then stays
// as it was. `list`, when given, tells which.
int ExtractAllHeaders(const char* file, const char* listFile, HeadersList* list = nullptr);

void Dos_GetPrivateString(const char* section, const char* key, const char* fallback, char* output, int size,
                          const char* file);
std::int16_t Dos_GetPrivateInt(const char* section, const char* key, std::int16_t fallback, const char* file);
