#pragma once

// A symbol program started headless inside a test: a fresh Windows directory
// holding its INI file, a simulated board, the program's arguments, and the
// program run until idle. The reader WVORN unless a fixture names another.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "headless_screen.h"
#include "reader/app_vorn.h"
#include "reader/fen_vorn.h"
#include "temp_folder.h"

namespace reader_test {

// The commands of a tool window's floating menu, at any depth; none for another window.
std::vector<UINT> CommandesFlottantes(HWND window);

class ProgrammeVorn : public ::testing::Test {
protected:
    // Writes the INI file the program will read: lines of "[section]" and "key=value".
    void ini(const std::vector<std::string>& lines);
    std::string ini_text() const;
    void start(std::vector<std::string> args = {});
    void stop();
    void TearDown() override { stop(); }

    // The program's INI file, its values at start, and its application.
    virtual std::string ini_name() const { return "wvorn.ini"; }
    virtual void initialise();
    virtual std::unique_ptr<TAppVorn> application();

    // A raw plane file whose pixel (x, y) is f(x, y).
    std::string plane_file(const std::string& name, unsigned char (*f)(int, int));
    // Sends a command to the main window as a menu would.
    void command(UINT id);
    // The text of the menu bar's item at a position, and of an item of a popup.
    static std::string item_text(HMENU menu, int position);

    test_support::TempFolder folder;
    test_support::HeadlessScreen screen;
    std::unique_ptr<TAppVorn> app;
    std::vector<std::string> arguments;
    std::vector<char*> pointers;
};

}  // namespace reader_test
