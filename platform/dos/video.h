#pragma once

// The VGA as the BIOS video services and the video memory show it: the 80 x 25
// text mode, the 640 x 480 16-colour mode and the 320 x 200 256-colour mode,
// the 16 palette registers and the 256 DAC registers (6 bits per component).

#include <cstdint>

namespace dos {

constexpr int kTextMode = 0x03;
constexpr int kPlanarMode = 0x12;  // 640 x 480, 16 colours
constexpr int kLinearMode = 0x13;  // 320 x 200, 256 colours

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
constexpr int kLinearWidth = 320;
constexpr int kLinearHeight = 200;
constexpr int kTextColumns = 80;
constexpr int kTextRows = 25;

struct DacColour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

// INT 10h, AH=00h: sets a mode, clears its memory and loads the default palette and DAC.
void bios_set_video_mode(int mode);
int bios_video_mode();
// INT 10h, AX=1000h: one palette register (a 6-bit DAC index).
void bios_set_palette_register(int index, int value);
int palette_register(int index);
// INT 10h, AX=1010h: one DAC register, components 0 to 63.
void bios_set_dac_register(int index, int red, int green, int blue);
DacColour dac_register(int index);
// INT 10h, AX=101Bh: registers first .. first + count - 1 become the grey 0.30 R + 0.59 G + 0.11 B.
void bios_sum_to_grey(int first, int count);

// The 6-bit DAC colour of an EGA palette value (bits 0-2 blue, green, red at 2/3, bits 3-5 at 1/3).
DacColour ega_colour(int value);

// Video memory at segment A000h in mode 13h: 320 x 200 bytes, row by row.
std::uint8_t* linear_memory();
// Mode 12h, all four planes enabled: eight pixels at a byte offset (80 per row), leftmost in the
// top bit; a set bit gives colour 15, a clear bit colour 0.
void write_planar(unsigned offset, std::uint8_t bits);
// The 16-colour screen as one colour number (0-15) per pixel, row by row.
std::uint8_t* planar_pixels();

// Text memory at segment B800h: 80 x 25 cells, character in the low byte, attribute in the high byte.
std::uint16_t* text_cells();

// Grows whenever what the monitor shows may have changed; writers through the pointers above call
// note_video_change.
unsigned long video_changes();
void note_video_change();

void reset_video();

}  // namespace dos
