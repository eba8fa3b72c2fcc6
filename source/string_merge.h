#pragma once

// Owned texts, module-tagged and value-joined messages, and private copies of
// byte tables. Texts are the programs' single-byte texts; owned texts and
// table copies live on the run-time heap (malloc/free).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

// An output routine: Erreur or Trace.
using OutputRoutine = std::uint16_t (*)(const char* text, std::uint16_t reference);

// Frees the held text and holds a heap copy of `text` (null holds nothing).
void SetString(char** owned, const char* text);

// "(in module %s): %s" handed to the routine with the reference; 0 without
// calling it when memory is short.
std::uint16_t ModuleStringMerge(const char* module, const char* text, std::uint16_t reference, OutputRoutine output);

// "%s (Ref. %d)." of the text and reference handed to the routine; 0
// without calling it when memory is short.
std::uint16_t ReferenceMerge(const char* text, std::uint16_t reference, std::uint16_t (*output)(const char* text));

// Room for, and text form of, a value joined to a message.
std::size_t SizeOfOutput(const char* value);
char* Item2String(const char* value, char* buffer);
std::size_t SizeOfOutput(std::int16_t value);
char* Item2String(std::int16_t value, char* buffer);
std::size_t SizeOfOutput(unsigned long value);
char* Item2String(unsigned long value, char* buffer);

// The text and the value's text form joined with no separator, handed to the
// routine; 0 without calling it when memory is short.
template <typename Value>
std::uint16_t AutoStringMerge(const char* text, const Value& value, std::uint16_t reference, OutputRoutine output)
{
    const char* head = text != nullptr ? text : "";
    auto* item = static_cast<char*>(std::malloc(SizeOfOutput(value)));
    if (item == nullptr)
        return 0;
    Item2String(value, item);
    std::size_t length = std::strlen(head) + std::strlen(item);
    auto* joined = static_cast<char*>(std::malloc(length + 1));
    if (joined == nullptr) {
        std::free(item);
        return 0;
    }
    std::strcpy(joined, head);
    std::strcat(joined, item);
    std::uint16_t result = output(joined, reference);
    std::free(joined);
    std::free(item);
    return result;
}

// A private copy of `count` bytes in *holder; 0 when memory is short.
std::uint16_t MemoTableau(const std::uint8_t* table, std::size_t count, std::uint8_t** holder);
// Frees the copy; 0 when there was none.
std::uint16_t OublieTableau(std::uint8_t** holder);
