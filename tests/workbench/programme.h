#pragma once

// A test of the program wqubren as a user drives it: the board answering on
// channel 0 under a virtual clock, the program's resources and its frame
// started headless in a fresh folder, commands chosen from its menu.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "headless_screen.h"
#include "platform/owl/controls.h"
#include "temp_folder.h"
#include "workbench/wqubren/perso.h"

class Programme : public ::testing::Test {
protected:
    // Starts the program with `planes` planes and the given arguments after its name.
    void start(int planes = 8, std::vector<std::string> args = {});
    void TearDown() override;

    // A menu command, as the frame receives it, then everything it queued.
    void command(UINT id);
    // Whether the menu item is greyed once the popup that holds it opens.
    bool greyed(UINT id);
    // Empties a field, types the text into it and presses Return.
    void type_into(TEdit* field, const std::string& text);
    // Keys for the next input dialog: its field emptied, the text typed, then Return; or Escape.
    void answer_input(const std::string& text);
    void cancel_next_dialog();
    // A click at a point of a window's client area, and a left drag between two of its points.
    void click(HWND window, POINT at, int button = 0);
    void drag(HWND window, POINT from, POINT to, int button = 0);
    // Any pixel of the rectangle of the window's client area that is not white (text or lines drawn there).
    bool inked(HWND window, RECT area) const;
    // The caption of the last box shown, empty when none was.
    std::string last_box() const;

    // A grey plane file whose pixel (x, y) is (x + 2y) mod 256.
    std::string grey_file(const char* name);

    test_support::TempFolder folder;
    test_support::HeadlessScreen screen;
    std::unique_ptr<TAppPerso> app;
    std::vector<std::string> arguments;
    std::vector<char*> pointers;
};
