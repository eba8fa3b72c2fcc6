/*
 * Draws the histogram of an image and its cumulative curve in one frame. The bars use a
 * square-root scale, marked on the left, so that small counts stay visible; the curve uses a
 * linear scale, marked on the right.
 */
#include "station_services/histogramme.h"

#include "platform/dos/bgi.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kBase = 327;  // y0
constexpr int kLeft = 192;  // x0

void number_at(long value, int x, int y, int align)
{
    char text[16];
    std::snprintf(text, sizeof text, "%ld", value);
    const int width = 8 * static_cast<int>(std::strlen(text));
    // align: 0 left edge at x, 1 right edge ending at x, 2 centred on x.
    const int left = align == 0 ? x : align == 1 ? x + 1 - width : x - width / 2;
    dos::outtextxy(left, y, text);
}

}  // namespace

void Visuhist(std::uint16_t* hist, std::uint16_t* cum)
{
    dos::cleardevice();
    dos::setcolor(15);
    dos::outtextxy(192, 56, "HISTOGRAMME");
    for (int k = 0; k <= 8; ++k) {
        const long value = 8192L * k;
        // The square root turns 65536 into 256 pixels and 8192 into 90, so equal steps of the
        // count draw closer together towards the top.
        const int y = kBase - static_cast<int>(std::sqrt(static_cast<double>(value)));
        dos::line(186, y, 191, y);
        number_at(value, 179, y - 3, 1);
    }
    for (int i = 0; i < 256; ++i)
        dos::line(kLeft + i, kBase, kLeft + i, kBase - static_cast<int>(std::sqrt(static_cast<double>(hist[i]))));
    dos::setcolor(14);
    dos::outtextxy(304, 56, "HISTOGRAMME CUMULE");
    for (int k = 0; k <= 8; ++k) {
        const int y = kBase - 32 * k;
        dos::line(449, y, 454, y);
        number_at(8192L * k, 461, y - 3, 0);
    }
    // Dividing by 256 brings the 16-bit totals to 0 to 255 pixels, matching the right-hand marks
    // of 32 pixels per 8192.
    for (int i = 0; i < 256; ++i)
        dos::putpixel(kLeft + i, kBase - cum[i] / 256, 14);
    dos::setcolor(12);
    dos::rectangle(191, 71, 449, 328);
    for (int k = 0; k <= 8; ++k) {
        const int x = kLeft + 32 * k;
        dos::line(x, kBase + 1, x, kBase + 5);
        number_at(32L * k, x, kBase + 10, 2);
    }
}
