/*
 * Applies small kernels to square planes of kCote pixels a side and fills their borders. The two
 * float routines also work in place, through a copy made by SourceDistincte, and pass each value
 * to Normalise. The 3 x 3 one computes its border from the neighbours that exist, while the 4 x 4
 * one has it overwritten by RemplaceNBord with nearby inner values. ConvolutionLocale gives the
 * raw integer sum for a single pixel.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

#include "symbol/contour_report.h"
#include "symbol/edges.h"
#include "symbol/scaltool.h"

namespace {

// Normalised, clamped and rounded result of a float convolution.
std::uint8_t Normalise(float v, float somme)
{
    // Weights that cancel out leave no sum to divide by, so the result is centred on 128 instead:
    // -28 gives 100. With a sum of 16, 1600 also gives 100.
    float r = std::fabs(somme) > 0.01f ? v / somme : v + 128.0f;
    // Clamped before rounding, so the value fits the byte.
    r = std::clamp(r, 0.0f, 255.0f);
    return static_cast<std::uint8_t>(ArrondiEntier(r, "CONTOUR"));
}

// A copy of the source when it is also the destination, so every value is computed
// from the unchanged source.
const unsigned char* SourceDistincte(const unsigned char* source, const unsigned char* destination,
                                     std::unique_ptr<unsigned char[]>& copie)
{
    // Only equal pointers lead to a copy, so two different planes must not overlap. The caller's
    // copie owns the buffer and must outlive the pointer returned; null means the allocation
    // failed.
    if (source != destination)
        return source;
    copie.reset(new (std::nothrow) unsigned char[kCote * kCote]);
    if (!copie)
        return nullptr;
    std::copy(source, source + kCote * kCote, copie.get());
    return copie.get();
}

}  // namespace

std::int16_t ConvolutionLocale(const unsigned char* plan, int x, int y, const int k[9])
{
    // No bounds test: x and y must lie between 1 and kCote - 2.
    const unsigned char* p = plan + (y - 1) * kCote + (x - 1);
    int somme = 0;
    for (int ligne = 0; ligne < 3; ++ligne, p += kCote)
        for (int colonne = 0; colonne < 3; ++colonne)
            somme += k[ligne * 3 + colonne] * p[colonne];
    // The sum must fit 16 bits, which holds as long as the absolute weights add up to 128 or less:
    // 128 * 255 = 32640.
    return static_cast<std::int16_t>(somme);
}

int ConvolutionFlottante(const unsigned char* source, unsigned char* destination, const float k[9])
{
    if (source == nullptr || destination == nullptr)
        return ErreurContour("Erreur d'allocation.", 127);
    std::unique_ptr<unsigned char[]> copie;
    const unsigned char* s = SourceDistincte(source, destination, copie);
    if (s == nullptr)
        return ErreurContour("Erreur d'allocation.", 127);
    float somme = 0;
    for (int i = 0; i < 9; ++i)
        somme += k[i];

    // Inner pixels have all nine neighbours, so this loop needs no bounds test; the slower lambda
    // below serves the border alone.
    for (int y = 1; y < kCote - 1; ++y) {
        const unsigned char* haut = s + (y - 1) * kCote;
        const unsigned char* milieu = haut + kCote;
        const unsigned char* bas = milieu + kCote;
        unsigned char* d = destination + y * kCote;
        for (int x = 1; x < kCote - 1; ++x) {
            const float v = k[0] * haut[x - 1] + k[1] * haut[x] + k[2] * haut[x + 1] + k[3] * milieu[x - 1] +
                            k[4] * milieu[x] + k[5] * milieu[x + 1] + k[6] * bas[x - 1] + k[7] * bas[x] +
                            k[8] * bas[x + 1];
            d[x] = Normalise(v, somme);
        }
    }
    // The outer ring: a neighbour outside the plane contributes nothing.
    auto bord = [&](int x, int y) {
        float v = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int xx = x + dx;
                const int yy = y + dy;
                if (xx < 0 || xx >= kCote || yy < 0 || yy >= kCote)
                    continue;
                v += k[(dy + 1) * 3 + dx + 1] * s[yy * kCote + xx];
            }
        // The divisor stays the full kernel sum, so borders darken: nine weights of 1 on a plane
        // of 90 give 90 inside but 4 * 90 / 9 = 40 in a corner.
        destination[y * kCote + x] = Normalise(v, somme);
    };
    for (int x = 0; x < kCote; ++x) {
        bord(x, 0);
        bord(x, kCote - 1);
    }
    // The corners were done with the top and bottom rows.
    for (int y = 1; y < kCote - 1; ++y) {
        bord(0, y);
        bord(kCote - 1, y);
    }
    return 1;
}

int ConvolutionFlottanteBord(const unsigned char* source, unsigned char* destination, const float k[16])
{
    if (source == nullptr || destination == nullptr)
        return ErreurContour("Erreur d'allocation.", 127);
    std::unique_ptr<unsigned char[]> copie;
    const unsigned char* s = SourceDistincte(source, destination, copie);
    if (s == nullptr)
        return ErreurContour("Erreur d'allocation.", 127);
    float somme = 0;
    for (int i = 0; i < 16; ++i)
        somme += k[i];
    // The 4 x 4 window of (x, y) covers rows y - 2 .. y + 1 and columns x - 1 .. x + 2.
    for (int y = 2; y <= 254; ++y)
        for (int x = 1; x <= 253; ++x) {
            float v = 0;
            for (int ligne = 0; ligne < 4; ++ligne) {
                const unsigned char* p = s + (y - 2 + ligne) * kCote + (x - 1);
                for (int colonne = 0; colonne < 4; ++colonne)
                    v += k[ligne * 4 + colonne] * p[colonne];
            }
            destination[y * kCote + x] = Normalise(v, somme);
        }
    // Pixels whose window would leave the plane were not computed. Two rings are replaced on every
    // side, including computed pixels such as those of column 1.
    RemplaceNBord(destination, 2);
    return 1;
}

int RemplaceBord(unsigned char* plan)
{
    if (plan == nullptr)
        return ErreurContour("Echec dans RemplaceBord", 0);
    return RemplaceNBord(plan, 1);
}

int RemplaceNBord(unsigned char* plan, int n)
{
    if (n == 0)
        return 1;
    // 127 is the widest border: on a side of 256 it leaves the four centre pixels to copy from.
    if (n >= 128)
        return ErreurContour("Bord trop large dans RemplaceNBord", 0);
    if (plan == nullptr)
        return ErreurContour(n == 1 ? "Echec dans RemplaceBord" : "Echec dans RemplaceNBord", 0);
    // Each ring pixel takes the value of the nearest pixel inside the rings, which no
    // ring write changes, so the order of the writes does not matter.
    const int bas = n;
    const int haut = kCote - 1 - n;
    for (int y = 0; y < kCote; ++y) {
        const bool ligneDeBord = y < n || y > haut;
        const int ys = std::clamp(y, bas, haut);
        for (int x = 0; x < kCote; ++x) {
            // Between the top and bottom bands only the side columns are written, so x jumps over
            // the interior: with n = 2 and a side of 256 it takes 0, 1, 254 and 255.
            if (!ligneDeBord && x == n)
                x = haut + 1;
            if (x >= kCote)
                break;
            // Clamping both coordinates finds the nearest inner pixel: with n = 2, (0, 0) takes
            // the value of (2, 2), and (0, 100) that of (2, 100).
            plan[y * kCote + x] = plan[ys * kCote + std::clamp(x, bas, haut)];
        }
    }
    return 1;
}

int RemplaceBord(unsigned char* plan, std::uint8_t valeur)
{
    if (plan == nullptr)
        return ErreurContour("Echec dans RemplaceBord", 0);
    // This overload sets a constant, so nothing is read from the plane and its former border is
    // lost.
    std::fill(plan, plan + kCote, valeur);
    std::fill(plan + (kCote - 1) * kCote, plan + kCote * kCote, valeur);
    // Starts at 1 because the two fills already cover the corners.
    for (int y = 1; y < kCote - 1; ++y) {
        plan[y * kCote] = valeur;
        plan[y * kCote + kCote - 1] = valeur;
    }
    return 1;
}
