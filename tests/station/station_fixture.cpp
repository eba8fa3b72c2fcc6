/*
 * Brings the station to one known state before each test and gives tests their pictures, their
 * screen checks and their scripted operator. SetUp builds the machine, the board and the station's
 * globals in that order; TearDown gives back the machine and the real clock. The script helpers
 * work through the input pump, a callback run while the station looks for input. There is one
 * pump, so a later helper replaces an earlier one, and a test takes it off with a null pump.
 */
#include "station_fixture.h"

#include "imaging/board.h"
#include "imaging/planes.h"
#include "platform/board/board.h"
#include "platform/board/clock.h"
#include "platform/dos/bgi.h"
#include "platform/dos/drives.h"
#include "platform/dos/input.h"
#include "platform/dos/keyboard.h"
#include "platform/dos/machine.h"
#include "platform/dos/picture.h"
#include "platform/dos/video.h"
#include "station/carte.h"
#include "station/dialogues.h"
#include "station/menus.h"
#include "station/selection.h"
#include "station_services/ecran.h"
#include "station_services/interruption.h"
#include "station_services/souris.h"

#include "file_bytes.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <algorithm>

namespace station_test {

void Station::SetUp()
{
    // Long folder names with spaces above the drive's root, so that the tests also run through a
    // host path that DOS could not name.
    drive = folder.path() / "Travaux pratiques" / "station DOS";
    std::filesystem::create_directories(drive);
    dos::reset_machine();
    dos::map_drive('C', drive.string());
    board::Settings settings;
    settings.channels_answering = 0xF;
    board::reset(settings);
    board::use_virtual_clock(10 * 360000L, 1);
    const std::vector<unsigned char> camera = camera_picture(1);
    // Tests that acquire an image compare the result with camera_picture(1), so the seed here and
    // theirs must match.
    board::set_channel_plane(0, std::vector<std::uint8_t>(camera.begin(), camera.end()));
    // These are globals that outlive a test in the same process; one left out here would carry its
    // value into the next test.
    modvis = modsor = modcoul = 0;
    visnb = 1;
    parite = voiecam = nbint = camcoul = connex = 0;
    planvis = plantrav = 0;
    plan = 0;
    choix = 0;
    flag = 0;
    nquad = 0;
    testclav = 0;
    indic_visu = 1;
    Init_rep();
    nbplan = 4;
    Iniimage();
    Inicarte();
    // Comes after plan is set, since the source and destination planes are worked out from it:
    // plan 0 makes image0 the source.
    Calplans();
    for (int k = 0; k < 4; ++k)
        Eff(imaging::plane_at(k));
    // A failure here returns from SetUp, and GoogleTest then skips the test body but still runs
    // TearDown.
    ASSERT_EQ(Initialize(), 0);
    init_souris_graphique();
}

void Station::TearDown()
{
    dos::reset_machine();
    board::use_real_clock();
}

// The same seed gives the same bytes, so a test can build the picture again instead of keeping it.
// The seed also moves the disc by 5 pixels, with its centre at column 125 for seed 1 and 130 for
// seed 2.
std::vector<unsigned char> Station::camera_picture(int seed)
{
    std::vector<unsigned char> p(65536);
    unsigned state = static_cast<unsigned>(seed) * 2654435761u;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            // Unsigned arithmetic wraps round by rule, so overflow is harmless here. The noise
            // uses the upper bits, as the low bits of such a generator repeat quickly, and runs
            // from -4 to 4.
            state = state * 1103515245u + 12345u;
            const double noise = static_cast<double>((state >> 16) % 9) - 4.0;
            const double light = 40.0 + 30.0 * x / 255.0 + 10.0 * y / 255.0;
            // Distance from the disc's centre. The edge factor is 1 up to 58.5 pixels, 0.5 at 60
            // and 0 from 61.5 on.
            const double d = std::hypot(x - 120.0 - 5 * seed, y - 130.0);
            // A soft edge over three pixels, as a lens gives.
            const double disc = std::clamp((60.0 - d) / 3.0 + 0.5, 0.0, 1.0);
            p[y * 256 + x] = static_cast<unsigned char>(std::clamp(light + disc * 150.0 + noise, 0.0, 255.0));
        }
    return p;
}

void Station::write_plane(const std::string& name, const std::vector<unsigned char>& plane) const
{
    test_support::write_bytes(file(name), std::string(plane.begin(), plane.end()));
}

std::vector<std::string> Station::screen_rows(int x, int y, int w, int h)
{
    std::vector<std::string> rows;
    for (int j = y; j < y + h; ++j) {
        std::string row;
        for (int i = x; i < x + w; ++i) {
            // Reads without clipping: the rectangle must lie on the screen, and a pixel must hold
            // a colour from 0 to 15 to index the digits.
            const int c = dos::planar_pixels()[j * dos::kScreenWidth + i];
            row += c == 0 ? ' ' : "0123456789ABCDEF"[c];
        }
        rows.push_back(row);
    }
    return rows;
}

// Draws the text over its own place and compares, then puts the pixels and the drawing colour
// back, so a check leaves the screen unchanged. A character takes 8 x 8 pixels.
bool Station::shows_text(int x, int y, const char* text)
{
    const int w = 8 * static_cast<int>(std::strlen(text));
    const std::vector<std::string> seen = screen_rows(x, y, w, 8);
    std::vector<unsigned char> saved(dos::planar_pixels(),
                                     dos::planar_pixels() + dos::kScreenWidth * dos::kScreenHeight);
    Eff_fen(x, y, x + w - 1, y + 7);
    const int colour = dos::getcolor();
    // Drawn in the colour the screen shows there, so that the comparison is of shapes and colour.
    int shown = 15;
    // The last lit pixel gives the colour, so text in two colours does not match. With nothing
    // lit, white is used and visible text fails.
    for (const std::string& row : seen)
        for (char c : row)
            if (c != ' ')
                shown = c <= '9' ? c - '0' : c - 'A' + 10;
    dos::setcolor(shown);
    dos::outtextxy(x, y, text);
    const bool same = screen_rows(x, y, w, 8) == seen;
    std::memcpy(dos::planar_pixels(), saved.data(), saved.size());
    dos::setcolor(colour);
    return same;
}

void Station::type_when_waiting(const std::string& keys)
{
    // Shared, because the pump keeps using the string after this function has returned.
    auto left = std::make_shared<std::string>(keys);
    dos::set_input_pump([left](bool idle) {
        if (idle && !left->empty() && dos::keyboard_idle()) {
            dos::type_keys(left->substr(0, 1));
            left->erase(0, 1);
        }
    });
}

void Station::at_wait(const std::string& name, std::function<void()> check, const std::string& then)
{
    auto done = std::make_shared<bool>(false);
    dos::set_input_pump([done, name, check, then](bool idle) {
        // Waits until the queued script is used up, and acts once. The mark is set before the
        // check runs, so a check that itself looks for input does not start it again.
        if (*done || !idle || dos::input_queued())
            return;
        *done = true;
        keep_screen(name);
        if (check)
            check();
        dos::type_keys(then);
    });
}

void Station::keep_screen(const std::string& name)
{
    if (const char* where = std::getenv("STATION_SCREENS"))
        dos::save_screen_png(std::string(where) + "/" + name + ".png");
}

}  // namespace station_test
