#include "imaging/colour_segmentation.h"

#include <algorithm>
#include <cstdint>

#include "imaging/planes.h"

namespace {

// The threshold compares unsigned, so a negative one lets no pixel through.
bool above(int s, int seuil)
{
    return s > 0 && static_cast<unsigned>(s) > static_cast<unsigned>(seuil);
}

// v x 256 / s; a component equal to the whole sum gives 256, which is held at 255.
int reduced(int v, int s)
{
    return std::min(v * 256 / s, 255);
}

void clear_pixel(int i)
{
    image1[i] = 0;
    image2[i] = 0;
    image3[i] = 0;
}

// Walks the colour planes: a pixel whose sum is not above the threshold is cleared, any other
// goes to `f` with its index, its sum and its reduced red, green and blue.
template <typename F>
void for_each_bright_pixel(int seuil, F f)
{
    for (int i = 0; i < imaging::kPlaneBytes; ++i) {
        int b = image1[i], r = image2[i], g = image3[i];
        int s = r + g + b;
        if (!above(s, seuil))
            clear_pixel(i);
        else
            f(i, s, reduced(r, s), reduced(g, s), reduced(b, s));
    }
}

}  // namespace

void Segcou(int vmin, int vmax, int rmin, int rmax, int bmin, int bmax)
{
    for (int i = 0; i < imaging::kPlaneBytes; ++i) {
        int g = image3[i], r = image2[i], b = image1[i];
        bool inside = vmin <= g && g <= vmax && rmin <= r && r <= rmax && bmin <= b && b <= bmax;
        image0[i] = inside ? 255 : 0;
    }
}

void Redui(int seuil)
{
    for_each_bright_pixel(seuil, [](int i, int, int rn, int gn, int bn) {
        image1[i] = static_cast<unsigned char>(bn);
        image2[i] = static_cast<unsigned char>(rn);
        image3[i] = static_cast<unsigned char>(gn);
    });
}

void Its(int seuil)
{
    for_each_bright_pixel(seuil, [](int i, int s, int rn, int gn, int bn) {
        int m = gn;
        if (rn < m)
            m = rn;
        if (bn < m)
            m = bn;
        int saturation = 255 - 3 * m;
        int d = 3 * saturation;
        uint16_t hue = 0;
        if (d != 0) {
            if (m == bn)
                hue = static_cast<uint16_t>(static_cast<uint16_t>((gn - bn) * 256) / d);
            else if (m == rn)
                hue = static_cast<uint16_t>(static_cast<uint16_t>((bn - rn) * 256) / d + 85);
            else
                hue = static_cast<uint16_t>(static_cast<uint16_t>((rn - gn) * 256) / d + 170);
        }
        image1[i] = static_cast<unsigned char>(s / 3);
        image2[i] = static_cast<unsigned char>(saturation);
        image3[i] = static_cast<unsigned char>(hue);
    });
}

void Seg_hiscou(int a)
{
    const auto wanted = static_cast<unsigned char>(256 - a);
    for (int i = 0; i < imaging::kPlaneBytes; ++i)
        if (image0[image3[i] * 256 + image2[i]] != wanted)
            clear_pixel(i);
}
