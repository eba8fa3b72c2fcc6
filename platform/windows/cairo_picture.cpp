/*
 * Gives cairo the two ends it needs: an image laid directly over a surface's pixels, and a
 * call-back that passes cairo's output bytes to a C file.
 */
#include "platform/windows/cairo_picture.h"

#include <cstdio>

namespace platform {

// The stride is the width times the pixel size, so the surface's rows must lie back to back from
// row 0.
cairo_surface_t* cairo_picture(const Surface& surface)
{
    // The surface's 0x00RRGGBB pixels are cairo's RGB24 layout.
    return cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(const_cast<Pixel*>(surface.row(0))),
                                               CAIRO_FORMAT_RGB24, surface.width(), surface.height(),
                                               surface.width() * static_cast<int>(sizeof(Pixel)));
}

cairo_status_t write_cairo_stream(void* closure, const unsigned char* data, unsigned int length)
{
    auto* file = static_cast<std::FILE*>(closure);
    return std::fwrite(data, 1, length, file) == length ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

}  // namespace platform
