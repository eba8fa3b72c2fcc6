/*
 * Addresses and clears the cells of a bordered grid stored as one array. Both routines share wf,
 * which fixes the row length, so it must match the array in hand before ech is called; RaZech sets
 * it.
 */
#include "symbol/sampler.h"

#include "symbol/report.h"

namespace {
constexpr const char* kModule = "ANALLEC";
}

std::int16_t wf = 0;
ECHANTILLONNEUR echantillonneurnul;

ECHANTILLONNEUR* ech(ECHANTILLONNEUR* echantillonneur, std::int16_t i, std::int16_t j)
{
    if (!echantillonneur) {
        wf = i;
        return nullptr;
    }
    if (i < -1 || i > wf || j < -1 || j > wf) {
        symbol_report::SignaleErreur(kModule, "Les goules sont sorties du cimetierre. (LANLLECT)", 326);
        return nullptr;
    }
    // Shifting by one makes room for the border: with wf = 3, (-1, -1) is cell 0, (0, 0) is cell 6
    // and (3, 3) is cell 24, the last of 25.
    return echantillonneur + (i + 1) * (wf + 2) + (j + 1);
}

void ResetEchantillonneur(ECHANTILLONNEUR* cellule)
{
    *cellule = ECHANTILLONNEUR{};
}

void RaZech(ECHANTILLONNEUR* echantillonneur, unsigned n)
{
    if (!echantillonneur) {
        symbol_report::SignaleErreur(kModule, "What's the bloody point ! blocage imminent.", 822);
        return;
    }
    wf = static_cast<std::int16_t>(n);
    for (unsigned k = 0; k < NombreCellulesEchantillonneur(n); ++k)
        ResetEchantillonneur(echantillonneur + k);
}
