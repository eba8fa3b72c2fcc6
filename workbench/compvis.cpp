/*
 * Paints the DCT figures as text, either the steps for one 8 x 8 block or the coder's statistics.
 * Paint chooses between them by type. Etapes reads the block again from source at the last clicked
 * position and recomputes float and integer results on each paint, so a new click or step needs
 * only a repaint. Step 6 and the statistics view share the tables Statdc and Statac.
 */
#include "workbench/compvis.h"

#include <algorithm>
#include <string>

#include "imaging/dct_block.h"
#include "imaging/dct_coder.h"
#include "imaging/planes.h"
#include "workbench/compression.h"
#include "workbench/nombres.h"
#include "workbench/souris.h"
#include "workbench/unique.h"

TCompvis* TCompvisPtr = nullptr;

namespace {

void Texte(TDC& dc, int x, int y, const std::string& text)
{
    dc.TextOut(x, y, text.c_str());
}

// An 8 x 8 grid of values under its title, rows from y0.
template <typename T, typename Format>
void Grille(TDC& dc, int xTitre, int yTitre, const char* titre, int y0, const T* valeurs, Format format)
{
    // Values are stored row by row: row 2, column 3 is element 19, drawn at x 234 and y0 + 30.
    Texte(dc, xTitre, yTitre, titre);
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j)
            Texte(dc, 78 * j, y0 + 15 * i, format(valeurs[i * 8 + j]));
}

std::string Reel(float v)
{
    return TexteReel(v);
}

std::string Entier(std::int32_t v)
{
    return std::to_string(v);
}

// The block coded by events; their runs and levels eight to a row from y0, "EOB" after them.
void Codes(TDC& dc, const std::int32_t* quantifie, int yTitre, const char* titre, int y0, int yBits,
           const char* texteBits, int yTaux, const char* texteTaux)
{
    event evenements[65];
    unsigned bits = 0;
    // Starting from 0 on each call codes the block on its own, with no preceding block.
    int precedent = 0;
    // The cap keeps the codes within eight rows of eight.
    const int n = std::min(Codzz(quantifie, evenements, &bits, &precedent), 64);
    Texte(dc, 220, yTitre, titre);
    for (int k = 0; k < n; ++k) {
        const int x = 78 * (k % 8), y = y0 + 15 * (k / 8);
        Texte(dc, x, y, std::to_string(evenements[k].run));
        Texte(dc, x + 39, y, std::to_string(evenements[k].value));
    }
    // "EOB" takes the cell after the last code: with n = 10 it goes to column 2 of row 1, at x 156
    // and y0 + 15.
    Texte(dc, 78 * (n % 8), y0 + 15 * (n / 8), "EOB");
    Texte(dc, 220, yBits, texteBits);
    Texte(dc, 480, yBits, std::to_string(bits));
    Texte(dc, 220, yTaux, texteTaux);
    // The uncoded block holds 64 pixels of 8 bits, 512 bits, so 100 coded bits give 5.12. No ratio
    // is drawn for 0 bits, which would divide by zero.
    if (bits != 0)
        Texte(dc, 480, yTaux, TexteReel(512.0 / bits));
}

void TableStatistiques(TDC& dc)
{
    Texte(dc, 250, 140, modcal == '0' ? "STATISTIQUE (FLOTTANT)" : "STATISTIQUE (ENTIER)");
    Texte(dc, 1, 155, "CAT.(DC)");
    // Twelve categories run across, each number above its count; category 11 stands at x 507.
    for (int c = 0; c < 12; ++c) {
        Texte(dc, 78 + 39 * c, 155, std::to_string(c));
        Texte(dc, 78 + 39 * c, 170, std::to_string(Statdc[c]));
    }
    Texte(dc, 1, 190, "RUN(AC)");
    // One line per run of 0 to 15, with sizes 0 to 10 across; run 15 is at y 420.
    for (int r = 0; r < 16; ++r) {
        Texte(dc, 1, 210 + 14 * r, std::to_string(r));
        for (int s = 0; s <= 10; ++s)
            Texte(dc, 78 + 39 * s, 210 + 14 * r, std::to_string(Statac[r][s]));
    }
}

void StatistiquePlan(TDC& dc)
{
    // The labels exist only for the float and integer modes; in the test modes the figures appear
    // without them.
    if (modcal == '0' || modcal == '1') {
        const bool flottant = modcal == '0';
        Texte(dc, 0, 10, flottant ? "NB DE BITS DE CODE (FLOTTANT) =" : "NB DE BITS DE CODE (ENTIER) =");
        Texte(dc, 0, 30, flottant ? "TAUX DE COMPRESSION (FLOTTANT) =" : "TAUX DE COMPRESSION (ENTIER) =");
    }
    Texte(dc, 260, 10, std::to_string(totbit));
    // 524288 is 256 * 256 pixels of 8 bits, so 65536 coded bits give a ratio of 8. Before the
    // first compression totbit is 0 and no ratio is shown.
    if (totbit != 0)
        Texte(dc, 260, 30, TexteReel(524288.0 / static_cast<double>(totbit)));
    TableStatistiques(dc);
}

}  // namespace

TPoint CoinBloc(int x, int y)
{
    // The limit 248 is 256 - 8. A click at x = 252 shows columns 248 to 255, while 13 stays 13.
    return {std::clamp(x, 0, 248), std::clamp(y, 0, 248)};
}

