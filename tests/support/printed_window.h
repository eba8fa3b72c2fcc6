#pragma once

// A window printed as a person prints it, compared with what the screen shows
// of it: "&Imprimer" of its system menu, the print dialog answered with a PDF
// file (no print service is reached, so the file is the destination), the page
// rasterised and read back at the size the screen has on it.

#include "headless_screen.h"
#include "platform/windows/surface.h"

#include <string>
#include <vector>

namespace test_support {

struct PrintedWindow {
    bool printed = false;                  // the system menu offers the command and a page came
    int dark_blocks = 0;                   // blocks the screen shows partly dark, so the comparison says something
    std::vector<std::string> differences;  // the blocks where the page and the screen disagree, in words

    // The number of differing blocks and the first few, for a failure's message.
    std::string report() const;
};

// Prints `window` with the system-menu command `command` into `pdf_name` and
// compares the page with the window's client area as the screen shows it now.
// Both are read as dark and light pixels in blocks of 8 x 8 screen pixels; a
// block differs when its dark shares differ by more than a third. The page is
// sampled at the centre of each screen pixel, the screen's picture scaled to
// fit the paper from its top left corner. The child windows (the printout draws
// only the window's own painting) and the hidden pixels are left out.
PrintedWindow print_and_compare(HeadlessScreen& screen, HWND window, UINT command, const std::string& pdf_name);

}  // namespace test_support
