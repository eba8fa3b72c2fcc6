/*
 * Holds the emulated adapter's state in one Video object: mode, palette, DAC and a separate buffer
 * for each kind of screen. The BIOS-style calls and write_planar change it and raise a change
 * count, which lets a reader see that a redraw is due. Code writing through the returned buffer
 * pointers has to raise the count itself.
 */
#include "platform/dos/video.h"

#include <algorithm>
#include <array>

namespace dos {

namespace {

constexpr std::array<std::uint8_t, 16> kDefaultPalette = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};

struct Video {
    int mode = kTextMode;
    std::array<std::uint8_t, 16> palette = kDefaultPalette;
    std::array<DacColour, 256> dac{};
    std::array<std::uint8_t, kScreenWidth * kScreenHeight> planar{};
    std::array<std::uint8_t, kLinearWidth * kLinearHeight> linear{};
    std::array<std::uint16_t, kTextColumns * kTextRows> text{};
    unsigned long changes = 1;
};

Video& video()
{
    static Video v;
    static const bool loaded = [] {
        // Runs once, so that reads before any mode set already find blank cells (character 20h,
        // attribute 07h) and the default colours.
        v.text.fill(0x0720);
        for (int i = 0; i < 256; ++i)
            v.dac[i] = ega_colour(i & 63);
        return true;
    }();
    (void)loaded;
    return v;
}

// The DAC a mode set loads: the 64 EGA colours, repeated over the 256 registers.
void load_default_dac(Video& v)
{
    for (int i = 0; i < 256; ++i)
        v.dac[i] = ega_colour(i & 63);
}

void clear_text(Video& v)
{
    v.text.fill(0x0720);
}

}  // namespace

DacColour ega_colour(int value)
{
    auto component = [value](int strong, int weak) {
        // The strong bit adds 42 and the weak one 21, so both give the full 63. Value 20 has bits
        // 2 and 4 set: red 42, green 21, blue 0.
        return static_cast<std::uint8_t>(((value >> strong) & 1) * 42 + ((value >> weak) & 1) * 21);
    };
    return DacColour{component(2, 5), component(1, 4), component(0, 3)};
}

void bios_set_video_mode(int mode)
{
    Video& v = video();
    // A mode other than the two graphics modes falls back to text, so bios_video_mode may report
    // another number than was asked for.
    v.mode = mode == kPlanarMode || mode == kLinearMode ? mode : kTextMode;
    v.palette = kDefaultPalette;
    load_default_dac(v);
    v.planar.fill(0);
    v.linear.fill(0);
    clear_text(v);
    note_video_change();
}

int bios_video_mode()
{
    return video().mode;
}

void bios_set_palette_register(int index, int value)
{
    video().palette[index & 15] = static_cast<std::uint8_t>(value & 63);
    note_video_change();
}

int palette_register(int index)
{
    return video().palette[index & 15];
}

void bios_set_dac_register(int index, int red, int green, int blue)
{
    video().dac[index & 255] = DacColour{static_cast<std::uint8_t>(red & 63), static_cast<std::uint8_t>(green & 63),
                                         static_cast<std::uint8_t>(blue & 63)};
    note_video_change();
}

DacColour dac_register(int index)
{
    return video().dac[index & 255];
}

void bios_sum_to_grey(int first, int count)
{
    Video& v = video();
    // A negative start is cut to 0, but the end stays first + count: first -2 with count 5 changes
    // registers 0 to 2.
    for (int i = std::max(first, 0); i < first + count && i < 256; ++i) {
        const DacColour c = v.dac[i];
        // The weights add up to 100 and the 50 rounds to nearest, so a grey keeps its value: 63
        // gives 6350 / 100 = 63.
        const int grey = (30 * c.red + 59 * c.green + 11 * c.blue + 50) / 100;
        v.dac[i] = DacColour{static_cast<std::uint8_t>(grey), static_cast<std::uint8_t>(grey),
                             static_cast<std::uint8_t>(grey)};
    }
    note_video_change();
}

std::uint8_t* linear_memory()
{
    return video().linear.data();
}

void write_planar(unsigned offset, std::uint8_t bits)
{
    // There are 80 x 480 = 38400 byte offsets; one beyond them is dropped without counting as a
    // change.
    if (offset >= kScreenWidth / 8 * kScreenHeight)
        return;
    std::uint8_t* p = video().planar.data() + offset * 8;
    // Both set and clear bits are written, so the old eight pixels are fully replaced: 0x81 lights
    // the first and the last.
    for (int b = 0; b < 8; ++b)
        p[b] = (bits & (0x80 >> b)) != 0 ? 15 : 0;
    note_video_change();
}

std::uint8_t* planar_pixels()
{
    return video().planar.data();
}

std::uint16_t* text_cells()
{
    return video().text.data();
}

unsigned long video_changes()
{
    return video().changes;
}

void note_video_change()
{
    ++video().changes;
}

void reset_video()
{
    bios_set_video_mode(kTextMode);
}

}  // namespace dos
