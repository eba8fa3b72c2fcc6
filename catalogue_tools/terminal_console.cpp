/*
 * Provides a console stream that turns code page 850 bytes into UTF-8 on standard output.
 * UseUtf8TerminalConsole opens the stream with WriteAsUtf8 as its only callback, and the first
 * write builds the conversion table that later ones share.
 */
#include "catalogue_tools/terminal_console.h"

#include "platform/runtime/console.h"

#include <array>
#include <cstdio>
#include <iconv.h>
#include <string>

namespace {

// UTF-8 of each code page 850 byte from 128 to 255.
std::array<std::string, 128> MakeUpperHalf()
{
    std::array<std::string, 128> table;
    iconv_t convert = iconv_open("UTF-8", "CP850");
    for (int byte = 128; byte < 256; ++byte) {
        char in = static_cast<char>(byte);
        char out[8];
        char* from = &in;
        char* to = out;
        std::size_t left = 1;
        std::size_t room = sizeof out;
        // A byte that cannot be converted gives "?", and so do all of them when iconv_open fails.
        if (convert != reinterpret_cast<iconv_t>(-1) &&
            iconv(convert, &from, &left, &to, &room) != static_cast<std::size_t>(-1))
            table[byte - 128].assign(out, to);
        else
            table[byte - 128] = "?";
    }
    if (convert != reinterpret_cast<iconv_t>(-1))
        iconv_close(convert);
    return table;
}

ssize_t WriteAsUtf8(void*, const char* bytes, std::size_t count)
{
    static const std::array<std::string, 128> upperHalf = MakeUpperHalf();
    std::string text;
    text.reserve(count);
    // Each byte is converted by itself, so a write may end anywhere: 0x82 becomes the two bytes C3
    // A9.
    for (std::size_t i = 0; i < count; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 128)
            text += static_cast<char>(byte);
        else
            text += upperHalf[byte - 128];
    }
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
    // The stream expects the number of bytes taken from its buffer, not the UTF-8 length; a
    // smaller value would count as a write error.
    return static_cast<ssize_t>(count);
}

}  // namespace

void UseUtf8TerminalConsole()
{
    // Static, so that repeated calls install the same stream.
    static std::FILE* const console =
        fopencookie(nullptr, "w", cookie_io_functions_t{nullptr, WriteAsUtf8, nullptr, nullptr});
    if (console != nullptr)
        runtime::set_console(console);
}
