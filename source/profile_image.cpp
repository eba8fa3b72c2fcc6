/*
 * Keeps profiles in memory as a list of lines with an index by section and key, so that reads and
 * writes need not scan the file. Holding a file loads and classifies its lines once; lookups and
 * writes then work on the index, and releasing it writes the lines back if they changed. The line
 * rules come from ProfileHeader and ProfileEntry, the same tests the parser uses. Held files sit
 * in one list shared by all callers, with no locking.
 */
#include "source/profile_image.h"

#include "source/profile_file.h"
#include "source/profile_parser.h"

#include <cstring>
#include <iterator>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

namespace {

using runtime::RawLine;
using Lines = std::list<RawLine>;
using Line = Lines::iterator;

// The parser reads a line through a buffer of 1024 characters.
constexpr std::size_t kParsedLength = 1023;

// Names and keys compare ignoring the case of ASCII letters, as stricmp does.
std::string folded(const std::string& text)
{
    std::string out = text;
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The line as the parser reads it: CRs dropped, its first 1023 characters, up to a NUL.
std::string parsed_view(const RawLine& line)
{
    std::string text = profile_file::as_read(line);
    if (text.size() > kParsedLength)
        text.resize(kParsedLength);
    // c_str() ends at the first NUL, so this cuts the text where a C string reader would stop.
    text.resize(std::strlen(text.c_str()));
    return text;
}

// The lines after one header, up to the next.
struct Region {
    // Also the place where a new entry of the region before it is inserted.
    Line header;
    std::string section;                                         // folded
    std::unordered_map<std::string, std::vector<Line>> entries;  // folded key: its lines in file order
};
using Regions = std::list<Region>;

// The lines and regions are kept in std::list because the index stores iterators into both:
// inserting or erasing one element leaves the iterators to the others valid. Whatever erases a
// line must also take its iterator out of the index.
class Image {
public:
    std::string path;
    bool changed = false;

    bool load()
    {
        profile_file::Lines read;
        // A missing file passes and gives an empty image, so the first write can start a new
        // profile.
        if (profile_file::read(path, read) == profile_file::State::Unusable)
            return false;
        lines_.assign(read.begin(), read.end());
        for (Line line = lines_.begin(); line != lines_.end(); ++line) {
            // One line of more than 1023 characters is enough to make write() refuse from then on,
            // while value() still answers from the cut view of the lines.
            both_views_agree_ = both_views_agree_ && profile_file::as_read(*line).size() <= kParsedLength;
            classify(line);
        }
        return true;
    }

    std::optional<std::string> value(const char* section, const char* key) const
    {
        // A header without a name selects nothing for the parser.
        if (*section == '\0')
            return std::nullopt;
        const auto regions = sections_.find(folded(section));
        if (regions == sections_.end())
            return std::nullopt;
        // Regions with the same name are tried in file order, so a key absent from the first [A]
        // is still found in a second one, as in a scan of the file.
        for (const Regions::iterator& region : regions->second) {
            const auto lines = region->entries.find(folded(key));
            if (lines == region->entries.end() || lines->second.empty())
                continue;
            const std::string text = parsed_view(*lines->second.front());
            // Cuts at the first '=', which an indexed line is known to have: "k=a=b" gives "a=b".
            return text.substr(text.find('=') + 1);
        }
        return std::nullopt;
    }

    // As Dos_WritePrivateString on the file: false when the lines it would
    // write are not read back as that section and that entry.
    bool write(const std::string& section, const std::string& key, const std::string& value)
    {
        const RawLine entry{key + "=" + value, ""};
        const RawLine header{"[" + section + "]", ""};
        // Refuses before anything is altered, so the image can still be put back into the file by
        // HeldProfileWrite.
        if (!both_views_agree_ || !reads_as(entry, header, section, key))
            return false;
        const std::string end = line_end();
        std::vector<Regions::iterator>& regions = sections_[folded(section)];
        const std::string wanted = folded(key);
        changed = true;
        // A new section goes to the end of the file. Its two lines pass through classify in order,
        // header first, since an entry is filed under the latest region.
        if (regions.empty()) {
            classify(append(header.text, end));
            classify(append(entry.text, end));
            return true;
        }
        const Regions::iterator first = regions.front();
        // Merged before the key is looked up, so that entries under a repeated header right below
        // count as duplicates in the first region.
        merge_following(first, regions);
        std::vector<Line>& found = first->entries[wanted];
        if (found.empty()) {
            const Regions::iterator next = std::next(first);
            // A new entry becomes the last line of its region, just before the next header, or the
            // last line of the file when no region follows.
            found.push_back(next == regions_.end() ? append(entry.text, end)
                                                   : lines_.insert(next->header, RawLine{entry.text, end}));
        } else {
            RawLine& kept = *found.front();
            kept.text = entry.text;
            if (kept.ending.empty())
                kept.ending = end;
            // The first line keeps its place and takes the new value; later duplicates go. With
            // k=1 and k=2 in the region, writing 3 leaves a single k=3.
            for (std::size_t i = 1; i < found.size(); ++i)
                lines_.erase(found[i]);
            found.resize(1);
        }
        // Separate regions of the same name lose the key as well, so the section holds just one
        // line for it after a write.
        for (std::size_t r = 1; r < regions.size(); ++r)
            erase_entries(*regions[r], wanted);
        return true;
    }

    profile_file::Lines lines() const { return profile_file::Lines(lines_.begin(), lines_.end()); }

private:
    // Has to be called in file order, because an entry joins the last region. Lines before the
    // first header, and lines that are neither header nor entry, stay out of the index but remain
    // in lines_ and are written back.
    void classify(Line line)
    {
        const std::string text = parsed_view(*line);
        std::string name;
        const char* value = nullptr;
        if (ProfileHeader(text.c_str(), &name)) {
            regions_.push_back(Region{line, folded(name), {}});
            sections_[regions_.back().section].push_back(std::prev(regions_.end()));
        } else if (!regions_.empty() && ProfileEntry(text.c_str(), &name, &value)) {
            regions_.back().entries[folded(name)].push_back(line);
        }
    }

    // Parses the new lines back and compares. A section "a]b" would be read as "a" and a key "x=y"
    // as "x", so both are refused; a CR, a NUL or too great a length shows as a difference in
    // size.
    static bool reads_as(const RawLine& entry, const RawLine& header, const std::string& section,
                         const std::string& key)
    {
        std::string name;
        const char* value = nullptr;
        return parsed_view(entry).size() == entry.text.size() && parsed_view(header).size() == header.text.size() &&
               ProfileEntry(entry.text.c_str(), &name, &value) && folded(name) == folded(key) &&
               ProfileHeader(header.text.c_str(), &name) && folded(name) == folded(section);
    }

    // The end of the file's first line that has one, for new lines.
    std::string line_end() const
    {
        for (const RawLine& line : lines_)
            if (!line.ending.empty())
                return line.ending;
        return "\r\n";
    }

    Line append(const std::string& text, const std::string& end)
    {
        if (!lines_.empty() && lines_.back().ending.empty())
            lines_.back().ending = end;
        return lines_.insert(lines_.end(), RawLine{text, end});
    }

    // Headers of the section right after its first region join it, as the writer merges them.
    void merge_following(Regions::iterator first, std::vector<Regions::iterator>& regions)
    {
        for (Regions::iterator next = std::next(first); next != regions_.end() && next->section == first->section;
             next = std::next(first)) {
            // Only the header line goes, so the lines below it fall under the first region: [A]
            // x=1 [A] y=2 becomes [A] x=1 y=2.
            lines_.erase(next->header);
            for (auto& [key, found] : next->entries)
                first->entries[key].insert(first->entries[key].end(), found.begin(), found.end());
            // The vector is in file order and the merged region directly followed the first, so it
            // is the second element.
            regions.erase(regions.begin() + 1);
            regions_.erase(next);
        }
    }

    void erase_entries(Region& region, const std::string& key)
    {
        const auto found = region.entries.find(key);
        if (found == region.entries.end())
            return;
        for (Line line : found->second)
            lines_.erase(line);
        region.entries.erase(found);
    }

    Lines lines_;
    Regions regions_;
    std::unordered_map<std::string, std::vector<Regions::iterator>> sections_;
    bool both_views_agree_ = true;
};

struct Held {
    std::string name;
    Image image;
};

std::vector<std::unique_ptr<Held>>& held()
{
    // Each entry is allocated on its own, so a pointer returned by find() stays good when the
    // vector grows.
    static std::vector<std::unique_ptr<Held>> files;
    return files;
}

Held* find(const char* file)
{
    if (file == nullptr)
        return nullptr;
    for (const std::unique_ptr<Held>& entry : held())
        if (entry->name == file)
            return entry.get();
    return nullptr;
}

}  // namespace

bool HoldProfile(const char* file)
{
    // A second hold on the same name is refused, so a nested ProfileHold does not own the hold and
    // cannot end the outer one.
    if (file == nullptr || *file == '\0' || find(file) != nullptr)
        return false;
    auto entry = std::make_unique<Held>();
    entry->name = file;
    entry->image.path = profile_file::path_of(file);
    if (entry->image.path.empty() || !entry->image.load())
        return false;
    held().push_back(std::move(entry));
    return true;
}

namespace {

bool put_back(const Held& entry)
{
    // An image without changes counts as put back without a write, so merely reading a held file
    // never rewrites or creates it.
    return !entry.image.changed || profile_file::write(entry.image.path, entry.image.lines());
}

void forget(const Held* entry)
{
    std::erase_if(held(), [entry](const std::unique_ptr<Held>& h) { return h.get() == entry; });
}

}  // namespace

bool ReleaseProfile(const char* file)
{
    Held* entry = find(file);
    if (entry == nullptr)
        return true;
    const bool written = put_back(*entry);
    forget(entry);
    return written;
}

bool IsProfileHeld(const char* file)
{
    return find(file) != nullptr;
}

std::optional<std::string> HeldProfileValue(const char* file, const char* section, const char* key)
{
    const Held* entry = find(file);
    // An empty result covers both a file that is not held and a missing entry; the parser calls
    // IsProfileHeld first to tell them apart.
    return entry != nullptr ? entry->image.value(section, key) : std::nullopt;
}

int HeldProfileWrite(const char* file, const char* section, const char* key, const char* value)
{
    Held* entry = find(file);
    if (entry == nullptr)
        return -1;
    if (entry->image.write(section, key, value))
        return 1;
    // The file takes over: it gets the image, then this write. While the
    // image cannot go back, the file stays held and its release says so.
    if (!put_back(*entry))
        return 0;
    forget(entry);
    return -1;
}

ProfileHold::ProfileHold(const char* file) : file_(file != nullptr ? file : ""), held_(HoldProfile(file)) {}

ProfileHold::~ProfileHold()
{
    Release();
}

bool ProfileHold::Release()
{
    if (!held_)
        return true;
    // Cleared first, so the destructor does nothing after an explicit release. If a write has
    // already ended the hold, ReleaseProfile finds no entry and reports true.
    held_ = false;
    return ReleaseProfile(file_.c_str());
}
