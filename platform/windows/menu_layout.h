#pragma once

// Where menu items are on the screen, for tests that click them.

#include "platform/windows/rect.h"

namespace platform {

// A bar item of a frame's menu, screen coordinates.
RECT menu_bar_item_rect(HWND frame, int index);
// Where the popup of a bar item opens, screen coordinates of its top-left.
POINT menu_bar_popup_origin(HWND frame, int index);
// An item of a popup menu shown with its top-left at `origin`.
RECT popup_item_rect(HMENU popup, POINT origin, int index);

}  // namespace platform
