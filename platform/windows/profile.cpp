/*
 * Answers the profile calls by working on the raw lines of an INI file, each kept with its own
 * line ending, so that lines an edit does not touch go back as they came. A call first turns its
 * file name into a path, which is also the key under which open batches share one image in memory.
 * Reads scan the lines of that image or, with no batch open, of the file. Writes build a new list
 * of lines and either leave it in the image, marked as changed, or put it into the file through a
 * replacement file.
 */
#include "platform/windows/profile.h"

#include "platform/runtime/dos_file.h"
#include "platform/runtime/dos_path.h"
#include "platform/runtime/dos_string.h"
#include "platform/runtime/line_reader.h"
#include "platform/runtime/replacement_file.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace {

using runtime::RawLine;

bool is_blank(char c)
{
    return c == ' ' || c == '\t';
}

// Gives text.size() for an empty or all-blank text; callers test for that before indexing, and
// edited() uses it to recognise blank lines.
std::string::size_type first_non_blank(const std::string& text)
{
    std::string::size_type i = 0;
    while (i < text.size() && is_blank(text[i]))
        ++i;
    return i;
}

// The section name of a header line, or nothing.
std::optional<std::string> header_name(const std::string& line)
{
    std::string::size_type start = first_non_blank(line);
    if (start >= line.size() || line[start] != '[')
        return std::nullopt;
    // The first ']' ends the name and the rest of the line is ignored: "  [Fonts] x" has start 2
    // and close 8, so 5 characters from 3 give "Fonts". "[]" gives an empty name, which is not the
    // same as nothing.
    std::string::size_type close = line.find(']', start + 1);
    if (close == std::string::npos)
        return std::nullopt;
    return line.substr(start + 1, close - start - 1);
}

struct Entry {
    std::string key;
    std::string value;
};

// An entry line of a section, or nothing (comments and lines without '=').
std::optional<Entry> entry_of(const std::string& line)
{
    std::string::size_type start = first_non_blank(line);
    if (start < line.size() && line[start] == ';')
        return std::nullopt;
    std::string::size_type equals = line.find('=');
    if (equals == std::string::npos)
        return std::nullopt;
    std::string::size_type end = equals;
    // For "  Size = 12" start is 2 and equals 7; end steps back to 6, giving the key "Size" and
    // the value " 12" with its blank. Stopping at start keeps the length from going below zero
    // when nothing stands before '='.
    while (end > start && is_blank(line[end - 1]))
        --end;
    return Entry{line.substr(start, end - start), line.substr(equals + 1)};
}

bool same(const std::string& a, const char* b)
{
    return stricmp(a.c_str(), b) == 0;
}

// None is not the same as an empty list: write_into() refuses a write on none but can add a
// section to an empty list.
std::optional<std::vector<RawLine>> read_lines(const std::string& path)
{
    // Binary mode asks for the bytes as they are, so each line's own ending can be written back.
    std::FILE* stream = dos_fopen(path.c_str(), "rb");
    if (stream == nullptr)
        return std::nullopt;
    // A file that could not be read whole (a failing disk) or is too large to hold is not rewritten from what was
    // read.
    std::vector<RawLine> lines;
    const bool read = runtime::read_raw_lines(stream, lines);
    // Closed before the result is tested, so that both ways out release the stream.
    std::fclose(stream);
    if (!read)
        return std::nullopt;
    return lines;
}

// Calls visit(section name, entry) for each entry of every selectable section, in file order.
template <typename Visit>
void for_each_entry(const std::vector<RawLine>& lines, Visit visit)
{
    // Empty before the first header and below a header with an empty name; entries met in that
    // state are passed over.
    std::optional<std::string> section;
    for (const RawLine& line : lines) {
        if (auto name = header_name(line.text)) {
            section = name->empty() ? std::nullopt : name;
            continue;
        }
        if (!section)
            continue;
        // A visitor stops the whole walk by returning false, not just the current section.
        if (auto entry = entry_of(line.text))
            if (!visit(*section, *entry))
                return;
    }
}

// The size must be at least 1, as size - 1 is taken as unsigned; the callers check this. "abcdef"
// with size 4 copies "abc" and returns 3.
int copy_out(const std::string& text, LPSTR out, int size)
{
    int length = static_cast<int>(std::min<std::size_t>(text.size(), static_cast<std::size_t>(size - 1)));
    std::memcpy(out, text.data(), static_cast<std::size_t>(length));
    out[length] = '\0';
    return length;
}

