#include <algorithm>

#include "imaging/filters.h"
#include "imaging/image_files.h"
#include "symbol/contour_report.h"
#include "symbol/edges.h"

std::int16_t fHardCopy = 0;
char szHardCopyFile[80] = "hardcopy.img";

namespace {

// Strength of the zero crossing between p and its neighbour q, or 0.
int Force(int p, int q, std::uint8_t seuil, bool pointZeroCompte)
{
    const int bas = std::min(p, q);
    const int haut = std::max(p, q);
    const bool traverse = (bas < 128 && haut >= 129) || (pointZeroCompte && p == 128);
    return traverse && haut - bas > seuil ? haut - bas : 0;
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

int CalculeZCLaplacien(unsigned char* source, unsigned char* destination, int type, std::uint8_t seuil)
{
    if (source == nullptr || destination == nullptr)
        return ErreurContour("Erreur d'allocation.", 92);
    if (!CalculeLaplacien(type, source, destination) || !RemplaceBord(destination))
        return ErreurContour("Erreur au calcul du laplacien.", 102);
    if (fHardCopy)
        WMN(szHardCopyFile, destination);

    // In place, bottom row first: the right and upper neighbours are still unprocessed.
    unsigned char* p = destination;
    for (int y = kCote - 1; y >= 1; --y) {
        unsigned char* ligne = p + y * kCote;
        const unsigned char* dessus = ligne - kCote;
        for (int x = 0; x < kCote - 1; ++x)
            ligne[x] = static_cast<unsigned char>(
                std::max(Force(ligne[x], dessus[x], seuil, true), Force(ligne[x], ligne[x + 1], seuil, true)));
        ligne[kCote - 1] = static_cast<unsigned char>(Force(ligne[kCote - 1], dessus[kCote - 1], seuil, false));
    }
    for (int x = 0; x < kCote - 1; ++x)
        p[x] = static_cast<unsigned char>(Force(p[x], p[x + 1], seuil, false));
    p[kCote - 1] = 0;
    return 1;
}
