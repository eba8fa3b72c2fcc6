/*
 * Draws each kind of measurement at fixed pixel positions, from planes of 256 x 256 bytes
 * addressed as y * 256 + x. Graphs give one pixel to each of 256 abscissas and subtract heights
 * from a baseline, since y grows downwards. PositionMesure undoes the same offsets to turn a mouse
 * point back into a coordinate, so a change of layout in a drawing function must be repeated
 * there.
 */
#include "workbench/util_dessin.h"

#include <cmath>
#include <string>

#include "imaging/statistics.h"
#include "workbench/nombres.h"

namespace {

void Texte(TDC& dc, int x, int y, const std::string& text)
{
    dc.TextOut(x, y, text.c_str());
}

void Segment(TDC& dc, int x0, int y0, int x1, int y1)
{
    dc.MoveTo(x0, y0);
    dc.LineTo(x1, y1);
}

// Extremes, mean and standard deviation of the 256 values measured.
void BlocStatistiques(TDC& dc, const unsigned char* valeurs)
{
    int minimum = 0, maximum = 0;
    Min_max(valeurs, &minimum, &maximum, 256);
    Texte(dc, 10, 286, "Minimum = " + std::to_string(minimum));
    Texte(dc, 10, 306, "Maximum = " + std::to_string(maximum));
    Texte(dc, 150, 286, "Moyenne = " + TexteReel(Moyenne_courbe(valeurs, 256)));
    Texte(dc, 150, 306, "Ecart type = " + TexteReel(std::sqrt(Variance_courbe(valeurs, 256))));
}

}  // namespace

void DessineValeurs(TDC& dc, const unsigned char* plane, int x0, int y0)
{
    Segment(dc, 0, 27, 590, 27);
    Segment(dc, 30, 0, 30, 283);
    unsigned char valeurs[256] = {};
    for (int r = 0; r < 16; ++r) {
        const int y = y0 + r;
        for (int c = 0; c < 16; ++c) {
            const int x = x0 + c;
            // Cells past the plane's edge stay blank.
            if (x < 0 || x > 255 || y < 0 || y > 255)
                continue;
            const unsigned char v = plane[y * 256 + x];
            valeurs[r * 16 + c] = v;
            Texte(dc, 35 * (c + 1), 16 * (r + 2), std::to_string(v));
        }
        // The grid is square, so one index heads both a column and a row; headings are written
        // even where the cells fall outside the plane.
        Texte(dc, 35 * (r + 1), 0, std::to_string(x0 + r));
        Texte(dc, 0, 32 + 16 * r, std::to_string(y0 + r));
    }
    // 240 is the last start at which 16 values fit (240 + 15 = 255). Beyond it, cells left at zero
    // would distort the statistics.
    if (x0 >= 0 && y0 >= 0 && x0 <= 240 && y0 <= 240)
        BlocStatistiques(dc, valeurs);
}

void DessineProfil(TDC& dc, const unsigned char* plane, bool ligne, int index)
{
    unsigned char valeurs[256];
    // A row is read in steps of 1, a column in steps of 256; the index must already lie within 0
    // to 255.
    for (int i = 0; i < 256; ++i)
        valeurs[i] = ligne ? plane[index * 256 + i] : plane[i * 256 + index];
    dc.Rectangle(9, 4, 267, 263);
    for (int k = 0; k <= 8; ++k) {
        const std::string label = std::to_string(32 * k);
        const int length = static_cast<int>(label.size());
        Segment(dc, 10 + 32 * k, 262, 10 + 32 * k, 267);
        // Labels are centred by counting 4 pixels per character: "128" belongs to the tick at x =
        // 138 and starts at 138 - 12 = 126.
        Texte(dc, 10 + 32 * k - 4 * length, 271, label);
        Segment(dc, 267, 261 - 32 * k, 273, 261 - 32 * k);
        Texte(dc, 279, 258 - 32 * k, label);
    }
    // Grey 0 lies at y = 261 and grey 255 at y = 6, both inside the frame.
    dc.MoveTo(10, 261 - valeurs[0]);
    for (int i = 0; i < 256; ++i)
        dc.LineTo(10 + i, 261 - valeurs[i]);
    BlocStatistiques(dc, valeurs);
}

