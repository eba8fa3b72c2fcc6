#include <cstdio>
#include <vector>

#include "imaging/image_files.h"
#include "imaging/planes.h"
#include "platform/runtime/dos_file.h"
#include "platform/runtime/dos_path.h"
#include "platform/runtime/replacement_file.h"

namespace {

// The planes a raw file holds, in file order.
std::vector<unsigned char*> file_planes(unsigned char* p)
{
    if (modcoul != 0)
        return {image3, image2, image1};
    return {p};
}

}  // namespace

int WMN(const char* name, unsigned char* p)
{
    // Written beside the file and put in its place once whole: a full disk
    // leaves the earlier file as it was and no file cut short.
    runtime::ReplacementFile file(runtime::resolve_path(name));
    std::FILE* f = file.stream();
    if (f == nullptr)
        return 0;
    bool written = true;
    for (unsigned char* plane : file_planes(p)) {
        for (int half = 0; half < 2; ++half)
            written =
                written && std::fwrite(plane + half * timage_2, 1, timage_2, f) == static_cast<std::size_t>(timage_2);
    }
    // A full disk shows only at the close: that too is a failed write.
    return written && file.commit() ? 1 : 0;
}

int RMN(const char* name, unsigned char* p)
{
    std::FILE* f = dos_fopen(name, "rb");
    if (f == nullptr)
        return 0;
    // A shorter file leaves the rest of the planes as they were.
    for (unsigned char* plane : file_planes(p)) {
        for (int half = 0; half < 2; ++half)
            std::fread(plane + half * timage_2, 1, timage_2, f);
    }
    std::fclose(f);
    return 1;
}
