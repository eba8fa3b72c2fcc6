/*
 * Loads a profile as raw lines with their endings and puts such lines back through a replacement
 * file. A caller turns a profile name into a path with path_of, reads the lines, edits them and
 * writes them back; as_read, line_end and append serve the editing in between.
 */
#include "source/profile_file.h"

#include "source/profile_path.h"

#include "platform/runtime/dos_file.h"
#include "platform/runtime/dos_path.h"
#include "platform/runtime/replacement_file.h"

#include <cstdio>
#include <string>

namespace profile_file {

State read(const std::string& path, Lines& lines)
{
    lines.clear();
    if (dos_access(path.c_str(), 0) != 0)
        return State::Missing;
    // Mode 6 asks for reading and writing together, so a read-only file is refused here and not
    // after its lines have been edited.
    if (dos_access(path.c_str(), 6) != 0)
        return State::Unusable;
    std::FILE* stream = dos_fopen(path.c_str(), "rb");
    if (stream == nullptr)
        return State::Unusable;
    const bool read = runtime::read_raw_lines(stream, lines);
    std::fclose(stream);
    return read ? State::Read : State::Unusable;
}

bool write(const std::string& path, const Lines& lines)
{
    runtime::ReplacementFile replacement(path);
    if (replacement.stream() == nullptr)
        return false;
    for (const runtime::RawLine& line : lines) {
        std::fwrite(line.text.data(), 1, line.text.size(), replacement.stream());
        std::fwrite(line.ending.data(), 1, line.ending.size(), replacement.stream());
    }
    return replacement.commit();
}

std::string as_read(const runtime::RawLine& line)
{
    std::string text = line.text;
    std::erase(text, '\r');
    return text;
}

std::string line_end(const Lines& lines)
{
    for (const runtime::RawLine& line : lines)
        if (!line.ending.empty())
            return line.ending;
    return "\r\n";
}

void append(Lines& lines, const std::string& text, const std::string& end)
{
    // Without this, new text would run on from an unterminated last line: "a=1" followed by "b=2"
    // would be read back as "a=1b=2".
    if (!lines.empty() && lines.back().ending.empty())
        lines.back().ending = end;
    lines.push_back({text, end});
}

std::string path_of(const char* file)
{
    return file != nullptr ? runtime::resolve_path(IniSourcePath(file).c_str()) : std::string();
}

}  // namespace profile_file
