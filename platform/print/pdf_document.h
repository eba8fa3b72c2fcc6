#pragma once

// PDF documents of whole-page pictures: each surface fills one page of the
// given size in points, keeping its proportions when they differ from the
// page's. The file is written beside its target and renamed over it when
// complete, so it is whole or absent.

#include "platform/windows/surface.h"

#include <string>
#include <vector>

namespace platform::print {

// False when the file could not be written whole (the target is then untouched).
bool write_pdf(const std::string& path, const std::vector<Surface>& pages, double width_pt, double height_pt);

}  // namespace platform::print
