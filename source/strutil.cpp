/*
 * Walks C strings to cut them into items, read numbers and edit them in place or into caller
 * buffers. Reading is driven by a cursor: each extraction leaves it after the text consumed, and a
 * null cursor, not the return value, marks the end. acUsualSeparators is shared state read at each
 * call, so swapping it changes what RemoveSeparators and NextNotSpaceSeparator match; ExtractItem
 * uses the set passed to it.
 */
#include "source/strutil.h"

#include "source/erreur.h"
#include "source/strtool.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

const char acDefaultSeparators[] = " !.,:;()|-#'\"~/";
const char* acUsualSeparators = acDefaultSeparators;

// With the usual separators, "12 , 34" gives "12" and leaves the cursor on "34": the blank ends
// the item, and the comma found after the blanks is consumed with it. "a,,b" gives "a", an empty
// item, then "b".
int ExtractItem(const char* text, char* output, unsigned size, char** cursor, const char* separators)
{
    if (text == nullptr || output == nullptr || size == 0 || cursor == nullptr || separators == nullptr)
        return 0;
    const char* p = AvaleEspace(text);
    // A cursor left on the terminator after the last item is still not null; the null comes from
    // the next call, along with an empty item.
    if (*p == '\0') {
        output[0] = '\0';
        *cursor = nullptr;
        return 1;
    }
    std::size_t length = std::strcspn(p, separators);
    // The cursor advances by the full length, so the cut part is dropped: size 4 on "abcdef,g"
    // stores "abc" and the next item is "g".
    std::size_t kept = length < size - 1 ? length : size - 1;
    std::memcpy(output, p, kept);
    output[kept] = '\0';
    p = AvaleEspace(p + length);
    // strchr also finds the terminator, so the end must be tested first or the cursor would step
    // past it.
    if (*p != '\0' && std::strchr(separators, *p) != nullptr)
        p = AvaleEspace(p + 1);
    *cursor = const_cast<char*>(p);
    return 1;
}

int GetIntegerList(const char* text, std::int16_t* array, int count)
{
    if (text == nullptr)
        return ModuleStringMerge("STRUTIL", "Chaine vide", 988, Erreur);
    if (array == nullptr)
        return 0;
    char* cursor = const_cast<char*>(text);
    int stored = 0;
    while (cursor != nullptr && stored < count) {
        int value = 0;
        if (!ExtractValue(cursor, &value, &cursor))
            break;
        // Only the low 16 bits are kept: 70000 is stored as 4464.
        array[stored++] = static_cast<std::int16_t>(value);
    }
    return stored;
}

// Returns the shortened count without touching the array: {5, 0, 3, 0, 0} gives 3, the inner zero
// still counting.
int SupprimeZerosTerminaux(const std::int16_t* array, int count)
{
    if (array == nullptr)
        return 0;
    while (count > 0 && array[count - 1] == 0)
        --count;
    return count;
}

char* CutTrailingSpaces(char* text)
{
    if (text == nullptr)
        return nullptr;
    std::size_t length = std::strlen(text);
    while (length > 0 && text[length - 1] == ' ')
        text[--length] = '\0';
    return text;
}

char* CompactEspace(const char* text)
{
    if (text == nullptr)
        return nullptr;
    auto* copy = static_cast<char*>(std::malloc(std::strlen(text) + 1));
    if (copy == nullptr) {
        ErreurAllocation(369);
        return nullptr;
    }
    // Dropping leading blanks can only shorten the text, so the block sized for all of it is
    // enough. Inner and trailing blanks stay.
    std::strcpy(copy, AvaleEspace(text));
    return copy;
}

int RemoveSeparators(const char* text, char* output)
{
    if (text == nullptr || output == nullptr)
        return 0;
    // Writing never overtakes reading, so output may be text itself; otherwise it needs room for
    // the whole text and its terminator.
    for (; *text != '\0'; ++text)
        if (std::strchr(acUsualSeparators, *text) == nullptr)
            *output++ = *text;
    *output = '\0';
    return 1;
}

int IsIntelligentCharacter(char c)
{
    // Where char is signed, accented letters are negative and would fail the test for 192 and
    // above without this cast.
    unsigned code = static_cast<unsigned char>(c);
    return (code >= 32 && code <= 126) || code == 145 || code == 146 || code >= 192;
}

