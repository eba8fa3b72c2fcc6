// A fresh start of the whole window system, for tests.

#include "platform/windows/event_source.h"
#include "platform/windows/kernel.h"
#include "platform/windows/resources.h"
#include "platform/windows/window_system.h"

namespace platform {

void reset_window_system()
{
    auto& ws = window_system();
    // Each round destroys the windows left; a window procedure that refuses to die cannot loop this forever.
    for (int round = 0; round < 100 && !ws.top_level.empty(); ++round) {
        std::vector<HWND> tops = ws.top_level;
        for (HWND top : tops)
            DestroyWindow(top);
    }
    ws.windows.clear();
    ws.top_level.clear();
    ws.classes.clear();
    ws.focus = ws.active = ws.capture = nullptr;
    ws.cursor = nullptr;
    ws.cursor_pos = POINT{320, 240};
    reset_queue();
    reset_input();
    reset_menus();
    reset_resources();
    reset_kernel_logs();
    InvalidateRect(nullptr, nullptr, TRUE);
    damage_screen(RECT{0, 0, 0x7FFF, 0x7FFF});
}

}  // namespace platform
