#pragma once

// A path shown whole in a label of a fixed width: broken into as many lines
// as it needs, each line ending after a '/' where it can. Unlike a DOS path,
// a Linux one has no length a label can be made for.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The width of a text as the label draws it.
using TextWidth = std::function<int(std::string_view text)>;

// The lines of a path no wider than `width`. A line ends after its last '/', unless the name that
// follows would not fit on a line of its own either: then it is filled, the name broken where the
// width ends. A path that would need more than `most_lines` keeps its end, which names the folder,
// its start cut and shown cut by a leading "…" (Windows-1252).
std::vector<std::string> path_lines(std::string_view path, int width, int most_lines, const TextWidth& measure);

}  // namespace platform
