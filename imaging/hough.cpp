/*
 * Houghdir lets each bright pixel vote for the lines through it, with the angle as column and the
 * distance from the origin as row; Houghinv draws the line of each cell that reaches the
 * threshold. The two share the constants 0.4158 and 106.04, which must change together.
 */
#include "imaging/hough.h"

#include <cmath>
#include <cstdint>

#include "imaging/planes.h"
#include "imaging/point_ops.h"

namespace {

int16_t rounded(double v)
{
    return static_cast<int16_t>(v < 0 ? v - 0.5 : v + 0.5);
}

}  // namespace

void Houghdir(unsigned char* src, unsigned char* dst)
{
    src = imaging::or_source(src);
    dst = imaging::or_destin(dst);
    Eff(dst);
    int16_t c[256], s[256];
    for (int j = 0; j < 256; ++j) {
        double theta = j * 0.0122718 + 0.0061359;
        c[j] = rounded(256.0 * 0.4158 * std::cos(theta));
        s[j] = rounded(256.0 * 0.4158 * std::sin(theta));
    }
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            if (src[y * 256 + x] < 128)
                continue;
            for (int j = 0; j < 256; ++j) {
                // Fixed point with 8 fraction bits; the offset puts distance 0 at row 106. For x =
                // 100, y = 0, j = 0: 10600 + 27146 = 37746, row 147.
                auto v = static_cast<uint16_t>(c[j] * x + s[j] * y + 27146);
                unsigned char& cell = dst[(v >> 8) * 256 + j];
                if (cell != 255)
                    ++cell;
            }
        }
}

void Houghinv(int seuil, unsigned char* src, unsigned char* dst)
{
    src = imaging::or_source(src);
    dst = imaging::or_destin(dst);
    Eff(dst);
    for (int i = 0; i < 256; ++i)
        for (int j = 0; j < 256; ++j) {
            if (src[i * 256 + j] < seuil)
                continue;
            float rho = (i - 106.038f) / 0.4158f;
            // The half step keeps the angle off 0 and a right angle, where the divisions below
            // would fail.
            float theta = (j + 0.5f) * 0.0122718f;
            float c = std::cos(theta), s = std::sin(theta);
            // Crossings with the left, top, right and bottom borders. The half-open ranges below
            // give each corner to one border only. Row 147, column 0 yields B = 98.5 and D = 96.9,
            // so code 5.
            float A = rho / s, B = rho / c, C = (rho - 255 * c) / s, D = (rho - 255 * s) / c;
            int code =
                8 * (0 <= A && A < 255) + 4 * (0 < B && B <= 255) + 2 * (0 < C && C <= 255) + (0 <= D && D < 255);
            // Only crossings inside the plane are converted: truncation toward zero.
            auto t = [](float v) { return static_cast<int>(v); };
            switch (code) {
            case 1:
            case 11: Droite(0, 255, 255, 255, dst, 255); break;
            case 2:
            case 7: Droite(255, 0, 255, 255, dst, 255); break;
            case 3: Droite(t(D), 255, 255, t(C), dst, 255); break;
            case 4:
            case 14: Droite(0, 0, 255, 0, dst, 255); break;
            case 5: Droite(t(B), 0, t(D), 255, dst, 255); break;
            case 6: Droite(t(B), 0, 255, t(C), dst, 255); break;
            case 8:
            case 13: Droite(0, 0, 0, 255, dst, 255); break;
            case 9: Droite(0, t(A), t(D), 255, dst, 255); break;
            case 10: Droite(0, t(A), 255, t(C), dst, 255); break;
            case 12: Droite(0, t(A), t(B), 0, dst, 255); break;
            case 15:
                // All four borders are crossed only near a diagonal; A, the height at the left
                // border, tells which one.
                if (A > 250.0f)
                    Droite(0, 255, 255, 0, dst, 255);
                else
                    Droite(0, 0, 255, 255, dst, 255);
                break;
            default: break;
            }
        }
}
