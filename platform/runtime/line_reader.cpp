/*
 * Splits a stream into lines with their endings kept apart, singly or all at once. Reading all
 * first measures the remaining bytes by seeking, so the stream must be seekable, then repeats the
 * single read until it returns false.
 */
#include "platform/runtime/line_reader.h"

namespace runtime {

bool read_raw_line(std::FILE* stream, RawLine& line)
{
    line.text.clear();
    line.ending.clear();
    if (stream == nullptr)
        return false;
    int c;
    bool any = false;
    while ((c = std::fgetc(stream)) != EOF) {
        any = true;
        if (c == '\n') {
            if (!line.text.empty() && line.text.back() == '\r') {
                line.text.pop_back();
                line.ending = "\r\n";
            } else {
                line.ending = "\n";
            }
            return true;
        }
        line.text += static_cast<char>(c);
    }
    // A last line without a newline still counts, while an empty rest does not.
    return any;
}

bool read_raw_lines(std::FILE* stream, std::vector<RawLine>& lines)
{
    lines.clear();
    if (stream == nullptr)
        return false;
    const long start = std::ftell(stream);
    if (start < 0 || std::fseek(stream, 0, SEEK_END) != 0)
        return false;
    const long end = std::ftell(stream);
    if (end < 0 || end - start > kMostHeldBytes || std::fseek(stream, start, SEEK_SET) != 0)
        return false;
    RawLine line;
    while (read_raw_line(stream, line))
        lines.push_back(line);
    // The single read returns false for an error as for the end, so only ferror tells a complete
    // result from a cut one.
    if (std::ferror(stream) == 0)
        return true;
    lines.clear();
    return false;
}

}  // namespace runtime
