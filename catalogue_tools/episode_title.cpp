/*
 * Cuts episode texts into parts placed in buffers or variables of the caller. A title reads as
 * series, '#', episode, '~', rest; one overload leaves the rest inside the caller's text, and the
 * other calls it and copies that rest. Numbers are read separately, as a season and local pair or
 * as one physical number.
 */
#include "catalogue_tools/episode_title.h"

#include "source/strtool.h"
#include "source/strutil.h"

#include <algorithm>
#include <cstring>

namespace {

// The limit leaves out the terminator, so the buffer needs most + 1 bytes; longer text is cut
// without notice.
void CopyBounded(char* out, const char* from, std::size_t count, std::size_t most)
{
    count = std::min(count, most);
    std::memcpy(out, from, count);
    out[count] = '\0';
}

}  // namespace

int SplitEpisodeTitle(const char* text, char* series, char* episode, const char** rest)
{
    series[0] = '\0';
    episode[0] = '\0';
    int result = 0;
    const char* episodeStart = text;
    if (const char* hash = std::strchr(text, '#')) {
        CopyBounded(series, text, static_cast<std::size_t>(hash - text), kSeriesNameLength);
        episodeStart = hash + 1;
        result = 1;
    }
    // The search starts after the '#', so a '~' before it stays in the series name. "A#B~C" gives
    // "A", "B", rest "C" and 1.
    if (const char* tilde = std::strchr(episodeStart, '~')) {
        CopyBounded(episode, episodeStart, static_cast<std::size_t>(tilde - episodeStart), kEpisodePartLength);
        *rest = tilde + 1;
        return result;
    }
    CopyBounded(episode, episodeStart, std::strlen(episodeStart), kEpisodePartLength);
    *rest = episodeStart + std::strlen(episodeStart);
    // Without a '~' the result is 0 even when a series was found.
    return 0;
}

int SplitEpisodeTitle(const char* text, char* series, char* episode, char* restCopy, std::size_t restSize)
{
    const char* rest = nullptr;
    const int result = SplitEpisodeTitle(text, series, episode, &rest);
    // On a result of 0 the copy is left untouched.
    if (result == 1 && restSize != 0)
        CopyBounded(restCopy, rest, std::strlen(rest), restSize - 1);
    return result;
}

int SplitEpisodeNumber(const char* text, std::int16_t* localNumber, std::int16_t* physicalNumber,
                       std::int16_t* seasonNumber)
{
    *localNumber = kMissingEpisodeNumber;
    *physicalNumber = kMissingEpisodeNumber;
    *seasonNumber = kMissingEpisodeNumber;
    if (text == nullptr)
        return 0;
    std::int16_t numbers[2] = {0, 0};
    // A pair 3 and 7 gives season 3 and local 7, leaving the physical number missing.
    if (GetIntegerList(text, numbers, 2) == 2) {
        *seasonNumber = numbers[0];
        *localNumber = numbers[1];
        return 1;
    }
    int physical = 0;
    if (ExtractValue(text, &physical, nullptr) != 1)
        return 0;
    *physicalNumber = static_cast<std::int16_t>(physical);
    return 1;
}
