/*
 * Converts between a matrix and rows of text, so that a test can write its modules as a picture
 * and compare results as strings. Dessine and Lit use the same four characters, and a drawing made
 * of them comes back unchanged.
 */
#pragma once

#include <string>
#include <vector>

#include "symbol/data_matrix.h"

// Matrices as ASCII art: '#' black (240), '.' white (0), '?' undefined (2), '1' unknown (1).
inline void Dessine(TDataMatrix& m, const std::vector<std::string>& lignes)
{
    // The row count sets the size, so each row needs at least that many characters; extra ones are
    // ignored.
    m.Set(static_cast<unsigned>(lignes.size()));
    for (unsigned i = 0; i < lignes.size(); ++i)
        for (unsigned j = 0; j < lignes.size(); ++j) {
            char c = lignes[i][j];
            *m.Cellule(i, j) = c == '#'   ? kModuleNoir
                               : c == '?' ? kModuleIndefini
                               : c == '1' ? kModuleInconnu
                                          : kModuleBlanc;
        }
}

inline std::vector<std::string> Lit(const TDataMatrix& m)
{
    std::vector<std::string> lignes;
    for (unsigned i = 0; i < m.uTaille; ++i) {
        std::string ligne;
        for (unsigned j = 0; j < m.uTaille; ++j) {
            unsigned char v = *m.Cellule(i, j);
            // Values are matched exactly, so a cell holding anything but the four constants shows
            // as '*'.
            ligne += v == kModuleNoir       ? '#'
                     : v == kModuleBlanc    ? '.'
                     : v == kModuleIndefini ? '?'
                     : v == kModuleInconnu  ? '1'
                                            : '*';
        }
        lignes.push_back(ligne);
    }
    return lignes;
}

using Art = std::vector<std::string>;
