#include <algorithm>
#include <array>

#include "imaging/filters.h"
#include "imaging/image_files.h"
#include "symbol/contour_report.h"
#include "symbol/edges.h"

std::int16_t fHardCopy = 0;
char szHardCopyFile[80] = "hardcopy.img";

namespace {

// Strength of the zero crossing between p and its neighbour q, or 0. `autre` is the value on
// p's other side, or -1 where there is none; it matters only for a p of exactly 128 when
// `zeroEntreSignes` asks for it.
int Force(int p, int q, std::uint8_t seuil, bool pointZeroCompte, bool zeroEntreSignes = false, int autre = -1)
{
    const int bas = std::min(p, q);
    const int haut = std::max(p, q);
    // Most neighbours differ by no more than the threshold: nothing else to look at.
    if (haut - bas <= seuil)
        return 0;
    // A zero exactly on p is the crossing itself; beside a flat 128 it is only the foot of a
    // lobe, and counting it too draws a sharp step as a line two pixels wide.
    const bool zero = p == 128 && (!zeroEntreSignes || (autre >= 0 && (autre - 128) * (q - 128) < 0));
    const bool traverse = (bas < 128 && haut >= 129) || (pointZeroCompte && zero);
    return traverse ? haut - bas : 0;
}

}  // namespace

int CalculeLaplacien(int type, unsigned char* source, unsigned char* destination)
{
    switch (type) {
    case 2: {
        static const float k[16] = {0, 1, 1, 0, 1, -2, -2, 1, 1, -2, -2, 1, 0, 1, 1, 0};
        return ConvolutionFlottanteBord(source, destination, k);
    }
    case 4: return Contour('3', source, destination) ? 1 : 0;
    case 8: {
        static const float k[9] = {0.70710677f, 1, 0.70710677f, 1, -6.8284273f, 1, 0.70710677f, 1, 0.70710677f};
        return ConvolutionFlottante(source, destination, k);
    }
    default: return 0;
    }
}

int CalculeZCLaplacien(unsigned char* source, unsigned char* destination, int type, std::uint8_t seuil,
                       bool zeroEntreSignes)
{
    if (source == nullptr || destination == nullptr)
        return ErreurContour("Erreur d'allocation.", 92);
    if (!CalculeLaplacien(type, source, destination) || !RemplaceBord(destination))
        return ErreurContour("Erreur au calcul du laplacien.", 102);
    if (fHardCopy)
        WMN(szHardCopyFile, destination);

    // In place, bottom row first: the right and upper neighbours are still unprocessed. The
    // left and lower neighbours are already strengths, so their Laplacian values are kept.
    unsigned char* p = destination;
    std::array<unsigned char, kCote> dessous{};
    std::array<unsigned char, kCote> courante{};
    for (int y = kCote - 1; y >= 1; --y) {
        unsigned char* ligne = p + y * kCote;
        const unsigned char* dessus = ligne - kCote;
        std::copy(ligne, ligne + kCote, courante.begin());
        for (int x = 0; x < kCote - 1; ++x) {
            const int bas = y < kCote - 1 ? dessous[x] : -1;
            const int gauche = x > 0 ? courante[x - 1] : -1;
            ligne[x] = static_cast<unsigned char>(std::max(Force(ligne[x], dessus[x], seuil, true, zeroEntreSignes, bas),
                                                           Force(ligne[x], ligne[x + 1], seuil, true, zeroEntreSignes, gauche)));
        }
        ligne[kCote - 1] = static_cast<unsigned char>(Force(ligne[kCote - 1], dessus[kCote - 1], seuil, false));
        dessous = courante;
    }
    for (int x = 0; x < kCote - 1; ++x)
        p[x] = static_cast<unsigned char>(Force(p[x], p[x + 1], seuil, false));
    p[kCote - 1] = 0;
    return 1;
}
