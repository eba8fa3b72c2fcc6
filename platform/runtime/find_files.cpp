/*
 * Lists the regular files of a folder whose names match a pattern. The pattern is split into
 * folder and name part, the folder is resolved to its spelling on disk, and each entry is
 * converted to the program's text before the comparison, so that name and pattern share one
 * encoding. The result is sorted because directory iteration has no specified order.
 */
#include "platform/runtime/find_files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "platform/runtime/dir.h"
#include "platform/runtime/dos_path.h"
#include "platform/runtime/file_names.h"

namespace runtime {

namespace {

bool same_letter(char a, char b)
{
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

// Iterative matching with one step back to the last '*': no recursion, linear in practice.
bool match(const std::string& name, const std::string& pattern)
{
    std::size_t n = 0, p = 0, star = std::string::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || same_letter(pattern[p], name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            // The star takes nothing at first; its place and the current character are kept for a
            // later mismatch to come back to.
            star = p++;
            resume = n;
        } else if (star != std::string::npos) {
            // The last star takes one more character and matching restarts after it. For "*ab"
            // against "aab", 'b' fails on the second 'a', so the star takes the first 'a' and "ab"
            // then matches the rest.
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    // Stars left over can stand for nothing, so "a*" matches "a".
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

}  // namespace

bool matches_pattern(const std::string& name, const std::string& pattern)
{
    // "*.*" takes names without an extension too, as the run-time's walk does.
    if (pattern.size() >= 2 && pattern.compare(pattern.size() - 2, 2, ".*") == 0 &&
        name.find('.') == std::string::npos && match(name, pattern.substr(0, pattern.size() - 2)))
        return true;
    return match(name, pattern);
}

std::vector<std::string> find_files(const char* pattern)
{
    std::vector<std::string> names;
    if (pattern == nullptr || *pattern == '\0')
        return names;
    const PathParts parts = split_path(pattern);
    const std::string name_pattern = parts.name + parts.ext;
    if (name_pattern.empty())
        return names;
    const std::string folder = parts.dir.empty() ? std::string(".") : resolve_path(parts.dir.c_str());
    // With an error code, a folder that cannot be opened gives an empty walk instead of an
    // exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_regular_file(error))
            continue;
        const std::string name = program_name(entry.path().filename().string());
        if (matches_pattern(name, name_pattern))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
        });
    });
    return names;
}

}  // namespace runtime
