/*
 * Walks the matrix row by row, takes each module's colour from its cell bits and its mark, and
 * fills a rectangle computed from the proportions of the target. An empty matrix gives one light
 * grey rectangle.
 */
#include "reader/matrice_symbole.h"

#include "platform/windows/gdi.h"
#include "symbol/scaltool.h"

namespace {

const TColor GRIS_CLAIR(192, 192, 192);
const TColor ROUGE_FONCE(113, 0, 0);
const TColor ROSE(255, 172, 172);

void Remplit(TDC& dc, const TRect& r, TColor colour, bool hachure)
{
    if (!hachure) {
        dc.FillRect(r, TBrush(colour));
        return;
    }
    HBRUSH brush = CreateHatchBrush(HS_DIAGCROSS, colour);
    ::FillRect(dc, &r, brush);
    DeleteObject(brush);
}

}  // namespace

int AfficheMatriceSymbole(const TDataMatrix* matrix, const TRect& rect, TDC& dc, const MarquesSymbole* marques)
{
    if (!matrix)
        return 0;
    const unsigned n = matrix->uTaille;
    if (n == 0 || !matrix->pCellules) {
        dc.FillRect(rect, TBrush(GRIS_CLAIR));
        return 1;
    }
    // Marks of another size than n x n are ignored as a whole, so the index i * n + j stays within
    // the vector.
    const bool avec_marques = marques && marques->size() == static_cast<std::size_t>(n) * n;
    const double w = rect.Width(), h = rect.Height();
    const DWORD origine = SetViewportOrg(dc, rect.left, rect.top);
    for (unsigned i = 0; i < n; ++i) {
        // Neighbours round the same edge, so no gap or overlap appears: 100 pixels for 3 modules
        // give edges 0, 33, 67, 100.
        const int haut = ArrondiEntier(i * h / n), bas = ArrondiEntier((i + 1) * h / n);
        for (unsigned j = 0; j < n; ++j) {
            const TRect module(ArrondiEntier(j * w / n), haut, ArrondiEntier((j + 1) * w / n), bas);
            const unsigned char v = *matrix->Cellule(i, j);
            const bool marque = (v & 2) || (avec_marques && (*marques)[i * n + j]);
            const TColor colour = (v & 0xF0) ? (marque ? ROUGE_FONCE : TColor(0, 0, 0)) : (marque ? ROSE : GRIS_CLAIR);
            Remplit(dc, module, colour, (v & 1) != 0);
        }
    }
    // The casts to short keep the sign of a negative origin.
    SetViewportOrg(dc, static_cast<short>(LOWORD(origine)), static_cast<short>(HIWORD(origine)));
    return 1;
}
