/*
 * Gives window tests a headless screen and a window class whose procedure records each message
 * before anything acts on it. SetUp points the static current at the running test and registers
 * the class; frame() and child() then open windows of it. A message goes into the log, then to the
 * test's handler if one is set, and on to DefWindowProc unless the handler claims it. Tests read
 * the log back with names() and of(), and clear it themselves to leave out earlier traffic.
 */
#pragma once

#include "headless_screen.h"
#include "platform/windows/windows.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

// Windows of a class that logs every message it gets (by name, for the messages tests care about)
// and lets a test add its own handling.
struct Logged {
    HWND window;
    UINT message;
    WPARAM wParam;
    // Kept as a raw value. Where a message passes a pointer here, as WM_CREATE does, it is good
    // only while that message is being handled.
    LPARAM lParam;
};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must come before a window is created, as proc finds the test through it and creation
        // already sends messages.
        current = this;
        WNDCLASS wc{};
        wc.lpfnWndProc = &WindowTest::proc;
        wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        wc.lpszClassName = "Logged";
        // Without this style a second quick click arrives as another WM_LBUTTONDOWN, not as
        // WM_LBUTTONDBLCLK.
        wc.style = CS_DBLCLKS;
        ASSERT_TRUE(RegisterClass(&wc));
    }
    // Runs before the members are destroyed. The handler and log go before the screen, so a
    // message sent while the screen closes must find no test and fall through to DefWindowProc.
    void TearDown() override { current = nullptr; }

    // Takes edges, while CreateWindow wants a size: the default 100,50,400,300 makes a window 300
    // x 250 at (100, 50).
    HWND frame(DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT r = {100, 50, 400, 300}, HMENU menu = nullptr)
    {
        return CreateWindow("Logged", "Cadre", style, r.left, r.top, r.Width(), r.Height(), nullptr, menu, nullptr,
                            nullptr);
    }
    // The rectangle is in the parent's client coordinates. For a WS_CHILD window the menu argument
    // carries the control id, hence the cast through an integer of pointer size.
    HWND child(HWND parent, RECT r, UINT id = 7)
    {
        return CreateWindow("Logged", "", WS_CHILD | WS_VISIBLE, r.left, r.top, r.Width(), r.Height(), parent,
                            reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(id)), nullptr, nullptr);
    }

    // Messages of the log, in order, limited to those named.
    std::vector<std::string> names(const std::vector<UINT>& wanted, HWND only = nullptr) const
    {
        static const std::map<UINT, std::string> n = {{WM_CREATE, "CREATE"},
                                                      {WM_NCCREATE, "NCCREATE"},
                                                      {WM_DESTROY, "DESTROY"},
                                                      {WM_NCDESTROY, "NCDESTROY"},
                                                      {WM_SIZE, "SIZE"},
                                                      {WM_MOVE, "MOVE"},
                                                      {WM_PAINT, "PAINT"},
                                                      {WM_TIMER, "TIMER"},
                                                      {WM_USER, "USER"},
                                                      {WM_USER + 1, "USER1"},
                                                      {WM_USER + 2, "USER2"},
                                                      {WM_GETMINMAXINFO, "GETMINMAXINFO"},
                                                      {WM_SHOWWINDOW, "SHOWWINDOW"},
                                                      {WM_ACTIVATE, "ACTIVATE"},
                                                      {WM_SETFOCUS, "SETFOCUS"},
                                                      {WM_KEYDOWN, "KEYDOWN"},
                                                      {WM_KEYUP, "KEYUP"},
                                                      {WM_CHAR, "CHAR"},
                                                      {WM_SYSKEYDOWN, "SYSKEYDOWN"},
                                                      {WM_SYSKEYUP, "SYSKEYUP"},
                                                      {WM_SYSCHAR, "SYSCHAR"},
                                                      {WM_COMMAND, "COMMAND"},
                                                      {WM_INITMENU, "INITMENU"},
                                                      {WM_INITMENUPOPUP, "INITMENUPOPUP"},
                                                      {WM_MENUSELECT, "MENUSELECT"},
                                                      {WM_ENTERIDLE, "ENTERIDLE"},
                                                      {WM_LBUTTONDOWN, "LBUTTONDOWN"},
                                                      {WM_LBUTTONUP, "LBUTTONUP"},
                                                      {WM_LBUTTONDBLCLK, "LBUTTONDBLCLK"},
                                                      {WM_MOUSEMOVE, "MOUSEMOVE"},
                                                      {WM_DROPFILES, "DROPFILES"}};
        std::vector<std::string> out;
        for (const Logged& l : log) {
            // A null filter lets all windows through.
            if (only != nullptr && l.window != only)
                continue;
            // The wanted list only selects. The result keeps the log's order and its repeats, so a
            // test can name messages in one order and expect another.
            if (std::find(wanted.begin(), wanted.end(), l.message) == wanted.end())
                continue;
            auto found = n.find(l.message);
            // A message missing from the table shows up as its decimal number, so it still fails a
            // comparison visibly.
            out.push_back(found == n.end() ? std::to_string(l.message) : found->second);
        }
        return out;
    }

    // Returns copies, which stay valid when the log is cleared or grows.
    std::vector<Logged> of(UINT message) const
    {
        std::vector<Logged> out;
        for (const Logged& l : log)
            if (l.message == message)
                out.push_back(l);
        return out;
    }

    // Static because a window procedure is a plain function pointer, with no object passed in.
    static LRESULT proc(HWND w, UINT m, WPARAM wp, LPARAM lp)
    {
        WindowTest* t = current;
        if (t != nullptr) {
            // Logged before the handler runs, so a message sent from inside a handler lands after
            // the one that caused it.
            t->log.push_back(Logged{w, m, wp, lp});
            if (t->handler) {
                // The result counts only if the handler returns true; one that claims a message
                // without setting it answers 0.
                LRESULT result = 0;
                if (t->handler(w, m, wp, lp, result))
                    return result;
            }
        }
        return DefWindowProc(w, m, wp, lp);
    }

    // Declared first, so it is built before the log and handler and destroyed after them.
    test_support::HeadlessScreen screen;
    std::vector<Logged> log;
    // Returns true when it handled the message (and set the result).
    std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT&)> handler;
    static inline WindowTest* current = nullptr;
};
