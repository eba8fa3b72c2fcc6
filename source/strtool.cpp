/*
 * Reads numbers from the front of a text and folds long texts into lines. The number readers skip
 * leading spaces, require the end or a usual separator after the number, and return through rest
 * where reading can go on. WrappText asks CalculeFinDeLigne where to end each line unless the
 * width is fixed; Dewrappe removes every CR and LF, including those present before wrapping.
 */
#include "source/strtool.h"

#include "source/strutil.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

bool ends_number(char c)
{
    return c == '\0' || std::strchr(acUsualSeparators, c) != nullptr;
}

}  // namespace

char* AvaleEspace(const char* text)
{
    if (text == nullptr)
        return nullptr;
    // Spaces only: a tab stops the skipping.
    while (*text == ' ')
        ++text;
    return const_cast<char*>(text);
}

int ExtractValue(const char* text, int* value, char** rest)
{
    if (text == nullptr || *text == '\0' || value == nullptr)
        return 0;
    char* p = AvaleEspace(text);
    char* start = p;
    if (*p == '+' || *p == '-')
        ++p;
    // Without a digit the value becomes -1 and rest goes back to the sign or first character. As
    // -1 can also be read from a text, callers must test the result.
    if (!is_digit(*p)) {
        *value = -1;
        if (rest != nullptr)
            *rest = start;
        return 0;
    }
    while (is_digit(*p))
        ++p;
    // For a number with a bad ending, rest points at the character that spoiled it.
    if (!ends_number(*p)) {
        *value = -1;
        if (rest != nullptr)
            *rest = p;
        return 0;
    }
    // Digit runs beyond the range of int saturate instead of wrapping.
    errno = 0;
    long read = std::strtol(start, nullptr, 10);
    *value = read > INT_MAX ? INT_MAX : read < INT_MIN ? INT_MIN : static_cast<int>(read);
    // At the end of the text rest becomes null here, while the float version returns the
    // terminator's address.
    if (rest != nullptr)
        *rest = *p == '\0' ? nullptr : p + 1;
    return 1;
}

int ExtractValue(const char* text, float* value, char** rest)
{
    // Unlike the int version, a failure here leaves both value and rest as they were.
    if (text == nullptr || value == nullptr)
        return 0;
    char* p = AvaleEspace(text);
    char* start = p;
    auto in_number = [](char c) { return is_digit(c) || c == '+' || c == '-' || c == '.'; };
    if (!in_number(*p))
        return 0;
    bool digits = false;
    while (true) {
        if (in_number(*p)) {
            digits = digits || is_digit(*p);
            // This scan only finds the extent of the number; strtof then reads its valid
            // beginning, so "1-2" gives 1.
            ++p;
        } else if ((*p == 'e' || *p == 'E') && digits &&
                   (is_digit(p[1]) || ((p[1] == '+' || p[1] == '-') && is_digit(p[2])))) {
            // Passes the letter and the sign or digit after it; the loop takes the remaining
            // digits. In "2e" no digit follows, so the scan stops at the letter.
            p += 2;
        } else {
            break;
        }
    }
    if (!digits || !ends_number(*p))
        return 0;
    *value = std::strtof(std::string(start, p).c_str(), nullptr);
    if (rest != nullptr)
        *rest = *p == '\0' ? p : p + 1;
    return 1;
}

int ExtractIntishValue(const char* text, unsigned char* value, char** rest)
{
    if (value == nullptr)
        return 0;
    int read = 0;
    // Only the low byte of the int is kept: 300 gives 44 and -1 gives 255. On failure the byte is
    // not written, though rest may be.
    if (!ExtractValue(text, &read, rest))
        return 0;
    *value = static_cast<unsigned char>(read & 0xFF);
    return 1;
}

int ExtractIntishValue(const char* text, char* value, char** rest)
{
    return ExtractIntishValue(text, reinterpret_cast<unsigned char*>(value), rest);
}

int IsWrappingSeparator(char c)
{
    // The cast lets 255 match where char is signed.
    switch (static_cast<unsigned char>(c)) {
    case '!':
    case '-':
    case '/':
    case '\\':
    case '_':
    case '|':
    case 127:
    case 255: return 1;
    default: return 0;
    }
}

unsigned CalculeFinDeLigne(const char* text, unsigned width, unsigned remaining)
{
    if (text == nullptr || width == 0 || remaining == 0)
        return 0;
    if (width >= remaining)
        return remaining;
    // Looks backwards for the last separator up to index width, which is inside the text because
    // width is below remaining. Index 0 is not tried; with no separator the line ends at width.
    for (unsigned i = width; i >= 1; --i)
        if (IsWrappingSeparator(text[i]))
            return i;
    return width;
}

int WrappText(const char* source, unsigned sourceLength, char* dest, unsigned destSize, unsigned width,
              unsigned char fixedWidth)
{
    // An empty source succeeds before the other checks, even with a width of 0.
    if (source != nullptr && sourceLength == 0 && dest != nullptr && destSize > 0) {
        dest[0] = '\0';
        return 1;
    }
    if (source == nullptr || dest == nullptr || destSize == 0 || width == 0)
        return 0;
    unsigned from = 0;
    unsigned to = 0;
    auto source_ended = [&] { return from >= sourceLength || source[from] == '\0'; };
    while (true) {
        unsigned end = fixedWidth == 1 ? width : CalculeFinDeLigne(source + from, width, sourceLength - from);
        // The character at index end is copied as well, so a separator closes its line: "abc-def"
        // with width 4 gives end 3 and the line "abc-".
        for (unsigned i = 0; i <= end; ++i) {
            if (source_ended()) {
                dest[to] = '\0';
                return 1;
            }
            // One byte is kept for the terminator. When space runs out, dest holds the part that
            // fitted, terminated, and the result is 0.
            if (to + 1 >= destSize) {
                dest[to] = '\0';
                return 0;
            }
            dest[to++] = source[from++];
        }
        // Without this test a text ending exactly with a line would get a break after it.
        if (source_ended()) {
            dest[to] = '\0';
            return 1;
        }
        // CR, LF and the terminator need three bytes together, so the pair is never split.
        if (to + 3 > destSize) {
            dest[to] = '\0';
            return 0;
        }
        dest[to++] = '\r';
        dest[to++] = '\n';
    }
}

int Dewrappe(char* text)
{
    if (text == nullptr)
        return 1;
    // Works in place: the writing position never passes the reading one.
    char* out = text;
    for (char* p = text; *p != '\0'; ++p)
        if (*p != '\r' && *p != '\n')
            *out++ = *p;
    *out = '\0';
    return 1;
}
