#include "platform/owl/path_lines.h"

#include <algorithm>

namespace platform {

namespace {

// Where the line that starts at `start` ends.
std::size_t line_end(std::string_view text, std::size_t start, int width, const TextWidth& measure)
{
    // At least one character, so that a width narrower than a character still shows the text.
    std::size_t end = start + 1;
    while (end < text.size() && measure(text.substr(start, end + 1 - start)) <= width)
        ++end;
    if (end == text.size())
        return end;
    const std::size_t slash = text.rfind('/', end - 1);
    if (slash == std::string_view::npos || slash <= start)
        return end;
    const std::size_t next = text.find('/', slash + 1);
    const std::string_view name = text.substr(slash + 1, next == std::string_view::npos ? next : next + 1 - (slash + 1));
    return measure(name) <= width ? slash + 1 : end;
}

std::vector<std::string> broken(std::string_view text, int width, const TextWidth& measure)
{
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = line_end(text, start, width, measure);
        lines.emplace_back(text.substr(start, end - start));
        start = end;
    }
    return lines;
}

}  // namespace

std::vector<std::string> path_lines(std::string_view path, int width, int most_lines, const TextWidth& measure)
{
    most_lines = std::max(most_lines, 1);
    std::vector<std::string> lines = broken(path, width, measure);
    if (static_cast<int>(lines.size()) <= most_lines)
        return lines;
    // The fewest characters cut from the start for the rest to fit: cutting them all leaves "…" alone, on one line.
    const auto cut = [&](std::size_t count) { return broken("…" + std::string(path.substr(count)), width, measure); };
    std::size_t fails = 0, fits = path.size();
    while (fits - fails > 1) {
        const std::size_t middle = fails + (fits - fails) / 2;
        if (static_cast<int>(cut(middle).size()) <= most_lines)
            fits = middle;
        else
            fails = middle;
    }
    return cut(fits);
}

}  // namespace platform