// Names each ended by a zero and the list by a second zero, cut to the buffer.
int copy_list(const std::vector<std::string>& names, LPSTR out, int size)
{
    if (size < 2) {
        out[0] = '\0';
        return 0;
    }
    int used = 0;
    for (const std::string& name : names) {
        // The 2 stands for the name's own zero and the list's closing one. In 8 bytes "ab" takes
        // 3, and "cde" then fits exactly: 3 + 3 + 2 = 8.
        if (used + static_cast<int>(name.size()) + 2 > size) {
            int room = size - 2 - used;
            if (room > 0) {
                std::memcpy(out + used, name.data(), static_cast<std::size_t>(room));
                used += room;
            }
            out[used] = '\0';
            out[used + 1] = '\0';
            return size - 2;
        }
        std::memcpy(out + used, name.data(), name.size());
        used += static_cast<int>(name.size());
        out[used++] = '\0';
    }
    // The closing zero is not counted: "ab" and "cde" in 8 bytes return 7.
    out[used] = '\0';
    return used;
}

// Since the walk goes through all sections of that name, a key missing from the first can still be
// found in a later one.
std::optional<std::string> find_value(const std::vector<RawLine>& lines, LPCSTR section, LPCSTR key)
{
    std::optional<std::string> found;
    for_each_entry(lines, [&](const std::string& name, const Entry& entry) {
        if (same(name, section) && same(entry.key, key)) {
            found = entry.value;
            return false;
        }
        return true;
    });
    return found;
}

// The first ending found speaks for the whole file, even when its lines are mixed; a file without
// one gets CR LF.
std::string line_end_of(const std::vector<RawLine>& lines)
{
    for (const RawLine& line : lines)
        if (!line.ending.empty())
            return line.ending;
    return "\r\n";
}

bool write_lines(const std::string& path, const std::vector<RawLine>& lines)
{
    runtime::ReplacementFile replacement(path);
    if (replacement.stream() == nullptr)
        return false;
    // Text and ending are written just as held, so a last line without an ending stays without
    // one.
    for (const RawLine& line : lines) {
        std::fwrite(line.text.data(), 1, line.text.size(), replacement.stream());
        std::fwrite(line.ending.data(), 1, line.ending.size(), replacement.stream());
    }
    return replacement.commit();
}

// The lines of the file with key set to value (or removed when value is
// null, or the whole section when key is null).
std::vector<RawLine> edited(const std::vector<RawLine>& lines, LPCSTR section, LPCSTR key, LPCSTR value)
{
    const std::string end = line_end_of(lines);
    std::vector<RawLine> out;
    bool in_section = false;
    bool done = key != nullptr && value == nullptr;  // removing never adds
    // An index into out, not into lines, because removed lines make the two drift apart.
    std::optional<std::size_t> first_section_end;    // where a missing key goes
    for (const RawLine& line : lines) {
        if (auto name = header_name(line.text)) {
            // Only the first section of the name is remembered, so a new key goes there even when
            // the name occurs again.
            if (in_section && !first_section_end)
                first_section_end = out.size();
            // Turns on again at a repeated section name, so a removal reaches all sections of that
            // name.
            in_section = same(*name, section);
            if (in_section && key == nullptr)
                continue;
            out.push_back(line);
            continue;
        }
        if (in_section) {
            // Comments and blank lines of a removed section go with it.
            if (key == nullptr)
                continue;
            auto entry = entry_of(line.text);
            if (entry && same(entry->key, key)) {
                if (value == nullptr)
                    continue;
                // Only the first match is replaced, which is the one reads answer with; later
                // duplicates stay as they are. The new line takes the caller's spelling of the key
                // and loses any indentation.
                if (!done) {
                    out.push_back({std::string(key) + "=" + value, line.ending.empty() ? "" : line.ending});
                    done = true;
                    continue;
                }
            }
        }
        out.push_back(line);
    }
    // A section that runs to the end of the file meets no later header to close it.
    if (in_section && !first_section_end)
        first_section_end = out.size();
    if (key == nullptr || done)
        return out;
    std::size_t at = out.size();
    // Steps back over blank lines so that the entry joins its section and the gap before the next
    // header stays. With "[A]", "x=1", "", "[B]" the section ends at 3 and the entry goes in at 2.
    // The header itself stops the walk.
    if (first_section_end) {
        at = *first_section_end;
        while (at > 0 && first_non_blank(out[at - 1].text) == out[at - 1].text.size())
            --at;
    }
    // Without an ending here, the added text would run on in the same line.
    if (at == out.size() && !out.empty() && out.back().ending.empty())
        out.back().ending = end;
    if (first_section_end) {
        out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), RawLine{std::string(key) + "=" + value, end});
    } else {
        out.push_back({"[" + std::string(section) + "]", end});
        out.push_back({std::string(key) + "=" + value, end});
    }
    return out;
}

