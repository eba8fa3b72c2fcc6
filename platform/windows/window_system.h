#pragma once

// The window system's own tables (internal): windows, classes, the
// top-level z-order, focus, capture and activation. Everything refers to
// windows by handle, so a destroyed window is never reached.

#include "platform/windows/handle_table.h"
#include "platform/windows/surface.h"
#include "platform/windows/window.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

struct WindowClass {
    WNDCLASS description{};
    std::string name;
    std::string menu_name;
    bool menu_by_id = false;
};

// One of a window's standard scroll bars; it shows while its style bit is set.
struct ScrollBar {
    int min = 0;
    int max = 100;
    int position = 0;
    int tracked = -1;  // the thumb's position while it is dragged, else -1
};

struct Window {
    HWND handle = nullptr;
    std::string class_name;
    WNDPROC proc = nullptr;
    UINT class_style = 0;
    HBRUSH background = nullptr;
    HCURSOR cursor = nullptr;
    HICON icon = nullptr;
    HINSTANCE instance = nullptr;
    DWORD style = 0;
    DWORD ex_style = 0;
    std::string text;
    HWND parent = nullptr;       // children only
    HWND owner = nullptr;        // top-level windows only
    std::vector<HWND> children;  // front of the z-order first
    RECT rect{};                 // screen coordinates for a top-level window, parent-client coordinates for a child
    HMENU menu = nullptr;
    UINT id = 0;
    HMENU system_menu = nullptr;
    Surface surface;  // top-level windows: the whole window, frame included
    RECT update{};    // client coordinates
    bool erase = false;
    bool frame_dirty = false;
    RECT normal_rect{};  // the restored position of a minimised or maximised window
    std::map<std::string, void*> props;
    std::vector<BYTE> extra;
    bool destroying = false;
    bool caption_active = false;
    ScrollBar horizontal;
    ScrollBar vertical;
};

struct WindowSystem {
    HandleTable<Window> windows{0x20};
    std::vector<HWND> top_level;                 // front of the z-order first
    std::map<std::string, WindowClass> classes;  // by upper-case name
    HWND focus = nullptr;
    HWND active = nullptr;
    HWND capture = nullptr;
    HCURSOR cursor = nullptr;
    POINT cursor_pos{320, 240};
    int cursor_shown = 0;
    RECT screen_damage{};
};

WindowSystem& window_system();
Window* find_window(HWND window);
bool is_top_level(const Window& w);
Window* root_of(Window* w);

// Frame geometry: the client area within the window (window coordinates) and its parts.
int frame_border(const Window& w);
bool has_caption(const Window& w);
bool has_menu_bar(const Window& w);
RECT client_area(const Window& w);
RECT caption_area(const Window& w);
RECT menu_bar_area(const Window& w);
// The standard scroll bars, right of and under the client area, and the box where they meet.
RECT vertical_bar_area(const Window& w);
RECT horizontal_bar_area(const Window& w);
RECT bars_corner(const Window& w);
int hit_test(const Window& w, POINT screen_point);
// The window's maximised place and its smallest and largest sizes as WM_GETMINMAXINFO leaves them; the largest
// is never below the smallest.
MINMAXINFO min_max_info(HWND window);
void paint_frame(Window& w);

// A scroll bar's parts along its length (0 at its top or left end), for painting and hitting.
struct ScrollBarParts {
    int length = 0;
    int arrow = 0;        // each arrow box is this long
    int thumb_start = 0;  // thumb_start == thumb_end when there is no thumb
    int thumb_end = 0;
};
ScrollBarParts scroll_bar_parts(const Window& w, bool vertical);
void paint_scroll_bars(HDC window_dc, const Window& w);
// The loop that follows the mouse after a press on a scroll bar and tells the window.
void track_scroll_bar(HWND window, int hit, POINT start);
// Follows the mouse with the capture until `step` returns false; keys go to `step` too.
void follow_mouse(HWND window, const std::function<bool(const MSG&)>& step);
// Tells a window whose frame parts changed its new client size and repaints it.
void frame_changed(HWND window);

// Positions.
RECT screen_rect(const Window& w);
POINT client_origin(const Window& w);  // screen coordinates of the client area's top-left
RECT client_screen_rect(const Window& w);
// Window coordinates within the root's surface, and the visible part (clipped by every ancestor's client area).
POINT offset_in_root(const Window& w);
RECT visible_in_root(const Window& w, bool whole_window);

// Damage and the screen.
void damage_screen(const RECT& screen_area);
void surface_resized(Window& w);

// Removes a destroyed window from focus, capture and activation.
void forget_window(HWND window);
void activate(HWND window, WPARAM how);
void set_focus_quietly(HWND window);

// Messages.
LRESULT send(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void kill_window_timers(HWND window);

// Runs the menu loop (menu_loop.cpp) for a window's menu bar, its system menu, or a popup.
void enter_menu_bar(HWND window, int start_item, bool from_keyboard, UINT mnemonic);
void enter_system_menu(HWND window);
// The system menu's standard items as the window's state allows them, as Windows set them each time the menu
// opened: Restore only for a minimised or maximised window, Move and Size not for a maximised one, Size not
// for a minimised one, Minimise and Maximise not in the state they lead to.
void enable_system_items(HWND window, HMENU menu);
int menu_bar_item_at(HWND window, POINT screen_point);
void draw_menu_bar(Window& w);

// The moving and sizing loop for a frame dragged by its caption or border.
void track_move_or_size(HWND window, int hit, POINT start);

}  // namespace platform