TCompvis::TCompvis(TWindow* parent, const char* caption, int kind)
    : TVueResultats(parent, caption, 96), type(static_cast<std::int16_t>(kind))
{
}

TCompvis::~TCompvis()
{
    LibereInstance(TCompvisPtr, this);
}

void TCompvis::Paint(TDC& dc, bool, TRect&)
{
    // A zero fAffiche leaves the view blank whatever its type.
    if (!fAffiche)
        return;
    if (type == TYPE_STATISTIQUE)
        StatistiquePlan(dc);
    else
        Etapes(dc);
}

void TCompvis::Etapes(TDC& dc)
{
    const TPoint coin = CoinBloc(posx, posy);
    Texte(dc, 0, 0, " X = ");
    Texte(dc, 40, 0, std::to_string(coin.x));
    Texte(dc, 78, 0, " Y = ");
    Texte(dc, 118, 0, std::to_string(coin.y));
    Texte(dc, 240, 0, "BLOC IMAGE (8*8)");
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j) {
            // The plane is 256 bytes wide: for a corner at x 10, y 2 the first pixel is element
            // 522. The clamped corner keeps all 64 reads inside it.
            const int g = source[(coin.y + i) * 256 + coin.x + j];
            // Subtracting 128 moves grey levels 0 to 255 to -128 to 127 before the transform;
            // plus128 below adds it back for display.
            bloc[i * 8 + j] = static_cast<float>(g) - 128.0f;
            blocint[i * 8 + j] = g - 128;
            Texte(dc, 78 * j, 15 + 15 * i, std::to_string(g));
        }

    float transforme[64], reconstruit[64];
    std::int32_t transformeint[64], reconstruitint[64], quantifie[64], quantifieint[64];
    // Both chains run before the switch because steps 1 to 6 draw on their results. Step 0 has no
    // case of its own: the grey values above are its whole display.
    Fdct1(bloc, transforme, C, Base);
    Fdctint1(blocint, transformeint, Cint, Baseint);
    Quantif(quantifie, transforme, Q);
    Quantifint(quantifieint, transformeint, Q);
    auto plus128 = [](float v) { return TexteReel(v + 128.0f); };
    auto plus128int = [](std::int32_t v) { return std::to_string(v + 128); };
    switch (type) {
    case 1:
        Grille(dc, 220, 150, "TRANSFORMEE (8*8) (FLOTTANT)", 165, transforme, Reel);
        Grille(dc, 220, 300, "TRANSFORMEE (8*8) (ENTIER)", 315, transformeint, Entier);
        break;
    case 2:
        // Inverts the transform without quantising, so any difference from the grey block comes
        // from the arithmetic alone.
        Idct1(reconstruit, transforme, C, Base);
        Idctint1(reconstruitint, transformeint, Cint, Baseint);
        Grille(dc, 220, 150, "BLOC RECONST. (8*8) (FLOTTANT)", 165, reconstruit, plus128);
        Grille(dc, 220, 300, "BLOC RECONST. (8*8) (ENTIER)", 315, reconstruitint, plus128int);
        break;
    case 3: {
        float dequantifie[64];
        std::int32_t dequantifieint[64];
        // Here the coefficients go through quantisation and back first, so the block shows the
        // loss that Q brings. Comparing it with step 2 isolates that loss.
        Dequant(quantifie, dequantifie, Q);
        Idct1(reconstruit, dequantifie, C, Base);
        Dequantint(quantifieint, dequantifieint, Q);
        Idctint1(reconstruitint, dequantifieint, Cint, Baseint);
        Grille(dc, 220, 150, "BLOC COMPRIME (8*8) (FLOTTANT)", 165, reconstruit, plus128);
        Grille(dc, 220, 300, "BLOC COMPRIME (8*8) (ENTIER)", 315, reconstruitint, plus128int);
        break;
    }
    case 4:
        // The quantised coefficients are integers in the float chain too, so both grids use the
        // same format.
        Grille(dc, 220, 150, "COEFFICIENTS (8*8) (FLOTTANT)", 165, quantifie, Entier);
        Grille(dc, 220, 300, "COEFFICIENTS (8*8) (ENTIER)", 315, quantifieint, Entier);
        break;
    case 5:
        Codes(dc, quantifie, 150, "CODES (RUN,LEVEL) (FLOTTANT)", 165, 385, "NB DE BITS DE CODE (FLOTTANT) =", 400,
              "TAUX DE COMPRESSION (FLOTTANT) =");
        Codes(dc, quantifieint, 270, "CODES (RUN,LEVEL) (ENTIER)", 295, 415, "NB DE BITS DE CODE (ENTIER) =", 430,
              "TAUX DE COMPRESSION (ENTIER) =");
        break;
    case 6:
        // In the two calculation modes the statistics count this block alone.
        if (modcal == '0' || modcal == '1') {
            event evenements[65];
            unsigned bits = 0;
            int precedent = 0;
            // The reset must precede the coding. In the test modes neither happens and the tables
            // are drawn as they stand.
            Razstat();
            Codzz(modcal == '0' ? quantifie : quantifieint, evenements, &bits, &precedent);
        }
        TableStatistiques(dc);
        break;
    case 7:
        // These are the matrices passed to the transforms and quantisers above, so they do not
        // depend on the clicked block.
        Grille(dc, 250, 150, "MATRICE DE BASE", 165, C, [](float v) { return TexteReel(v, 3); });
        Grille(dc, 220, 300, "MATRICE DE QUANTIFICATION", 315, Q, Entier);
        break;
    default: break;
    }
}
