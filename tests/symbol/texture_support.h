#pragma once

// Shared pieces of the texture suites: an engine on planes of its own, texel maps as ASCII art,
// and the module's settings kept and put back around each test.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "symbol/texture.h"

namespace texture_test {

using Plane = std::vector<unsigned char>;

// An engine of its own with a source, a destination and a work plane installed.
struct Banc {
    std::unique_ptr<TTexture> moteur = std::make_unique<TTexture>();
    Plane source = Plane(65536, 0);
    Plane destin = Plane(65536, 0);
    Plane travail = Plane(65536, 0);

    Banc()
    {
        moteur->pSource = source.data();
        moteur->pDestin = destin.data();
        moteur->pContour = travail.data();
        moteur->SetTsrc(1);
        moteur->SetTdst(1);
    }
    TTexture& operator*() { return *moteur; }
    TTexture* operator->() { return moteur.get(); }
};

// Rows of '#' (the value `on`) written into a texel map with their top-left at texel (x0, y0).
inline void DessineTexels(std::uint8_t* carte, int x0, int y0, const std::vector<std::string>& lignes,
                          std::uint8_t on = 255)
{
    for (std::size_t j = 0; j < lignes.size(); ++j)
        for (std::size_t i = 0; i < lignes[j].size(); ++i)
            if (lignes[j][i] == '#')
                carte[(x0 + static_cast<int>(i)) + kTexelsCote * (y0 + static_cast<int>(j))] = on;
}

// The window (x0, y0, w, h) of a texel map as rows: '#' where the byte is `on`, '.' where it is
// 0, '?' elsewhere.
inline std::vector<std::string> LitTexels(const std::uint8_t* carte, int x0, int y0, int w, int h,
                                          std::uint8_t on = 255)
{
    std::vector<std::string> lignes;
    for (int y = y0; y < y0 + h; ++y) {
        std::string l;
        for (int x = x0; x < x0 + w; ++x) {
            const std::uint8_t v = carte[x + kTexelsCote * y];
            l += v == on ? '#' : v == 0 ? '.' : '?';
        }
        lignes.push_back(l);
    }
    return lignes;
}

// The module's settings as they stood, put back when the object goes.
class ReglagesTexture {
public:
    ReglagesTexture()
        : seuils_{seuilzc, seuil1, seuil2, seuil3}, fond_(FondVisu), zone_(rZoneTexels), bornes_(rBornesTexels)
    {
        std::copy(std::begin(abVisuTexture), std::end(abVisuTexture), visu_);
    }
    ~ReglagesTexture()
    {
        seuilzc = seuils_[0];
        seuil1 = seuils_[1];
        seuil2 = seuils_[2];
        seuil3 = seuils_[3];
        FondVisu = fond_;
        rZoneTexels = zone_;
        rBornesTexels = bornes_;
        std::copy(std::begin(visu_), std::end(visu_), abVisuTexture);
    }
    ReglagesTexture(const ReglagesTexture&) = delete;
    ReglagesTexture& operator=(const ReglagesTexture&) = delete;

private:
    std::int16_t seuils_[4];
    std::uint8_t fond_;
    TBipoint zone_;
    TBipoint bornes_;
    std::uint8_t visu_[5];
};

}  // namespace texture_test
