/*
 * Owns small groups of texts through SetString, which both copies and frees them, and gives pairs
 * and triples the SizeOfOutput and Item2String overloads that message joining needs. A null text
 * stays null in its field and becomes empty only in the text form.
 */
#include "source/string_pairs.h"

#include "source/string_merge.h"

#include <cstring>

namespace {

const char* text_of(const char* text)
{
    return text != nullptr ? text : "";
}

}  // namespace

T2Strings::T2Strings(const char* a, const char* b)
{
    SetString(&first, a);
    SetString(&second, b);
}

T2Strings::~T2Strings()
{
    T2Strings::Free();
}

void T2Strings::Free()
{
    SetString(&first, nullptr);
    SetString(&second, nullptr);
}

T3Strings::T3Strings(const char* a, const char* b, const char* c) : T2Strings(a, b)
{
    SetString(&third, c);
}

T3Strings::~T3Strings()
{
    // Only the third text is freed here; the base destructor runs next and frees the other two.
    SetString(&third, nullptr);
}

void T3Strings::Free()
{
    T2Strings::Free();
    SetString(&third, nullptr);
}

std::size_t SizeOfOutput(const T2Strings& pair)
{
    // The 2 is the bar and the terminator: "ab" and "c" need 5 bytes for "ab|c".
    return std::strlen(text_of(pair.first)) + std::strlen(text_of(pair.second)) + 2;
}

char* Item2String(const T2Strings& pair, char* buffer)
{
    std::strcpy(buffer, text_of(pair.first));
    std::strcat(buffer, "|");
    std::strcat(buffer, text_of(pair.second));
    return buffer;
}

std::size_t SizeOfOutput(const T3Strings& triple)
{
    // The pair's size already counts a terminator, so the 1 is for the second bar.
    return SizeOfOutput(static_cast<const T2Strings&>(triple)) + std::strlen(text_of(triple.third)) + 1;
}

char* Item2String(const T3Strings& triple, char* buffer)
{
    // The cast selects the pair overload; without it this function would call itself endlessly.
    Item2String(static_cast<const T2Strings&>(triple), buffer);
    std::strcat(buffer, "|");
    std::strcat(buffer, text_of(triple.third));
    return buffer;
}

TProfileSection::TProfileSection(const char* sectionName)
{
    SetString(&name, sectionName);
}

TProfileSection::~TProfileSection()
{
    SetString(&name, nullptr);
}