int IsIntelligentText(const char* text)
{
    if (text == nullptr || *text == '\0')
        return 0;
    for (; *text != '\0'; ++text)
        if (!IsIntelligentCharacter(*text))
            return 0;
    return 1;
}

// Reads the float after the first '=': "GAIN=2.5" gives 2.5. Without '=' the value is untouched.
int AcquierNumFlot(const char* text, float* value)
{
    const char* equals = text != nullptr ? std::strchr(text, '=') : nullptr;
    if (equals == nullptr)
        return 0;
    return ExtractValue(equals + 1, value, nullptr);
}

// Read as an int, then cut to 16 bits, so -1 becomes 65535. A failed read leaves *value alone,
// though the cursor may have moved to the fault.
int ExtractIntishValue(const char* text, std::uint16_t* value, char** cursor)
{
    if (value == nullptr)
        return 0;
    int read = 0;
    if (!ExtractValue(text, &read, cursor))
        return 0;
    *value = static_cast<std::uint16_t>(read);
    return 1;
}

char* strchri(const char* text, char c)
{
    if (text == nullptr)
        return nullptr;
    int wanted = std::toupper(static_cast<unsigned char>(c));
    // The loop stops before the terminator, so searching for '\0' gives null, unlike strchr.
    for (; *text != '\0'; ++text)
        if (std::toupper(static_cast<unsigned char>(*text)) == wanted)
            return const_cast<char*>(text);
    return nullptr;
}

int ChangeStringEqSiz(char* text, const char* oldPart, const char* newPart, unsigned)
{
    if (text == nullptr || oldPart == nullptr || newPart == nullptr)
        return 0;
    std::size_t length = std::strlen(oldPart);
    if (length == 0 || std::strlen(newPart) != length)
        return 0;
    // Resuming after the replaced part keeps new text from being matched again, even when newPart
    // contains oldPart.
    for (char* at = std::strstr(text, oldPart); at != nullptr; at = std::strstr(at + length, oldPart))
        std::memcpy(at, newPart, length);
    return 1;
}

int ChangeString(char* text, const char* oldPart, const char* newPart, unsigned capacity)
{
    if (text == nullptr || oldPart == nullptr || newPart == nullptr || *oldPart == '\0')
        return 0;
    if (*text == '\0')
        return 1;
    // capacity excludes the terminator, so the buffer must hold capacity + 1 characters. With 0,
    // "a-b" and "-" replaced by "--" builds "a--b", cut to "a--".
    if (capacity == 0)
        capacity = static_cast<unsigned>(std::strlen(text));
    std::string result;
    std::size_t length = std::strlen(oldPart);
    const char* from = text;
    for (const char* at = std::strstr(from, oldPart); at != nullptr; at = std::strstr(from, oldPart)) {
        result.append(from, at);
        result += newPart;
        from = at + length;
    }
    result += from;
    if (result.size() > capacity)
        result.resize(capacity);
    std::memcpy(text, result.c_str(), result.size() + 1);
    return 1;
}

char* NextNotSpaceSeparator(const char* text)
{
    if (text == nullptr)
        return nullptr;
    for (const char* p = std::strpbrk(text, acUsualSeparators); p != nullptr;
         p = std::strpbrk(p + 1, acUsualSeparators))
        if (*p != ' ')
            return const_cast<char*>(p);
    return nullptr;
}

char* ObsNextNotSpaceSeparator(const char* text)
{
    return NextNotSpaceSeparator(text);
}

char* strNcpy(char* destination, const char* source, std::size_t n)
{
    if (destination == nullptr || n == 0)
        return destination;
    std::size_t length = source != nullptr ? strnlen(source, n - 1) : 0;
    // The whole field is cleared before the copy, so source must not lie inside destination.
    std::memset(destination, 0, n);
    if (length > 0)
        std::memcpy(destination, source, length);
    return destination;
}

char* strNcat(char* destination, const char* source, std::size_t n)
{
    if (destination == nullptr || source == nullptr)
        return destination;
    std::size_t length = strnlen(destination, n);
    if (length + 1 >= n)
        return destination;
    // n is the size of the whole destination, not of the addition as in strncat: with n 8 and
    // "abcde", two characters of "xyz" fit, giving "abcdexy".
    std::size_t added = strnlen(source, n - length - 1);
    std::memcpy(destination + length, source, added);
    destination[length + added] = '\0';
    return destination;
}
