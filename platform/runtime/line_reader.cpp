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
    return any;
}

}  // namespace runtime
