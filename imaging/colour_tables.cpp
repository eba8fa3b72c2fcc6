/*
 * Builds three 256-entry colour tables and applies them to a grey image. Callut first makes the
 * tables plain grey, then lays a colour scale over the range between two thresholds. Pseudo reads
 * whatever Callut last left there and writes the red, green and blue planes from source.
 */
#include <algorithm>

#include "imaging/grey_tables.h"
#include "imaging/planes.h"

std::uint16_t lutr[256];
std::uint16_t lutv[256];
std::uint16_t lutb[256];

namespace {

struct Colour {
    int green = 0;
    int red = 0;
    int blue = 0;
};

// Scale '1': green rises; red and blue follow five linear segments of 51 levels.
Colour rainbow(int i)
{
    struct Segment {
        int red0, red_span, blue0, blue_span;
    };
    static const Segment segments[5] = {
        {8, 136, 66, -22}, {144, 36, 44, 120}, {180, -160, 164, 80}, {20, 64, 244, -192}, {84, 171, 52, -32},
    };
    // Level 255 would give segment 5; held at 4, it has t = 51 and lands on that segment's end,
    // red 255 and blue 20.
    const int k = std::min(i / 51, 4);
    const Segment& s = segments[k];
    const int t = i - 51 * k;
    return Colour{i, s.red0 + s.red_span * t / 51, s.blue0 + s.blue_span * t / 51};
}

Colour scale(char c, int i)
{
    const int up = 2 * i;          // rising half
    const int down = 254 - 2 * i;  // falling half
    const int up2 = 2 * (i - 128);
    const int down2 = 254 - 2 * (i - 128);
    switch (c) {
    case '1': return rainbow(i);
    case '2': return i < 128 ? Colour{up, 0, down} : Colour{down2, up2, 0};
    case '3': return i < 128 ? Colour{0, up, down} : Colour{up2, down2, 0};
    case '4': return i < 128 ? Colour{0, down, up} : Colour{up2, 0, down2};
    default: return Colour{i, i, i};
    }
}

void set_entry(int g, const Colour& colour)
{
    // The level goes in the high byte, which Pseudo takes back with a shift by 8.
    lutv[g] = static_cast<std::uint16_t>(colour.green * 256);
    lutr[g] = static_cast<std::uint16_t>(colour.red * 256);
    lutb[g] = static_cast<std::uint16_t>(colour.blue * 256);
}

}  // namespace

void Callut(char c, int seuinf, int seusup)
{
    for (int g = 0; g < 256; ++g)
        set_entry(g, Colour{g, g, g});
    if (c < '1' || c > '4')
        return;
    // Thresholds outside the grey range would index past the tables.
    seuinf = std::clamp(seuinf, 0, 255);
    seusup = std::clamp(seusup, 0, 255);
    // Handled apart because the stretch below would divide by zero.
    if (seuinf == seusup) {
        set_entry(seuinf, scale(c, 0));
        return;
    }
    // Stretches the range over 0..255: between 50 and 100, grey 75 takes scale position 127.
    // Reversed thresholds skip the loop and leave the tables grey.
    for (int g = seuinf; g <= seusup; ++g)
        set_entry(g, scale(c, static_cast<int>(static_cast<unsigned>(g - seuinf) * 255u /
                                               static_cast<unsigned>(seusup - seuinf))));
}

void Pseudo()
{
    Echelle(source);
    for (int i = 0; i < imaging::kPlaneBytes; ++i) {
        const unsigned char v = source[i];
        image2[i] = static_cast<unsigned char>(lutr[v] >> 8);
        image3[i] = static_cast<unsigned char>(lutv[v] >> 8);
        image1[i] = static_cast<unsigned char>(lutb[v] >> 8);
    }
}
