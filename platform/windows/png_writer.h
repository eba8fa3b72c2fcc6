#pragma once

// Writes a surface as a PNG file (8-bit RGB), whole or not at all.

#include "platform/windows/surface.h"

#include <string>

namespace platform {

bool write_png(const std::string& path, const Surface& surface);

}  // namespace platform
