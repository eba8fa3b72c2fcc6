/*
 * Computes gradient images of a square grey plane, and the direction and zero-crossing planes that
 * contour chaining starts from. A gradient is the difference with the right-hand neighbour and
 * with the pixel above; its direction is sorted into n classes, then shifted to fill a byte.
 * Table-based classification needs InitialiseObjetsContours(n) to succeed first. The chaining
 * entry computes directions before the crossings and stops at the first failure.
 */
#include <cmath>

#include "imaging/filters.h"
#include "source/ruban.h"
#include "symbol/contour_report.h"
#include "symbol/edges.h"
#include "symbol/scaltool.h"

namespace {

// Left shift that spreads n classes over a full turn of 256 units.
int Decalage(int n)
{
    // For n = 8, 256 / 8 = 32 = 2^5, so the shift is 5 and class 7 is stored as 224.
    return ArrondiOctet(std::log(static_cast<double>(256 / n)) / std::log(2.0), "CONTOUR");
}

}  // namespace

int CalculeGradPolaire_2comp(unsigned char* source, unsigned char* module, unsigned char* direction, int n)
{
    if (source == nullptr || module == nullptr || direction == nullptr)
        return ErreurContour("Images non allouées.", 35);
    int (*classe)(int, int) = ClasseDirection;
    // Eight classes use a function that is called without preparing the tables; other counts need
    // them built first.
    if (n != 8) {
        if (!InitialiseObjetsContours(n))
            return ErreurContour("Initialisation des données de contour impossible.", 90);
        classe = FastClasseArctan;
    }
    const int s = Decalage(n);
    for (int y = 0; y < kCote; ++y)
        for (int x = 0; x < kCote; ++x) {
            const int i = y * kCote + x;
            // The last column has no right-hand neighbour and the top row none above; the missing
            // component counts as 0.
            const int gx = x == kCote - 1 ? 0 : source[i + 1] - source[i];
            const int gy = y == 0 ? 0 : source[i - kCote] - source[i];
            // Two differences of 255 give about 361, too much for a byte, hence the cap.
            const double m = std::min(std::sqrt(static_cast<double>(gx * gx + gy * gy)), 255.0);
            module[i] = static_cast<unsigned char>(ArrondiEntier(m, "CONTOUR"));
            direction[i] = static_cast<unsigned char>(classe(gx, gy) << s);
        }
    return 1;
}

int CalculeGrad_xy(unsigned char* source, unsigned char* premier, unsigned char* second)
{
    Compass('0', source, premier);
    Compass('2', source, second);
    return 1;
}

int CalculeDirectionGrad_2comp(unsigned char* source, unsigned char* direction, int n)
{
    if (source == nullptr || direction == nullptr)
        return ErreurContour("Images non allouées.", 35);
    // Needed even for n = 8, since this function classifies through FastClasseArctan in all cases.
    if (!InitialiseObjetsContours(n))
        return ErreurContour("Initialisation des données de contour impossible.", 90);
    const int s = Decalage(n);
    if (!ActiveRuban("Direction Gradient"))
        return ErreurContour("AnomalieRuban", 161);

    auto pose = [&](int i, int gx, int gy) {
        direction[i] = static_cast<unsigned char>(FastClasseArctan(gx, gy) << s);
    };
    // The top row and the last column are done apart, each with its missing component at 0, so the
    // main loop can read both neighbours without testing.
    for (int x = 0; x < kCote - 1; ++x)
        pose(x, source[x + 1] - source[x], 0);
    for (int y = 1; y < kCote; ++y) {
        const int i = y * kCote + kCote - 1;
        pose(i, 0, source[i - kCote] - source[i]);
    }
    // The top right corner has neither neighbour, so no gradient to classify.
    direction[kCote - 1] = 0;
    for (int y = 1; y < kCote; ++y) {
        if (fRuban)
            AvanceRuban(static_cast<std::uint8_t>(y * 100 / 256));
        const unsigned char* ligne = source + y * kCote;
        for (int x = 0; x < kCote - 1; ++x)
            pose(y * kCote + x, ligne[x + 1] - ligne[x], ligne[x - kCote] - ligne[x]);
    }
    if (!FermeRuban())
        return ErreurContour("AnomalieRuban", 190);
    return 1;
}

int CalculeContoursChaineurIteratif(int type, unsigned char* source, unsigned char* zc, unsigned char* direction, int n,
                                    std::uint8_t seuil)
{
    if (!CalculeDirectionGrad_2comp(source, direction, n))
        return ErreurContour("Echec au calcul des directions", 223);
    // The chaining needs crossings one pixel wide: a flat pixel beside a lobe, counted as a
    // crossing, draws a sharp edge with a parallel second line, the thinning then keeps the one
    // or the other along the edge, and the edge's chain breaks where they alternate.
    if (!CalculeZCLaplacien(source, zc, type, seuil, true))
        return ErreurContour("Echec au calcul du ZC laplacien", 225);
    return 1;
}
