/*
 * Small character tests and date comparisons. The separator functions read acUsualSeparators at
 * each call, so their answers change while another routine, such as the clock reader in dates.cpp,
 * has replaced that set.
 */
#include "source/console_tools.h"

#include "source/strutil.h"

#include <cstring>

int IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

int IsNumericInt(char c)
{
    return IsDigit(c) || c == '+' || c == '-';
}

int IsNumericFloat(char c)
{
    return IsNumericInt(c) || c == '.';
}

int IsSeparator(char c)
{
    return c == '\0' || std::strchr(acUsualSeparators, c) != nullptr;
}

int IsVoyel(char c)
{
    return c == '\0' || std::strchr("aeiouyAEIOUY", c) != nullptr;
}

int OrdreFinDeLigneWrapping(unsigned a, unsigned b)
{
    return b < a;
}

char* NextSeparator(const char* text)
{
    // Null when no separator follows: unlike IsSeparator, the search does not count the
    // terminating zero as one.
    return text != nullptr ? const_cast<char*>(std::strpbrk(text, acUsualSeparators)) : nullptr;
}

int ExtractValue(const char* text, std::uint16_t* value, char** rest)
{
    return ExtractIntishValue(text, value, rest);
}

bool operator==(const struct date& a, const struct date& b)
{
    return a.da_year == b.da_year && a.da_day == b.da_day && a.da_mon == b.da_mon;
}

bool operator!=(const struct date& a, const struct date& b)
{
    return !(a == b);
}
