#pragma once

#include "platform/windows/event_source.h"
#include "platform/windows/kernel.h"
#include "platform/windows/message_box.h"
#include "platform/windows/modal_loop.h"
#include "platform/windows/surface.h"
#include "platform/windows/window.h"

#include <map>
#include <string>
#include <vector>

namespace test_support {

// A headless screen and a virtual clock for one test of a Windows program:
// the window system starts empty and is emptied again at the end. Input is
// queued at screen or client coordinates and runs when the test runs the
// queue (run_until_idle), or when a modal loop (menu, message box) waits;
// outside programs and help are only logged.
class HeadlessScreen {
public:
    HeadlessScreen();
    ~HeadlessScreen();
    HeadlessScreen(const HeadlessScreen&) = delete;
    HeadlessScreen& operator=(const HeadlessScreen&) = delete;

    // Mouse, screen coordinates; button 0 left, 1 right, 2 middle.
    void move(POINT screen);
    void press(POINT screen, int button = 0);
    void release(POINT screen, int button = 0);
    void click(POINT screen, int button = 0);
    void drag(POINT from, POINT to, int steps = 4, int button = 0);
    // The same at a window's client coordinates.
    POINT to_screen(HWND window, POINT client) const;
    void click_client(HWND window, POINT client, int button = 0);

    // Keys: a press and release of one virtual key, with held keys around it; text typed key by key.
    void key_down(UINT virtual_key);
    void key_up(UINT virtual_key);
    void key(UINT virtual_key, std::vector<UINT> held = {});
    void type(const std::string& text);

    void drop(POINT screen, const std::vector<std::string>& paths);

    // Runs the queue until nothing is queued or due; false when it never got there.
    bool run_until_idle();
    // Moves the virtual clock, then runs until idle.
    void advance(DWORD ms);

    // Pixels of a window's client area (CLR_INVALID where hidden or outside), and of the composed screen.
    COLORREF client_pixel(HWND window, int x, int y) const;
    COLORREF window_pixel(HWND window, int x, int y) const;
    COLORREF screen_pixel(int x, int y) const;
    platform::Surface screen() const;
    // A client rectangle as rows of characters: each colour of the legend by its character, others as '?'.
    std::vector<std::string> client_rows(HWND window, RECT area, const std::map<COLORREF, char>& legend) const;

    // Message boxes are drawn and run modal; nobody being there, they take these answers in order,
    // then their default button. Every box shown is in the log.
    void answer_next_box(int answer) { windows::script_message_box_answer(answer); }
    const std::vector<windows::MessageBoxRecord>& boxes() const { return windows::message_box_log(); }
    // Dialogs take these actions in order when they wait with nobody there, then OK, then Cancel.
    void answer_next_dialog(platform::DialogAnswer answer) { platform::script_dialog_answer(std::move(answer)); }

    const std::vector<platform::ExecRecord>& exec_log() const { return platform::exec_log(); }
    const std::vector<platform::HelpRecord>& help_log() const { return platform::help_log(); }
};

}  // namespace test_support
