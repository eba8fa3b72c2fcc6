/*
 * A small cache kept in order of use: a hit is copied out and moved to the front, a new entry goes
 * in at the front, and when all places are taken the back one, the least recently used, is dropped
 * first.
 */
#include "symbol/texture_memory.h"

#include <algorithm>
#include <utility>

#include "imaging/planes.h"

bool TMemoireZC::Retrouve(const unsigned char* source, std::uint8_t seuil, unsigned char* zc)
{
    const auto trouvee = std::find_if(entrees_.begin(), entrees_.end(), [&](const Entree& e) {
        return e.seuil == seuil && std::equal(e.source.begin(), e.source.end(), source);
    });
    if (trouvee == entrees_.end())
        return false;
    // Copied before the rotation, after which the iterator may stand on a neighbouring entry.
    std::copy(trouvee->zc.begin(), trouvee->zc.end(), zc);
    std::rotate(entrees_.begin(), trouvee, trouvee + 1);
    return true;
}

void TMemoireZC::Retient(std::vector<unsigned char> source, std::uint8_t seuil, const unsigned char* zc)
{
    if (entrees_.size() == kEntrees)
        entrees_.pop_back();
    entrees_.insert(entrees_.begin(),
                    Entree{std::move(source), std::vector<unsigned char>(zc, zc + imaging::kPlaneBytes), seuil});
}
