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
    int dark_blocks = 0;                   // blocks with ink on the screen, so that the comparison says something
    std::vector<std::string> differences;  // the blocks where the page and the screen disagree, in words

    // The number of differing blocks and the first few, for a failure's message.
    std::string report() const;
};

// Prints `window` with the system-menu command `command` into `pdf_name` and
// compares the page with the window's client area as the screen shows it now.
// The page is read back with a pixel for each screen pixel, the screen's
// picture fitted to the paper from its top left corner; both are compared in
// blocks of 8 x 8 pixels, whose mean luminances may differ by 24 (edges that
// the rasteriser smooths differ by half that; a line of ink moved out of a
// block, by more). The child windows (the printout draws only the window's own
// painting) and the hidden pixels are left out.
PrintedWindow print_and_compare(HeadlessScreen& screen, HWND window, UINT command, const std::string& pdf_name);

// The visible window with that caption, among all windows and their children; null when there is none.
HWND window_captioned(const std::string& caption);

}  // namespace test_support
