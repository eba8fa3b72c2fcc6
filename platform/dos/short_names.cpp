/*
 * Tests, compares and upper-cases DOS file names, keeping no state between calls. matches_pattern
 * brings pattern and name into the same fixed 11-character form and compares them place by place,
 * so the dot itself is never compared. is_short_name checks the text as written instead.
 */
#include "platform/dos/short_names.h"

#include <array>
#include <cctype>
#include <cstring>

namespace dos {

namespace {

bool allowed(unsigned char c)
{
    return std::isalnum(c) != 0 || c >= 128 || std::strchr("!#$%&'()-@^_`{}~", c) != nullptr;
}

bool all_allowed(std::string_view part)
{
    for (char c : part)
        if (!allowed(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// The 11 characters of a name or pattern in the directory's form: name and extension padded with
// blanks, a * filled with ?.
std::array<char, 11> directory_form(std::string_view text)
{
    std::array<char, 11> form;
    form.fill(' ');
    const auto dot = text.rfind('.');
    std::string_view name = text, ext;
    // Without this exception "." would split into an empty name and an empty extension, leaving
    // eleven blanks.
    if (dot != std::string_view::npos && text != "." && text != "..") {
        name = text.substr(0, dot);
        ext = text.substr(dot + 1);
    }
    auto fill = [&form](std::string_view part, int first, int size) {
        for (int i = 0; i < size && i < static_cast<int>(part.size()); ++i) {
            if (part[i] == '*') {
                // The star takes the rest of its own field and whatever follows it there is
                // ignored: "A*B.C" becomes A, seven question marks, C and two blanks.
                for (int k = i; k < size; ++k)
                    form[first + k] = '?';
                return;
            }
            form[first + i] = static_cast<char>(std::toupper(static_cast<unsigned char>(part[i])));
        }
    };
    fill(name, 0, 8);
    fill(ext, 8, 3);
    return form;
}

}  // namespace

bool is_short_name(std::string_view name)
{
    if (name == "." || name == "..")
        return true;
    const auto dot = name.find('.');
    std::string_view base = name.substr(0, dot);
    std::string_view ext = dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
    if (base.empty() || base.size() > 8 || ext.size() > 3)
        return false;
    if (dot != std::string_view::npos && ext.empty())
        return false;
    // The split was at the first dot, so a second one, as in "A.B.C", falls into the extension and
    // is refused here.
    return all_allowed(base) && all_allowed(ext);
}

bool matches_pattern(std::string_view pattern, std::string_view name)
{
    const std::array<char, 11> p = directory_form(pattern);
    const std::array<char, 11> n = directory_form(name);
    for (int i = 0; i < 11; ++i)
        if (p[i] != '?' && p[i] != n[i])
            return false;
    return true;
}

std::string upper_name(std::string_view name)
{
    std::string out(name);
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace dos
