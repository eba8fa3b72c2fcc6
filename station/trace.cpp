/*
 * Draws two plots on the graphics screen: Trace, a curve of 256 values with its grid and axes, and
 * Visupersp, a perspective relief of the source plane with hidden parts left out. Trace draws over
 * what is there, so its caller must clear the screen if needed; Visupersp clears it first.
 */
#include "imaging/planes.h"
#include "platform/dos/bgi.h"
#include "station/mesures.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr double kParNiveau = 1.372549;  // 350 pixels for 255 grey levels

int largeur(const char* texte)
{
    return 8 * static_cast<int>(std::strlen(texte));
}

}  // namespace

void Trace(const unsigned char* valeurs, const char* titre, const char* nom_x, const char* nom_y)
{
    for (int i = 1; i <= 25; ++i) {
        // Grid line i stands at 10 * i - 1 on both axes: i = 1 is value 9, at row 447 and column
        // 70 + 2 * 9 = 88.
        const int a = static_cast<int>(460 - (10 * i - 1) * kParNiveau);
        const int b = 20 * i + 68;
        dos::setcolor(dos::WHITE);
        dos::line(68, a, 72, a);
        dos::line(b, 458, b, 462);
        dos::setcolor(dos::LIGHTBLUE);
        dos::setlinestyle(dos::DOTTED_LINE, 0, dos::NORM_WIDTH);
        dos::line(72, a, 580, a);
        dos::line(b, static_cast<int>(460 - 255 * kParNiveau), b, 458);
        // Back to solid, or the ticks of the next turn and the axes would be dotted.
        dos::setlinestyle(dos::SOLID_LINE, 0, dos::NORM_WIDTH);
    }
    dos::setcolor(dos::WHITE);
    dos::line(65, 110, 75, 110);
    dos::line(580, 455, 580, 465);
    dos::line(70, 50, 70, 460);
    dos::line(70, 460, 610, 460);
    dos::outtextxy(30, 105, "255");
    dos::outtextxy(70, 468, "0");
    dos::outtextxy(570, 468, "255");
    dos::outtextxy(67, 50, "^");
    dos::outtextxy(608, 457, ">");
    // 255 segments join 256 points, the last one reading valeurs[255]. Value 0 lies on row 460 and
    // 255 on row 110.
    for (int i = 0; i < 255; ++i)
        dos::line(70 + 2 * i, static_cast<int>(460 - valeurs[i] * kParNiveau), 72 + 2 * i,
                  static_cast<int>(460 - valeurs[i + 1] * kParNiveau));
    dos::outtextxy(180, 40, titre);
    dos::rectangle(170, 30, largeur(titre) + 190, 55);
    dos::outtextxy(40, 30, nom_y);
    dos::line(40, 42, largeur(nom_y) + 40, 42);
    dos::outtextxy(590, 440, nom_x);
    dos::line(590, 452, largeur(nom_x) + 590, 452);
}

void Visupersp(int pas_x, int pas_y, int mode)
{
    constexpr int kX = 120, kY = 50;
    dos::cleardevice();
    dos::setcolor(dos::WHITE);
    // For each screen column, the lowest and the highest point drawn so far (screen y grows down).
    int plus_bas[512], plus_haut[512];
    // v runs from 0 to 255, so these starting bounds make the first point of each column visible.
    // u runs from 1 to 383, inside the arrays.
    std::fill(plus_bas, plus_bas + 512, -1);
    std::fill(plus_haut, plus_haut + 512, 256);
    // A step of 0 or less would keep the loops below from ending.
    pas_x = std::max(pas_x, 1);
    pas_y = std::max(pas_y, 1);
    // Rows go from front to back, so what is already drawn hides what lies behind it.
    for (int e = 255; e >= 0; e -= pas_y) {
        bool precedent = false;
        int pu = 0, pv = 0;
        for (int f = 255; f >= 0; f -= pas_x) {
            const int g = source[e * 256 + f];
            const int u = f - e / 2 + 128;
            // A brighter point rises by half its grey level: with e = 255, grey 0 falls on row 255
            // and grey 255 on row 128.
            const int v = (e - g + 256) / 2;
            // Visible only outside the band already covered in this column; this must be tested
            // before the bounds are widened.
            const bool visible = v > plus_bas[u] || v < plus_haut[u];
            plus_bas[u] = std::max(plus_bas[u], v);
            plus_haut[u] = std::min(plus_haut[u], v);
            if (visible) {
                // A line needs two visible neighbours in the same row; otherwise a single dot is
                // drawn.
                if (mode == 1 && precedent)
                    dos::line(kX + pu, kY + pv, kX + u, kY + v);
                else
                    dos::putpixel(kX + u, kY + v, dos::WHITE);
            }
            precedent = visible;
            pu = u;
            pv = v;
        }
    }
    // The base (level 0) and the top (level 255) along the plane's borders.
    auto bord = [&](int e, int f) {
        // Same projection as the relief, with grey 0 for the base and 255 for the top.
        const int u = f - e / 2 + 128;
        dos::putpixel(kX + u, kY + (e + 256) / 2, dos::LIGHTGREEN);
        dos::putpixel(kX + u, kY + (e - 255 + 256) / 2, dos::LIGHTGREEN);
    };
    for (int i = 0; i < 256; ++i) {
        bord(0, i);
        bord(255, i);
        bord(i, 0);
        bord(i, 255);
    }
    dos::setcolor(dos::WHITE);
    dos::outtextxy(514, 178, "X");
    dos::outtextxy(110, 306, "Y");
    dos::outtextxy(248, 40, "Z");
}
