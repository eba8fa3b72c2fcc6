/*
 * Draws 256-wide planes straight into video memory. One routine switches to a linear grey mode and
 * back around a wait, the other packs thresholded pixels into bytes for the screen already in use.
 */
#include "station_services/vga.h"

#include "platform/dos/bgi.h"
#include "platform/dos/video.h"
#include "station_services/souris.h"

void Affimvga(unsigned char* p)
{
    dos::bios_set_video_mode(dos::kLinearMode);
    // Only 64 entries are loaded, hence the division by 4 below: 255 becomes 63.
    for (int i = 0; i < 64; ++i)
        dos::bios_set_dac_register(i, i, i, i);
    dos::bios_sum_to_grey(0, 256);
    std::uint8_t* screen = dos::linear_memory();
    for (int r = 0; r < dos::kLinearHeight; ++r)
        for (int c = 32; c < 288; ++c)
            screen[r * dos::kLinearWidth + c] = static_cast<std::uint8_t>(p[r * 256 + c - 32] / 4);
    dos::note_video_change();
    Att_sour_clav();
    dos::setgraphmode(dos::getgraphmode());
}

void Affbinvga(const unsigned char* p, int x, int y, int type)
{
    // f is the sampling step: type 2 gives 4, so 64 rows of 8 bytes.
    const int f = type == 1 ? 2 : type == 2 ? 4 : 1;
    const int shown = 256 / f;
    for (int i = 0; i < shown; ++i) {
        const unsigned char* row = p + i * f * 256;
        for (int k = 0; k < shown / 8; ++k) {
            std::uint8_t bits = 0;
            for (int b = 0; b < 8; ++b)
                if (row[(k * 8 + b) * f] >= 128)
                    bits |= static_cast<std::uint8_t>(0x80 >> b);
            // x / 8 drops any remainder, so a picture can start on byte limits only.
            dos::write_planar(static_cast<unsigned>((y + i) * 80 + x / 8 + k), bits);
        }
    }
}
