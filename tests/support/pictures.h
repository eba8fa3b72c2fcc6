#pragma once

// Pictures written by the programs, read back for tests: a PNG file, and the
// pages of a PDF document rasterised by poppler's pdftoppm.

#include "platform/windows/surface.h"

#include <string>

namespace test_support {

// An empty surface when the file is no PNG.
platform::Surface read_png(const std::string& path);

// Page `page` (from 1) of a PDF document at `dots_per_inch`; empty when it cannot be rasterised.
platform::Surface pdf_page(const std::string& path, int page, double dots_per_inch);

}  // namespace test_support
