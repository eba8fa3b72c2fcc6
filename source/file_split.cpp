#include "source/file_split.h"

#include "source/erreur.h"
#include "source/filutil.h"
#include "source/profile_parser.h"

#include "platform/runtime/dir.h"
#include "platform/runtime/dos_file.h"

#include <cstdio>
#include <cstring>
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
    quota = m.lines / parts;
    if (quota > 65535)
        return report("File too long (split more may cure)", too_long_ref);
    if (m.longest >= 65535)
        return report("File contaings lines too long", lines_ref);
    return 1;
}

std::FILE* create_part(const char* name, unsigned k)
{
    std::FILE* part = dos_fopen(part_name(name, k).c_str(), "wt");
    if (part == nullptr)
        report("Cannot create a part file", 570);
    return part;
}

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
    Measure m;
    std::uint32_t quota = 0;
    if (!measure(name, parts, 566, 568, m, quota))
        return 0;
    std::vector<char> line(m.longest + 1);
    int n = static_cast<int>(line.size());
    std::FILE* source = dos_fopen(name, "rt");
    if (source == nullptr)
        return 0;
    for (unsigned k = 1; k <= parts; ++k) {
        std::FILE* part = create_part(name, k);
        if (part == nullptr) {
            std::fclose(source);
            return 0;
        }
        for (std::uint32_t copied = 0; k == parts || copied < quota; ++copied) {
            if (fgetlaline(source, n, line.data()) == nullptr) {
                if (k == parts)
                    break;
                std::fclose(part);
                std::fclose(source);
                return report("Disfunction in splitting", 563);
            }
            std::fprintf(part, "%s\n", line.data());
        }
        std::fclose(part);
    }
    std::fclose(source);
    if (longest != nullptr)
        *longest = m.longest;
    return 1;
}

int SplitINITextFile(const char* name, unsigned parts)
{
    Measure m;
    std::uint32_t quota = 0;
    if (!measure(name, parts, 616, 618, m, quota))
        return 0;
    std::vector<char> line(m.longest + 1);
    int n = static_cast<int>(line.size());
    std::FILE* source = dos_fopen(name, "rt");
    if (source == nullptr)
        return 0;
    std::string carried;
    bool has_carried = false;
    bool ended = false;
    std::uint32_t read = 0;
    unsigned last = 0;
    for (unsigned i = 1; !ended; ++i) {
        std::FILE* part = create_part(name, i);
        if (part == nullptr) {
            std::fclose(source);
            return 0;
        }
        last = i;
        if (has_carried)
            std::fprintf(part, "%s\n", carried.c_str());
        has_carried = false;
        while (read < i * quota || i >= parts) {
            if (fgetlaline(source, n, line.data()) == nullptr) {
                ended = true;
                break;
            }
            ++read;
            std::fprintf(part, "%s\n", line.data());
        }
        // Past the quota, go on to the next header so that no section is cut.
        while (!ended) {
            if (fgetlaline(source, n, line.data()) == nullptr) {
                ended = true;
                break;
            }
            ++read;
            if (IsAnySection(line.data(), nullptr, 0)) {
                carried = line.data();
                has_carried = true;
                break;
            }
            std::fprintf(part, "%s\n", line.data());
        }
        std::fclose(part);
    }
    std::fclose(source);
    // Up to the ninth part, not only to this split's count: an earlier split
    // into more parts leaves parts that would otherwise pass for current ones.
    for (unsigned k = last + 1; k <= 9; ++k) {
        std::string stale = part_name(name, k);
        if (dos_access(stale.c_str(), 6) == 0)
            dos_remove(stale.c_str());
    }
    return 1;
}
