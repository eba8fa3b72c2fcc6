/*
 * Brings the imaging globals and the simulated board to one known state, then converts between
 * text pictures and 256 × 256 byte planes. A test calls start first, since the planes that draw
 * and fill write into are started there; at and picture then read results back.
 */
#include "imaging_fixture.h"

#include <cstring>

#include "imaging/board.h"
#include "imaging/planes.h"
#include "platform/board/clock.h"

namespace imaging_test {

bool start(int n, const board::Settings& settings)
{
    // The modes are globals that outlive a test, so they go back to fixed values before the board
    // starts.
    modcoul = 0;
    connex = 0;
    visnb = 1;
    planvis = plantrav = voiecam = parite = nbint = 0;
    board::reset(settings);
    board::use_virtual_clock(12 * 360000L, 1);
    return DemarrageCarte(n) == 1;
}

void draw(unsigned char* plane, const std::vector<std::string>& rows, int x0, int y0)
{
    std::memset(plane, 0, 65536);
    for (std::size_t y = 0; y < rows.size(); ++y) {
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            const char c = rows[y][x];
            unsigned char v = 0;
            if (c == '#')
                v = 255;
            else if (c >= '0' && c <= '9')
                v = static_cast<unsigned char>((c - '0') * 25);
            // Both coordinates wrap at 256: column 2 of a row drawn at x0 = 255 lands on x = 1.
            plane[((y0 + y) & 0xFF) * 256 + ((x0 + x) & 0xFF)] = v;
        }
    }
}

std::vector<std::string> picture(const unsigned char* plane, int x0, int y0, int w, int h, int mask)
{
    std::vector<std::string> rows;
    for (int y = y0; y < y0 + h; ++y) {
        std::string row;
        for (int x = x0; x < x0 + w; ++x) {
            const unsigned char v = plane[(y & 0xFF) * 256 + (x & 0xFF)];
            row += (mask != 0 ? (v & mask) != 0 : v == 255) ? '#' : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

void fill(unsigned char* plane, unsigned char value)
{
    std::memset(plane, value, 65536);
}

unsigned char at(const unsigned char* plane, int x, int y)
{
    return plane[(y & 0xFF) * 256 + (x & 0xFF)];
}

}  // namespace imaging_test
