#pragma once

#include <cstddef>
#include <cstdint>

// An episode title is "series#episode part~own title" (the "~" part optional).
constexpr std::size_t kSeriesNameLength = 12;
constexpr std::size_t kEpisodePartLength = 15;

// series receives at most 12 characters, episode at most 15 (buffers of 13 and 16).
// *rest points into text at the own title (the end of the text without "~").
// 1 when both "#" and "~" were found.
int SplitEpisodeTitle(const char* text, char* series, char* episode, const char** rest);

// The same, copying the own title (at most restSize - 1 characters) when the result is 1.
int SplitEpisodeTitle(const char* text, char* series, char* episode, char* restCopy, std::size_t restSize);

constexpr std::int16_t kMissingEpisodeNumber = -32768;

// Two integers are the season and the local number; one integer the physical number.
int SplitEpisodeNumber(const char* text, std::int16_t* localNumber, std::int16_t* physicalNumber,
                       std::int16_t* seasonNumber);
