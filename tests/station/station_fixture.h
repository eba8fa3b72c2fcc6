#pragma once

// The station on a headless DOS machine: drive C: a fresh folder deep inside the test's temporary
// folder, the board on a virtual clock with a camera showing a camera-like picture, four planes,
// the graphics screen started. Input comes from the test's script.

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace station_test {

class Station : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A picture a camera could give: a lit disc on a darker, unevenly lit background, with noise.
    static std::vector<unsigned char> camera_picture(int seed);
    void write_plane(const std::string& name, const std::vector<unsigned char>& plane) const;
    std::string file(const std::string& name) const { return (drive / name).string(); }
    // Colour numbers of the screen in a rectangle, as rows of characters (' ' for 0, else hex digit).
    static std::vector<std::string> screen_rows(int x, int y, int w, int h);
    // The pixels `text` gives when drawn alone at (x, y) on a cleared screen, compared with the screen.
    static bool shows_text(int x, int y, const char* text);
    // Types the keys one by one, each when the station has been waiting for a while.
    static void type_when_waiting(const std::string& keys);
    // Saves the screen as a PNG when STATION_SCREENS names a folder (to look at the screens).
    static void keep_screen(const std::string& name);
    // Once the script is used up and the station waits: keeps the screen, runs `check`, then types
    // `then` (to end the wait).
    static void at_wait(const std::string& name, std::function<void()> check, const std::string& then);

    test_support::TempFolder folder;
    std::filesystem::path drive;
};

}  // namespace station_test
