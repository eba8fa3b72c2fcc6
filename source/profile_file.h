#pragma once

// Whole-file access for the own writer, the section editors and the hook
// merges. A rewrite keeps every line it does not change byte for byte, with
// its own line end, whatever its length; new lines take the file's line end
// (CR LF when it has none). The new file replaces the old one only once it is
// completely written (runtime::ReplacementFile), so no failure loses it.

#include "platform/runtime/line_reader.h"

#include <string>
#include <vector>

namespace profile_file {

using Lines = std::vector<runtime::RawLine>;

enum class State { Missing, Unusable, Read };

// Missing: no such file; Unusable: it exists but cannot be read and written.
State read(const std::string& path, Lines& lines);
bool write(const std::string& path, const Lines& lines);

// The line as the own parser reads it: the file is read in text mode there,
// which drops every CR, so a stray CR inside a line is no part of a name or key.
std::string as_read(const runtime::RawLine& line);

// The line end of new lines.
std::string line_end(const Lines& lines);
// Adds a new line, first ending a last line that had no line end.
void append(Lines& lines, const std::string& text, const std::string& end);

// The file a profile name stands for (IniSourcePath, then found whatever
// the letter case of its name); empty when it has none.
std::string path_of(const char* file);

}  // namespace profile_file
