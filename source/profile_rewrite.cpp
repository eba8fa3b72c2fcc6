/*
 * Edits a profile by reading it whole into raw lines, building the new content in memory and
 * passing it to profile_file::write once. Lines are classified with the parser's own tests, so
 * these editors and the readers agree on what is a header or an entry. Lines that are kept go
 * through with their own endings. The rename and the two removals write nothing when they find no
 * match.
 */
#include "source/profile_rewrite.h"

#include "source/profile_file.h"
#include "source/profile_image.h"
#include "source/profile_parser.h"

#include <string>

namespace {

using profile_file::Lines;
using profile_file::State;

bool is_header(const runtime::RawLine& line)
{
    // Only the yes or no is wanted, so no name buffer is passed.
    return IsAnySection(profile_file::as_read(line).c_str(), nullptr, 0) != 0;
}

bool is_header_of(const runtime::RawLine& line, const char* section)
{
    return IsSection(profile_file::as_read(line).c_str(), section) != 0;
}

bool is_entry_of(const runtime::RawLine& line, const char* key)
{
    return IsEntry(profile_file::as_read(line).c_str(), key, nullptr, 0) != 0;
}

std::string entry_line(const char* key, const char* value)
{
    return std::string(key) + "=" + value;
}

// Reads the file for an editor; false when it is missing or cannot be rewritten.
bool read_existing(const char* file, std::string& path, Lines& lines)
{
    path = profile_file::path_of(file);
    return !path.empty() && profile_file::read(path, lines) == State::Read;
}

}  // namespace

int Dos_WritePrivateString(const char* section, const char* key, const char* value, const char* file)
{
    if (section == nullptr || key == nullptr || value == nullptr)
        return 0;
    // A result of 0 or more is final and the file is not touched here; a negative one means the
    // write goes on to the file.
    if (const int held = HeldProfileWrite(file, section, key, value); held >= 0)
        return held;
    std::string path = profile_file::path_of(file);
    if (path.empty())
        return 0;
    Lines lines;
    State state = profile_file::read(path, lines);
    // Only Unusable stops this write, whereas the other editors demand Read.
    if (state == State::Unusable)
        return 0;
    const std::string end = profile_file::line_end(lines);
    Lines out;
    // First is the occurrence that receives the entry, Later is a further one that only loses its
    // copies of the key, Outside is everything else. Writing x=3 to the lines [A], x=1, [B], [A],
    // x=2 gives [A], x=3, [B], [A].
    enum { Outside, First, Later } where = Outside;
    bool seen = false;
    bool written = false;
    for (const runtime::RawLine& line : lines) {
        if (is_header(line)) {
            bool wanted = is_header_of(line, section);
            if (where == First && wanted)
                continue;  // occurrences in a row merge into the first
            // The first occurrence ends at this header without having held the key, so the entry
            // goes in just before the header is copied.
            if (where == First && !written) {
                profile_file::append(out, entry_line(key, value), end);
                written = true;
            }
            where = wanted ? (seen ? Later : First) : Outside;
            // Updated only after the state is chosen; earlier, the first occurrence would already
            // be taken for a Later one.
            seen = seen || wanted;
            out.push_back(line);
            continue;
        }
        if (where != Outside && is_entry_of(line, key)) {
            if (where == First && !written) {
                // The replaced line keeps its own ending. A last line without one gets the file's
                // usual ending.
                out.push_back({entry_line(key, value), line.ending.empty() ? end : line.ending});
                written = true;
            }
            // Further copies of the key are dropped, in this occurrence and in later ones, so one
            // entry remains.
            continue;
        }
        out.push_back(line);
    }
    // The file ended inside the first occurrence, so no following header triggered the insertion.
    if (where == First && !written)
        profile_file::append(out, entry_line(key, value), end);
    if (!seen) {
        profile_file::append(out, "[" + std::string(section) + "]", end);
        profile_file::append(out, entry_line(key, value), end);
    }
    return profile_file::write(path, out) ? 1 : 0;
}

int ChangePrivateSectionName(const char* oldName, const char* newName, const char* file)
{
    std::string path;
    Lines lines;
    if (oldName == nullptr || newName == nullptr || !read_existing(file, path, lines))
        return 0;
    bool changed = false;
    for (runtime::RawLine& line : lines) {
        // All occurrences are renamed. The whole text of the header line is replaced, including
        // anything before '[' or after ']'; its ending stays.
        if (is_header_of(line, oldName)) {
            line.text = "[" + std::string(newName) + "]";
            changed = true;
        }
    }
    return changed && profile_file::write(path, lines) ? 1 : 0;
}

int RemovePrivateSection(const char* section, const char* file)
{
    std::string path;
    Lines lines;
    if (section == nullptr || !read_existing(file, path, lines))
        return 0;
    Lines out;
    bool inside = false;
    bool found = false;
    for (const runtime::RawLine& line : lines) {
        if (is_header(line)) {
            // Decided anew at each header, so all occurrences of the section go, while lines
            // before the first header stay.
            inside = is_header_of(line, section);
            found = found || inside;
        }
        if (!inside)
            out.push_back(line);
    }
    return found && profile_file::write(path, out) ? 1 : 0;
}

int RemovePrivateEntry(const char* section, const char* key, const char* file)
{
    std::string path;
    Lines lines;
    if (section == nullptr || key == nullptr || !read_existing(file, path, lines))
        return 0;
    Lines out;
    bool inside = false;
    bool found = false;
    for (const runtime::RawLine& line : lines) {
        if (is_header(line)) {
            bool wanted = is_header_of(line, section);
            // The repeated header is dropped and its lines join the occurrence above. This merge
            // alone does not set found, so it reaches the file only when an entry is removed as
            // well.
            if (inside && wanted)
                continue;
            inside = wanted;
        } else if (inside && is_entry_of(line, key)) {
            found = true;
            continue;
        }
        out.push_back(line);
    }
    return found && profile_file::write(path, out) ? 1 : 0;
}
