#pragma once

// What cairo needs to write a surface out, shared by the PNG and PDF writers:
// a view of the surface's pixels and the call-back that streams cairo's
// output into a file.

#include "platform/windows/surface.h"

#include <cairo.h>

namespace platform {

// An RGB24 cairo image over the surface's own pixels, with no copy: the surface must outlive it.
cairo_surface_t* cairo_picture(const Surface& surface);
// cairo's write call-back; the closure is the std::FILE* written to. A short write is cairo's write error.
cairo_status_t write_cairo_stream(void* closure, const unsigned char* data, unsigned int length);

}  // namespace platform
