/*
 * Converts integers to text and compares or recases C strings byte by byte. stricmp is strnicmp
 * without a practical limit. Characters pass through unsigned char on their way to tolower and
 * toupper, which are undefined for negative values other than EOF.
 */
#include "platform/runtime/dos_string.h"

#include <cctype>
#include <cstring>

namespace {

int lower(char c)
{
    return std::tolower(static_cast<unsigned char>(c));
}

}  // namespace

char* itoa(int value, char* buffer, int radix)
{
    if (buffer == nullptr)
        return nullptr;
    if (radix < 2 || radix > 36) {
        buffer[0] = '\0';
        return buffer;
    }
    // Only base 10 shows a sign; other bases show the bits of the unsigned value.
    bool negative = radix == 10 && value < 0;
    // Negating in unsigned arithmetic keeps the lowest int from overflowing. In other bases the
    // value becomes unsigned int first, so -1 in base 16 gives ffffffff.
    unsigned long magnitude = negative ? 0UL - static_cast<unsigned long>(static_cast<long>(value))
                                       : static_cast<unsigned long>(static_cast<unsigned>(value));
    char digits[40];
    int count = 0;
    do {
        unsigned digit = static_cast<unsigned>(magnitude % static_cast<unsigned>(radix));
        digits[count++] = static_cast<char>(digit < 10 ? '0' + digit : 'a' + digit - 10);
        magnitude /= static_cast<unsigned>(radix);
    } while (magnitude != 0);
    char* out = buffer;
    if (negative)
        *out++ = '-';
    // The digits were made lowest first, so 120 is held as 0, 2, 1 and copied out backwards.
    while (count > 0)
        *out++ = digits[--count];
    *out = '\0';
    return buffer;
}

int stricmp(const char* a, const char* b)
{
    return strnicmp(a, b, static_cast<std::size_t>(-1));
}

int strnicmp(const char* a, const char* b, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        int difference = lower(a[i]) - lower(b[i]);
        // Strings of different length differ at the shorter one's terminator, so neither is read
        // past its end.
        if (difference != 0 || a[i] == '\0')
            return difference;
    }
    return 0;
}

char* strupr(char* text)
{
    for (char* p = text; p != nullptr && *p != '\0'; ++p)
        *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
    return text;
}

char* strlwr(char* text)
{
    for (char* p = text; p != nullptr && *p != '\0'; ++p)
        *p = static_cast<char>(lower(*p));
    return text;
}
