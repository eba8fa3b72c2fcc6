/*
 * One driver state is shared by the program's calls and the device side, which poll_input drives
 * as it applies steps. Moves are clamped to the current ranges, and changes to the pointer's place
 * or visibility are reported as video changes, so that the picture is made again.
 */
#include "platform/dos/mouse.h"

#include "platform/dos/input.h"
#include "platform/dos/video.h"

#include <algorithm>

namespace dos {

namespace {

struct Mouse {
    int x = 320;
    int y = 240;
    int buttons = 0;
    int counter = -1;
    int min_x = 0;
    int max_x = kScreenWidth - 1;
    int min_y = 0;
    int max_y = kScreenHeight - 1;
};

Mouse& mouse()
{
    static Mouse m;
    return m;
}

int screen_height_in_driver()
{
    return bios_video_mode() == kPlanarMode ? kScreenHeight : 200;
}

void clamp(Mouse& m)
{
    // std::clamp needs a lower bound that does not exceed the upper one, which the inner max
    // guarantees.
    m.x = std::clamp(m.x, m.min_x, std::max(m.min_x, m.max_x));
    m.y = std::clamp(m.y, m.min_y, std::max(m.min_y, m.max_y));
}

}  // namespace

int mouse_reset(int* buttons)
{
    Mouse& m = mouse();
    const int held = m.buttons;
    m = Mouse{};
    // A reset does not lift the person's finger: held buttons survive it.
    m.buttons = held;
    // With 200 lines the range becomes 0 to 199 and the pointer starts at y 100.
    m.max_y = screen_height_in_driver() - 1;
    m.y = screen_height_in_driver() / 2;
    if (buttons != nullptr)
        *buttons = 2;
    note_video_change();
    return -1;
}

void mouse_show_pointer()
{
    Mouse& m = mouse();
    // Hides add up but shows stop at 0: after two hides from 0, two shows are needed.
    if (m.counter < 0)
        ++m.counter;
    note_video_change();
}

void mouse_hide_pointer()
{
    --mouse().counter;
    note_video_change();
}

MouseState mouse_read()
{
    poll_input(Device::mouse);
    return mouse_peek();
}

void mouse_set_position(int x, int y)
{
    Mouse& m = mouse();
    m.x = x;
    m.y = y;
    clamp(m);
    note_video_change();
}

void mouse_set_horizontal_range(int min, int max)
{
    Mouse& m = mouse();
    m.min_x = std::min(min, max);
    m.max_x = std::max(min, max);
    clamp(m);
}

void mouse_set_vertical_range(int min, int max)
{
    Mouse& m = mouse();
    m.min_y = std::min(min, max);
    m.max_y = std::max(min, max);
    clamp(m);
}

MouseState mouse_peek()
{
    const Mouse& m = mouse();
    return MouseState{m.x, m.y, m.buttons};
}

bool mouse_pointer_shown()
{
    return mouse().counter >= 0;
}

void mouse_device_move(int screen_x, int screen_y)
{
    Mouse& m = mouse();
    m.x = screen_x;
    m.y = screen_y;
    // Undoes the doubling and the 40-line band of the picture: screen y 240 gives (240 - 40) / 2 =
    // 100. A point in the upper band gives a negative y, which the clamp brings back into range.
    if (bios_video_mode() != kPlanarMode)
        m.y = (screen_y - (kScreenHeight - 400) / 2) / 2;
    clamp(m);
    note_video_change();
}

void mouse_device_button(int button, bool down)
{
    const int bit = button == 1 ? kRightButton : kLeftButton;
    Mouse& m = mouse();
    m.buttons = down ? (m.buttons | bit) : (m.buttons & ~bit);
}

void reset_mouse()
{
    mouse() = Mouse{};
}

}  // namespace dos
