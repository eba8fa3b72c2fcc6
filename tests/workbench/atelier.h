#pragma once

// A test of the workbench's main window: eight planes with a board answering
// on channel 0 under a virtual clock, the workbench resources, and `TFen` as the
// client of a 640 x 480 frame with the "COMMANDS" menu, on a headless screen
// and in a fresh folder.

#include <gtest/gtest.h>

#include <string>

#include "headless_screen.h"
#include "platform/owl/frame_window.h"
#include "temp_folder.h"
#include "workbench/fenetre.h"

class Atelier : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Sends a command to the main window and runs until idle.
    void command(UINT id);
    // The state of a menu-bar item.
    UINT state(UINT id) const;
    // The caption of the last box shown, empty when none was.
    std::string last_box() const;

    test_support::TempFolder folder;
    test_support::HeadlessScreen screen;
    TFen* fen = nullptr;
    TFrameWindow* frame = nullptr;
};
