#pragma once

// Texts that their controls cut: each text a visible control shows (a label,
// its lines one under the other, a button, a check box or radio button, a
// group box's title, each item of a combo box) measured in the control's font
// against the room the control gives it, as the class library draws them.

#include "platform/windows/rect.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace test_support {

struct CutText {
    std::string window;  // the caption of the window that holds the control, UTF-8
    std::string text;    // UTF-8
    SIZE needed{};       // the text's extent
    SIZE room{};         // what its control leaves for it
};

// The cut texts of the visible controls under a window, at any depth.
std::vector<CutText> cut_texts(HWND root);
// The same under every visible top-level window.
std::vector<CutText> cut_texts_on_screen();

// The commands a window offers beyond its buttons (its floating menu's); none for most.
using WindowCommands = std::function<std::vector<UINT>(HWND window)>;

// Every command of a frame's menus but those skipped, one after the other as if chosen, then each push button of
// the windows it opened, and the commands these windows offer: after each, the cut texts on the screen, and those
// of each modal dialog it opens, which is then cancelled. Each cut once.
std::vector<CutText> cut_texts_of_commands(HWND frame, const std::vector<UINT>& skipped,
                                           const WindowCommands& more = {});

void PrintTo(const CutText& cut, std::ostream* out);

}  // namespace test_support
