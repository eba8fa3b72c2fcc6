/*
 * Encodes a surface as PNG into the stream of a replacement file for the path, and reports success
 * only if both the encoding and the commit succeed.
 */
#include "platform/windows/png_writer.h"

#include "platform/runtime/replacement_file.h"
#include "platform/windows/cairo_picture.h"

namespace platform {

bool write_png(const std::string& path, const Surface& s)
{
    if (s.empty())
        return false;
    runtime::ReplacementFile file(path);
    if (file.stream() == nullptr)
        return false;
    cairo_surface_t* image = cairo_picture(s);
    bool written = cairo_surface_write_to_png_stream(image, write_cairo_stream, file.stream()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(image);
    // A failed encoding short-circuits, so commit is not called for it.
    return written && file.commit();
}

}  // namespace platform