void DessinePerspective(TDC& dc, const unsigned char* plane)
{
    // For each screen column, the lowest and highest points drawn so far. Projected heights run
    // from 0 to 255, so the starting values -1 and 256 make the first point of any column visible;
    // projected columns run from 1 to 383 and fit the arrays.
    int plusBas[512], plusHaut[512];
    for (int i = 0; i < 512; ++i) {
        plusBas[i] = -1;
        plusHaut[i] = 256;
    }
    // Rows must go from front to back: a point is shown only when it passes above or below what
    // nearer rows have drawn in its column.
    for (int y = 255; y >= 0; --y) {
        int xPrec = 0, yPrec = 0;
        bool cache = true;
        for (int x = 255; x >= 0; --x) {
            const int v = plane[y * 256 + x];
            // Each two rows further back shift the drawing one pixel right and one up, and grey is
            // halved into height: at x = 255, y = 255, grey 0 lands on (256, 255) and grey 255 on
            // (256, 128).
            const int sx = x + 128 - (y >> 1), sy = (y - v + 256) >> 1;
            if (x == 255) {
                xPrec = sx;
                yPrec = sy;
                cache = true;
            }
            bool visible = false;
            if (sy > plusBas[sx]) {
                plusBas[sx] = sy;
                visible = true;
            }
            if (sy < plusHaut[sx]) {
                plusHaut[sx] = sy;
                visible = true;
            }
            if (visible) {
                // After a hidden point the line restarts at the current one; otherwise a stroke
                // would cross the hidden part.
                if (cache) {
                    xPrec = sx;
                    yPrec = sy;
                }
                dc.MoveTo(xPrec, yPrec);
                dc.LineTo(sx, sy);
                // LineTo leaves out its end point, so this extra step is what paints the pixel at
                // sx.
                dc.LineTo(sx + 1, sy);
            }
            cache = !visible;
            xPrec = sx;
            yPrec = sy;
        }
    }
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            // Only the border of the plane is kept. It is plotted at the height of grey 0 in blue
            // and of grey 255 in green, which frames the relief.
            if (x != 0 && x != 255 && y != 0 && y != 255)
                continue;
            const int sx = x + 128 - (y >> 1);
            dc.SetPixel(sx, (y + 256) >> 1, TColor::LtBlue);
            dc.SetPixel(sx, (y + 1) >> 1, TColor::LtGreen);
        }
    }
    Texte(dc, 394, 128, "X");
    Texte(dc, 0, 266, "Y");
    Texte(dc, 100, 0, "Z");
}

void DessineStatistiques(TDC& dc)
{
    Texte(dc, 1, 0, "MOYENNE    : ");
    Texte(dc, 1, 15, "ECART TYPE : ");
    Texte(dc, 1, 30, "ENTROPIE   : ");
    Texte(dc, 1, 45, "MINIMUM    : ");
    Texte(dc, 1, 60, "MAXIMUM    : ");
    Texte(dc, 120, 0, TexteReel(moy_image));
    Texte(dc, 120, 15, TexteReel(ec_type_image));
    Texte(dc, 120, 30, TexteReel(entropie_image));
    Texte(dc, 120, 45, std::to_string(min_image));
    Texte(dc, 120, 60, std::to_string(max_image));
}

void DessineCovariance(TDC& dc, const float (*matrice)[8])
{
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            Texte(dc, 80 * c + 1, 20 * r, TexteReel(matrice[r][c]));
}

void DessineHistogramme(TDC& dc, const std::uint16_t* hist, const std::uint16_t* cumul)
{
    dc.Rectangle(49, 44, 307, 301);
    Texte(dc, 50, 24, "HISTOGRAMME");
    dc.SetTextColor(TColor::LtBlue);
    Texte(dc, 162, 24, "HISTOGRAMME CUMULE");
    dc.SetTextColor(TColor::Black);
    for (int k = 0; k <= 8; ++k) {
        const std::string label = std::to_string(32 * k);
        Segment(dc, 50 + 32 * k, 301, 50 + 32 * k, 306);
        Texte(dc, 50 + 32 * k - 4 * static_cast<int>(label.size()), 310, label);
        const std::string huitiemes = std::to_string(k) + "/8";
        // The left scale marks eighths of the 65536 pixels after a square root: 2/8 is 16384
        // pixels, whose root 128 puts the tick at y = 172, and 8/8 reaches y = 44.
        const int y = 300 - static_cast<int>(std::floor(std::sqrt(8192.0 * k)));
        Segment(dc, 44, y, 50, y);
        Texte(dc, 37 - 8 * static_cast<int>(huitiemes.size()), y - 3, huitiemes);
    }
    dc.SetTextColor(TColor::LtBlue);
    for (int k = 0; k <= 8; ++k) {
        const int y = 300 - 32 * k;
        Segment(dc, 307, y, 313, y);
        Texte(dc, 319, y - 3, std::to_string(k) + "/8");
    }
    dc.SetTextColor(TColor::Black);
    for (int i = 0; i < 256; ++i) {
        const int h = static_cast<int>(std::floor(std::sqrt(static_cast<double>(hist[i]))));
        dc.MoveTo(50 + i, 300);
        dc.LineTo(50 + i, 300 - h);
        // The last step paints the top pixel of the bar, so even an empty class leaves a dot on
        // the baseline.
        dc.LineTo(51 + i, 300 - h);
    }
    for (int i = 0; i < 256; ++i)
        dc.SetPixel(50 + i, 300 - (cumul[i] >> 8), TColor::LtBlue);
}

TPoint PositionMesure(int kind, TPoint p, int posx, int posy)
{
    switch (kind) {
    case 1: {
        // Cells are 35 x 16 and start at (35, 32): with posx = 10 and posy = 20, the point (105,
        // 64) gives (12, 22). Headings can yield a position before the start, hence the floor at
        // zero.
        const int x = posx + (p.x - 35) / 35, y = posy + (p.y - 32) / 16;
        return {x < 0 ? 0 : x, y < 0 ? 0 : y};
    }
    case 2:
    case 3: return {p.x - 10, 261 - p.y};
    case 7: return {p.x - 50, 300 - p.y};
    default: return p;
    }
}
