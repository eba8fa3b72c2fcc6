#pragma once

#include "platform/windows/windows.h"

// A small program on the window system: a frame with a menu, a child
// window and a popup tool window; clicks mark the child, keys are echoed,
// a timer counts, and "&Boîte" shows a message box. Used by the display
// tests and by the window_demo program.
namespace demo {

constexpr UINT command_box = 100;
constexpr UINT command_quit = 101;
constexpr UINT timer_id = 12345;

struct Scene {
    HWND frame = nullptr;
    HWND child = nullptr;
    HWND popup = nullptr;
    int ticks = 0;
    int clicks = 0;
    std::string typed;
    int last_box_answer = 0;
};

// Creates the windows; the scene must outlive them.
bool open(Scene& scene);
Scene* current();

}  // namespace demo
