#pragma once

#include <cstdint>
#include <string>

// Whether an item was seen, with what quality and in which version.
struct has_been_seen {
    std::int16_t seen;     // 0: not seen
    char quality;          // 'A' to 'C'
    std::uint8_t version;  // version-language code 1 to 6, 0 unknown

    bool operator==(const has_been_seen&) const = default;
};

extern const has_been_seen hsbNull;

// Version-language codes.
enum version_language : std::uint8_t {
    vlUnknown = 0,
    vlOriginalNoSubtitles = 1,
    vlFrench = 2,
    vlOriginalFrenchSubtitles = 3,
    vlOtherFrenchSubtitles = 4,
    vlSpecialSilent = 5,
    vlSpecialVersion = 6,
};

// Quality letter of a text such as "B" or "Q b"; 0 and *quality unchanged when none.
int String2QualityEF(const char* text, char* quality);

// Reads "flag [quality] [version]" such as "yes B V.O.S.T.F."; 1 only when all three read.
int ExtractValue(const char* text, has_been_seen* hbs, const char** rest);
has_been_seen String2HasBeenSeen(const char* text);

// Reads a version-language text, separators and letter case ignored; 0 when unknown.
int ExtractValue_VersionLanguage(const char* text, std::uint8_t* code, const char** rest);

const char* ItemVersionLanguage2String(std::uint8_t code);  // "V.O. S.-T. F"
const char* VersionLanguage2CodeString(std::uint8_t code);  // "VOSTF", five characters

std::string Item2String(const has_been_seen& hbs);             // "yes: qB,V.F." or ""
std::string HasBeenSeen2CodeString(const has_been_seen& hbs);  // "Y-B-VF   " or nine blanks
