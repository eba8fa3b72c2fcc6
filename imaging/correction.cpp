/*
 * Divides the source by the white reference held in dst and leaves the result there, in place of
 * the reference.
 */
#include "imaging/image_files.h"
#include "imaging/planes.h"

void Correction(unsigned char* src, unsigned char* dst)
{
    src = imaging::or_source(src);
    dst = imaging::or_destin(dst);
    for (int i = 0; i < imaging::kPlaneBytes; ++i) {
        // A zero reference counts as 1 to avoid dividing by zero; source 100 over white 200 gives
        // 128.
        const unsigned white = dst[i] != 0 ? dst[i] : 1;
        const unsigned v = src[i] * 256u / white;
        dst[i] = static_cast<unsigned char>(v > 255 ? 255 : v);
    }
}