// A profile file as a write finds it.
struct Profile {
    bool exists = false;
    bool writable = false;
    std::optional<std::vector<RawLine>> lines;  // none when the file cannot be read whole
    bool changed = false;                       // writes taken that the file does not hold yet
};

// A missing file counts as writable and empty, so that the first write can create it.
Profile profile_at(const std::string& path)
{
    Profile profile;
    profile.exists = dos_access(path.c_str(), 0) == 0;
    if (!profile.exists) {
        profile.writable = true;
        profile.lines.emplace();
        return profile;
    }
    // Mode 6 asks for both reading and writing, where mode 0 above asks only whether the file
    // exists.
    profile.writable = dos_access(path.c_str(), 6) == 0;
    profile.lines = read_lines(path);
    return profile;
}

// Takes a write into the profile's lines: false when the file refuses it. A removal from a missing file makes
// no file.
bool write_into(Profile& profile, LPCSTR section, LPCSTR key, LPCSTR value)
{
    if (!profile.exists && (key == nullptr || value == nullptr))
        return true;
    if (!profile.writable || !profile.lines)
        return false;
    *profile.lines = edited(*profile.lines, section, key, value);
    // Marking the file as existing lets a later removal in the same batch act on the image. An
    // edit that alters no line still counts as a change and causes a rewrite.
    profile.exists = profile.changed = true;
    return true;
}

// The image of a file that batches hold, and how many batches hold it.
struct Held {
    std::string path;
    Profile profile;
    int batches = 0;
};

// The images are held by pointer so that their addresses stay put when the list grows; held()
// hands those addresses out.
std::vector<std::unique_ptr<Held>>& held_files()
{
    static std::vector<std::unique_ptr<Held>> files;
    return files;
}

// The image batches hold of the file at this path, or null (always for no path: a batch of no file holds none).
Held* held(const std::string& path)
{
    for (const std::unique_ptr<Held>& file : held_files())
        if (file->path == path)
            return file.get();
    return nullptr;
}

// The lines a read sees: the held image's, else the file's, read now into `read`; null when there are none.
const std::vector<RawLine>* lines_to_read(const std::string& path, std::optional<std::vector<RawLine>>& read)
{
    if (path.empty())
        return nullptr;
    // A held image without lines gives null and the file is not tried again. Otherwise the result
    // points into the image or into the caller's `read`, so it must not be used after either
    // changes.
    if (const Held* image = held(path))
        return image->profile.lines ? &*image->profile.lines : nullptr;
    read = read_lines(path);
    return read ? &*read : nullptr;
}

}  // namespace

namespace windows {

std::string profile_path(LPCSTR file)
{
    if (file == nullptr || *file == '\0')
        return {};
    std::string translated = runtime::translate_path(file);
    if (translated.find('/') == std::string::npos) {
        char folder[4096];
        UINT length = GetWindowsDirectory(folder, sizeof folder);
        // When the buffer is too small the call returns the size needed, here at least 4097, and
        // writes nothing into folder.
        if (length == 0 || length >= sizeof folder)
            return {};
        translated = std::string(folder) + "/" + translated;
    }
    return runtime::resolve_path(translated.c_str());
}

ProfileBatch::ProfileBatch(LPCSTR file) : path_(profile_path(file))
{
    if (path_.empty())
        return;
    Held* image = held(path_);
    if (image == nullptr) {
        // Starts at 0 because the line below counts this batch, whether the image is new or
        // shared.
        held_files().push_back(std::make_unique<Held>(Held{path_, profile_at(path_), 0}));
        image = held_files().back().get();
    }
    ++image->batches;
}

ProfileBatch::~ProfileBatch()
{
    // Must come before the count drops, while the image is sure to be there. It writes even if
    // other batches of the file stay open.
    commit();
    Held* image = held(path_);
    if (image != nullptr && --image->batches == 0)
        std::erase_if(held_files(), [&](const std::unique_ptr<Held>& file) { return file.get() == image; });
}

bool ProfileBatch::commit()
{
    Held* image = held(path_);
    // An image is marked changed only by write_into(), which needs lines, so they can be used
    // below without a test.
    if (image == nullptr || !image->profile.changed)
        return true;
    if (write_lines(path_, *image->profile.lines)) {
        image->profile.changed = false;
        return true;
    }
    // Batches that share the image lose their unwritten changes here too.
    image->profile = profile_at(path_);
    return false;
}

}  // namespace windows

int GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR fallback, LPSTR out, int size, LPCSTR file)
{
    if (out == nullptr || size <= 0)
        return 0;
    std::optional<std::vector<RawLine>> read;
    const std::vector<RawLine>* lines = lines_to_read(windows::profile_path(file), read);
    // A null section wins over a null key. Names are listed as often as they occur, and a missing
    // file gives an empty list.
    if (section == nullptr || key == nullptr) {
        std::vector<std::string> names;
        if (lines) {
            for (const RawLine& line : *lines) {
                auto name = header_name(line.text);
                if (section == nullptr && name && !name->empty())
                    names.push_back(*name);
            }
            if (section != nullptr)
                for_each_entry(*lines, [&](const std::string& name, const Entry& entry) {
                    if (same(name, section))
                        names.push_back(entry.key);
                    return true;
                });
        }
        return copy_list(names, out, size);
    }
    std::optional<std::string> value = lines ? find_value(*lines, section, key) : std::nullopt;
    return copy_out(value ? *value : std::string(fallback != nullptr ? fallback : ""), out, size);
}

UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, int fallback, LPCSTR file)
{
    if (section == nullptr || key == nullptr)
        return static_cast<UINT>(fallback);
    std::optional<std::vector<RawLine>> read;
    const std::vector<RawLine>* lines = lines_to_read(windows::profile_path(file), read);
    std::optional<std::string> value = lines ? find_value(*lines, section, key) : std::nullopt;
    if (!value)
        return static_cast<UINT>(fallback);
    const char* text = value->c_str() + first_non_blank(*value);
    bool negative = *text == '-';
    if (*text == '-' || *text == '+')
        ++text;
    // Unsigned arithmetic wraps on overflow instead of being undefined. " -12abc" skips the blank,
    // stops at 'a' with 12 and returns 0 - 12 as a UINT.
    unsigned long result = 0;
    for (; *text >= '0' && *text <= '9'; ++text)
        result = result * 10 + static_cast<unsigned long>(*text - '0');
    return static_cast<UINT>(negative ? 0UL - result : result);
}

BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file)
{
    std::string path = windows::profile_path(file);
    if (section == nullptr || path.empty())
        return FALSE;
    // Inside a batch TRUE means only that the image took the write; the disk is reached by
    // commit() or the batch's end.
    if (Held* image = held(path))
        return write_into(image->profile, section, key, value);
    Profile profile = profile_at(path);
    if (!write_into(profile, section, key, value))
        return FALSE;
    // Unchanged here means a removal from a missing file, which succeeds without creating one.
    return !profile.changed || write_lines(path, *profile.lines);
}

UINT GetWindowsDirectory(LPSTR out, UINT size)
{
    std::string folder;
    if (const char* windir = std::getenv("WINDIR"); windir != nullptr && *windir != '\0') {
        folder = windir;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        folder = std::string(home) + "/.config/" + SETTINGS_FOLDER;
        // A failure to create the folder is passed over; the path is returned all the same.
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
    } else {
        folder = ".";
    }
    // Lets callers add "/" and a name without doubling it; a lone "/" is kept.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    // A folder of 10 characters needs size 11: with 10 the call returns 11 and writes nothing,
    // with 11 it returns 10.
    if (out == nullptr || size <= folder.size())
        return static_cast<UINT>(folder.size() + 1);
    std::memcpy(out, folder.c_str(), folder.size() + 1);
    return static_cast<UINT>(folder.size());
}
