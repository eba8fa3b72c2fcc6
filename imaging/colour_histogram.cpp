/*
 * Counts pairs of colour components into image0, used as a two-dimensional histogram whose cells
 * stop at 255.
 */
#include "imaging/planes.h"
#include "imaging/statistics.h"

namespace {

void count(int row, int column)
{
    unsigned char& cell = imaging::pixel(image0, column, row);
    if (cell != 255)
        ++cell;
}

}  // namespace

void Hiscou(char c)
{
    Eff(image0);
    for (int i = 0; i < imaging::kPlaneBytes; ++i) {
        const int blue = image1[i];
        const int red = image2[i];
        const int green = image3[i];
        switch (c) {
        case '0': count(green, blue); break;
        case '1': count(green, red); break;
        case '2': count(red, blue); break;
        case '3':
            // Halving fits three histograms into one plane: green 200 with blue 100 counts at row
            // 100, column 50, and red is moved up by 128.
            count(green / 2, blue / 2);
            count(green / 2, red / 2 + 128);
            count(red / 2 + 128, blue / 2);
            break;
        default: return;
        }
    }
}
