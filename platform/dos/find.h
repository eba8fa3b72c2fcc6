#pragma once

// Directory searches as the run-time gives them: findfirst and findnext over a
// pattern with wildcards, one entry per call into a `ffblk`. Only 8.3 names
// are found, in upper case, "." and ".." first in a subdirectory, then in
// name order. Directories come only when asked for, with exactly the
// directory attribute; files carry the archive bit, and the read-only bit
// when their owner may not write them.

#include <cstdint>

namespace dos {

constexpr int FA_RDONLY = 0x01;
constexpr int FA_HIDDEN = 0x02;
constexpr int FA_SYSTEM = 0x04;
constexpr int FA_LABEL = 0x08;
constexpr int FA_DIREC = 0x10;
constexpr int FA_ARCH = 0x20;

struct ffblk {
    char ff_reserved[21] = {};  // the search in progress
    char ff_attrib = 0;
    std::uint16_t ff_ftime = 0;
    std::uint16_t ff_fdate = 0;
    long ff_fsize = 0;
    char ff_name[13] = {};
};

// 0 with the first match in `found`, -1 when nothing matches.
int findfirst(const char* pattern, ffblk* found, int attributes);
// 0 with the next match, -1 at the end of the search.
int findnext(ffblk* found);

}  // namespace dos
