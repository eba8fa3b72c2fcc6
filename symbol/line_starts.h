#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "symbol/geometry.h"

// The starts (A) of the line table's lines by cells of 16 x 16 pixels, each cell's lines in table
// order. The repairs and the L search look, for each line, for the lines starting at or near its
// end: a table of 1,500 lines searched whole for each of its lines is a million comparisons.
class TDepartsLignes {
public:
    TDepartsLignes(const LIGNE_AB* t, int n)
    {
        for (int j = 0; j < n; ++j)
            cases_[Indice(t[j].A)].push_back(static_cast<std::uint16_t>(j));
    }

    // Calls f(j) for every line whose start lies in a cell that the square of half-side r around
    // P touches; the cells in turn, each in table order.
    template <typename F>
    void Autour(uCOORDONNEE P, int r, F f) const
    {
        const int x0 = std::max(P.x - r, 0) >> 4, x1 = std::min(P.x + r, 255) >> 4;
        const int y0 = std::max(P.y - r, 0) >> 4, y1 = std::min(P.y + r, 255) >> 4;
        for (int cy = y0; cy <= y1; ++cy)
            for (int cx = x0; cx <= x1; ++cx)
                for (const std::uint16_t j : cases_[cx + 16 * cy])
                    f(j);
    }

    // The lines whose start lies in P's cell, in table order.
    const std::vector<std::uint16_t>& Dans(uCOORDONNEE P) const { return cases_[Indice(P)]; }

    // Line j's start moves from `de` to `vers`.
    void Deplace(std::uint16_t j, uCOORDONNEE de, uCOORDONNEE vers)
    {
        std::vector<std::uint16_t>& avant = cases_[Indice(de)];
        avant.erase(std::find(avant.begin(), avant.end(), j));
        std::vector<std::uint16_t>& apres = cases_[Indice(vers)];
        apres.insert(std::upper_bound(apres.begin(), apres.end(), j), j);
    }

private:
    static int Indice(uCOORDONNEE p) { return (p.x >> 4) + 16 * (p.y >> 4); }
    std::array<std::vector<std::uint16_t>, 256> cases_;
};
