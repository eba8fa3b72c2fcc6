#include "source/file_split.h"

#include "source/erreur.h"
#include "source/filutil.h"
#include "source/profile_parser.h"

#include "platform/runtime/dir.h"
#include "platform/runtime/dos_file.h"
#include "platform/runtime/result_file.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

std::uint16_t report(const char* text, std::uint16_t reference)
{
    return ModuleStringMerge("FILUTIL", text, reference, Erreur);
}

std::string part_name(const char* name, unsigned k)
{
    runtime::PathParts parts = runtime::split_path(name);
    char digit = static_cast<char>('0' + k);
    if (parts.ext.size() == 4)
        parts.ext.back() = digit;
    else
        parts.ext = (parts.ext.empty() ? "." : parts.ext) + digit;
    return runtime::merge_path(parts);
}

struct Measure {
    std::uint32_t chars = 0;
    std::uint32_t lines = 0;
    std::uint32_t longest = 0;
};

// The statistics and the lines-per-part quota; 0 after reporting what is wrong.
int measure(const char* name, unsigned parts, std::uint16_t too_long_ref, std::uint16_t lines_ref, Measure& m,
            std::uint32_t& quota)
{
    if (parts > 9)
        return report("Cannot split above 9 parts", 558);
    if (parts < 1)
        return 0;
    if (!StatFile(name, &m.chars, &m.lines, &m.longest))
        return 0;
    // A source named like one of its parts would be emptied by that part's creation.
    for (unsigned k = 1; k <= parts; ++k)
        if (dos_same_file(part_name(name, k).c_str(), name))
            return report("Source file named as one of its parts", 572);
    quota = m.lines / parts;
    if (quota > 65535)
        return report("File too long (split more may cure)", too_long_ref);
    if (m.longest >= 65535)
        return report("File contaings lines too long", lines_ref);
    return 1;
}

// The file being split: measured, then open for reading with room for its longest line; not open
// when it cannot be split. Closed with the object.
class Source {
public:
    Source(const char* name, unsigned parts, std::uint16_t too_long_ref, std::uint16_t lines_ref)
    {
        if (!measure(name, parts, too_long_ref, lines_ref, measured, quota))
            return;
        line_.resize(measured.longest + 1);
        stream_ = dos_fopen(name, "rt");
    }
    ~Source()
    {
        if (stream_ != nullptr)
            std::fclose(stream_);
    }
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    bool open() const { return stream_ != nullptr; }
    // The next line, or null at the end of the file.
    const char* next() { return fgetlaline(stream_, static_cast<int>(line_.size()), line_.data()); }

    Measure measured;
    std::uint32_t quota = 0;

private:
    std::vector<char> line_;
    std::FILE* stream_ = nullptr;
};

// One part file, written beside the earlier part.
class Part {
public:
    Part(const char* name, unsigned k) : file_(part_name(name, k).c_str())
    {
        if (file_.stream() == nullptr)
            report("Cannot create a part file", 570);
    }

    bool created() const { return file_.stream() != nullptr; }
    void write(const char* line) { std::fprintf(file_.stream(), "%s\r\n", line); }
    // Whether every line written so far reached the file.
    bool whole() const { return std::fflush(file_.stream()) == 0 && std::ferror(file_.stream()) == 0; }
    runtime::ResultFile& file() { return file_; }

private:
    runtime::ResultFile file_;
};

// The parts of one split. They are put in the places of the earlier parts
// together, once every one was written whole: a split that fails or is cut
// short by a full disk leaves every earlier part as it was.
class Parts {
public:
    explicit Parts(const char* name) : name_(name) {}

    // The next part, null after a report when it cannot be created.
    Part* next()
    {
        parts_.push_back(std::make_unique<Part>(name_, static_cast<unsigned>(parts_.size() + 1)));
        return parts_.back()->created() ? parts_.back().get() : nullptr;
    }
    unsigned count() const { return static_cast<unsigned>(parts_.size()); }
    // 1 when every part is in its place; else reported, 0.
    int commit()
    {
        for (const std::unique_ptr<Part>& part : parts_)
            if (!part->whole())
                return report("Cannot write a part file", 571);
        std::vector<runtime::ResultFile*> files;
        for (const std::unique_ptr<Part>& part : parts_)
            files.push_back(&part->file());
        return runtime::commit_together(files) ? 1 : report("Cannot write a part file", 571);
    }

private:
    const char* name_;
    std::vector<std::unique_ptr<Part>> parts_;
};

}  // namespace

char* SplitTextFileTellFileName(const char* name, unsigned k, char* out)
{
    if (name == nullptr || out == nullptr)
        return out;
    std::string result = part_name(name, k);
    std::memcpy(out, result.c_str(), result.size() + 1);
    return out;
}

int SplitTextFile(const char* name, unsigned parts, std::uint32_t* longest)
{
    Source source(name, parts, 566, 568);
    if (!source.open())
        return 0;
    Parts written(name);
    for (unsigned k = 1; k <= parts; ++k) {
        Part* part = written.next();
        if (part == nullptr)
            return 0;
        for (std::uint32_t copied = 0; k == parts || copied < source.quota; ++copied) {
            const char* line = source.next();
            if (line == nullptr) {
                if (k != parts)
                    return report("Disfunction in splitting", 563);
                break;
            }
            part->write(line);
        }
    }
    if (!written.commit())
        return 0;
    if (longest != nullptr)
        *longest = source.measured.longest;
    return 1;
}

int SplitINITextFile(const char* name, unsigned parts)
{
    Source source(name, parts, 616, 618);
    if (!source.open())
        return 0;
    Parts written(name);
    std::string carried;
    bool has_carried = false;
    bool ended = false;
    std::uint32_t read = 0;
    for (unsigned i = 1; !ended; ++i) {
        Part* part = written.next();
        if (part == nullptr)
            return 0;
        if (has_carried)
            part->write(carried.c_str());
        has_carried = false;
        while (read < i * source.quota || i >= parts) {
            const char* line = source.next();
            if (line == nullptr) {
                ended = true;
                break;
            }
            ++read;
            part->write(line);
        }
        // Past the quota, go on to the next header so that no section is cut.
        while (!ended) {
            const char* line = source.next();
            if (line == nullptr) {
                ended = true;
                break;
            }
            ++read;
            if (IsAnySection(line, nullptr, 0)) {
                carried = line;
                has_carried = true;
                break;
            }
            part->write(line);
        }
    }
    if (!written.commit())
        return 0;
    // Parts of an earlier split into more parts, up to this split's count only:
    // any other file with a part's name is not ours to remove.
    for (unsigned k = written.count() + 1; k <= parts; ++k) {
        std::string stale = part_name(name, k);
        if (dos_access(stale.c_str(), 6) == 0)
            dos_remove(stale.c_str());
    }
    return 1;
}
