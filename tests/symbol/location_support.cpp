/*
 * Puts the line analysis into a known state for a test: explicit settings, a plane drawn from text
 * and a line table filled by hand. The settings, the table and its count wNbl are globals, so each
 * test inherits what the last one left unless it sets them again.
 */
#include "location_support.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "symbol/line_table.h"

namespace location_test {

void SetCoreSettings()
{
    const double degree = std::numbers::pi / 180.0;
    uLongueurMinChaine = 4;
    uLongueurMaxChaine = 2047;
    uSeuilRaccordementCarre = 1;
    // Angles are stored as tangents: 5 degrees gives about 0.087 and 85 degrees about 11.43.
    xSeuil_tanEcartAngulaireRaccordementParallele = static_cast<float>(std::tan(5 * degree));
    xSeuil_tanEcartAngulaireRaccordementOrthogonal = static_cast<float>(std::tan(85 * degree));
    xSeuil_tanEcartangulaireUnification = xSeuil_tanEcartAngulaireRaccordementParallele;
    xSeuilAngulaireReconnaissanceSymbole = 65.0f;
    // The same 65 degrees as the line above, as a cosine (about 0.423); change both together.
    xSeuil_cosEcartAngulaireSymbole = static_cast<float>(std::cos(65 * degree));
    uLongueurMinBrancheSymbole = 10;
    xRapportMaxBranchesSymbole = 1.6666666f;
}

void DrawAscii(unsigned char* plane, int x0, int y0, const std::vector<std::string>& rows, std::uint8_t on,
               std::uint8_t off)
{
    // Nothing is clipped: a column past 255 runs into the next row of the plane.
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            plane[(y0 + r) * 256 + x0 + c] = rows[r][c] == '#' ? on : off;
}

LineTable::LineTable()
{
    GereTableLignes(0);
    GereTableLignes(1);
    wNbl = 0;
}

LineTable::~LineTable()
{
    GereTableLignes(0);
    wNbl = 0;
}

// Needs a live LineTable with room for the entries. The length is computed on l before Cv_ligne
// makes the table entry from it.
void SetLines(const std::vector<std::pair<TCoordonnee, TCoordonnee>>& lines)
{
    wNbl = 0;
    for (const auto& [a, b] : lines) {
        TLigne l(a, b);
        l.Longueur();
        algnTableLignes[wNbl++] = Cv_ligne(l);
    }
}

}  // namespace location_test
