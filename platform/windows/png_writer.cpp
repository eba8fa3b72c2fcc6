#include "platform/windows/png_writer.h"

#include "platform/runtime/replacement_file.h"

#include <cairo.h>

#include <cstdio>

namespace platform {

namespace {

cairo_status_t write_to_file(void* closure, const unsigned char* data, unsigned int length)
{
    auto* file = static_cast<std::FILE*>(closure);
    return std::fwrite(data, 1, length, file) == length ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

}  // namespace

bool write_png(const std::string& path, const Surface& s)
{
    if (s.empty())
        return false;
    runtime::ReplacementFile file(path);
    if (file.stream() == nullptr)
        return false;
    // The surface's 0x00RRGGBB pixels are cairo's RGB24 layout: no copy is needed.
    cairo_surface_t* image =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(const_cast<Pixel*>(s.row(0))),
                                            CAIRO_FORMAT_RGB24, s.width(), s.height(), s.width() * sizeof(Pixel));
    bool written = cairo_surface_write_to_png_stream(image, write_to_file, file.stream()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(image);
    return written && file.commit();
}

}  // namespace platform
