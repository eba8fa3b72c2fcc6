/*
 * Keeps owned texts and byte tables on the malloc heap and builds messages for output routines. A
 * message lives in a temporary buffer freed as soon as the routine returns, so the routine must
 * not keep the pointer. The SizeOfOutput and Item2String overloads work in pairs: AutoStringMerge
 * allocates what the first returns and lets the second fill it, so a change to one form concerns
 * both.
 */
#include "source/string_merge.h"

#include "platform/runtime/dos_string.h"

#include <cstdio>

void SetString(char** owned, const char* text)
{
    if (owned == nullptr)
        return;
    // The held pointer must be null or come from malloc. It is freed before the copy is made, so
    // the new text must not point into the old one.
    std::free(*owned);
    *owned = nullptr;
    if (text != nullptr) {
        std::size_t size = std::strlen(text) + 1;
        *owned = static_cast<char*>(std::malloc(size));
        // When memory is short the holder stays null, the old text being gone already.
        if (*owned != nullptr)
            std::memcpy(*owned, text, size);
    }
}

std::uint16_t ModuleStringMerge(const char* module, const char* text, std::uint16_t reference, OutputRoutine output)
{
    const char* name = module != nullptr ? module : "";
    const char* body = text != nullptr ? text : "";
    // The fixed characters are 11 before the name and 3 after it; the terminator makes 15.
    std::size_t size = std::strlen(name) + std::strlen(body) + 15;
    auto* buffer = static_cast<char*>(std::malloc(size));
    if (buffer == nullptr)
        return 0;
    std::snprintf(buffer, size, "(in module %s): %s", name, body);
    std::uint16_t result = output(buffer, reference);
    std::free(buffer);
    return result;
}

std::uint16_t ReferenceMerge(const char* text, std::uint16_t reference, std::uint16_t (*output)(const char* text))
{
    const char* body = text != nullptr ? text : "";
    // The added text takes at most 14 characters, with a reference of five digits, so 32 leaves
    // room to spare.
    std::size_t size = std::strlen(body) + 32;
    auto* buffer = static_cast<char*>(std::malloc(size));
    if (buffer == nullptr)
        return 0;
    std::snprintf(buffer, size, "%s (Ref. %d).", body, reference);
    std::uint16_t result = output(buffer);
    std::free(buffer);
    return result;
}

std::size_t SizeOfOutput(const char* value)
{
    return (value != nullptr ? std::strlen(value) : 0) + 1;
}

char* Item2String(const char* value, char* buffer)
{
    std::strcpy(buffer, value != nullptr ? value : "");
    return buffer;
}

std::size_t SizeOfOutput(std::int16_t)
{
    // The longest form, "-32768", takes 7 bytes with its terminator.
    return 8;
}

char* Item2String(std::int16_t value, char* buffer)
{
    return itoa(value, buffer, 10);
}

std::size_t SizeOfOutput(unsigned long)
{
    // A 64-bit value has at most 20 digits, 21 bytes with the terminator. Item2String repeats this
    // 24 as its bound.
    return 24;
}

char* Item2String(unsigned long value, char* buffer)
{
    std::snprintf(buffer, 24, "%lu", value);
    return buffer;
}

std::uint16_t MemoTableau(const std::uint8_t* table, std::size_t count, std::uint8_t** holder)
{
    if (holder == nullptr || table == nullptr)
        return 0;
    // malloc(0) may return null, which would pass for a lack of memory, so an empty table gets one
    // byte.
    auto* copy = static_cast<std::uint8_t*>(std::malloc(count == 0 ? 1 : count));
    if (copy == nullptr)
        return 0;
    // A copy already in the holder is not freed by this routine; OublieTableau does that.
    std::memcpy(copy, table, count);
    *holder = copy;
    return 1;
}

std::uint16_t OublieTableau(std::uint8_t** holder)
{
    if (holder == nullptr || *holder == nullptr)
        return 0;
    // The holder is cleared after the free, so a second call returns 0 instead of freeing twice.
    std::free(*holder);
    *holder = nullptr;
    return 1;
}
