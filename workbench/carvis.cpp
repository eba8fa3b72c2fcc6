/*
 * Paints one of three pages, chosen by type: the table of all objects, the sheet of the selected
 * one, or its contour spectrum. Nothing is copied into the window: each paint reads the globals of
 * the characterisation again, so an invalidation after a new measurement is enough to refresh it.
 * The pages use fixed pixel positions.
 */
#include "workbench/carvis.h"

#include <cmath>
#include <string>

#include "workbench/caracterisation.h"
#include "workbench/nombres.h"
#include "workbench/unique.h"

TCarvis* TCarvisPtr = nullptr;

namespace {

void Texte(TDC& dc, int x, int y, const std::string& text)
{
    dc.TextOut(x, y, text.c_str());
}

void TableObjets(TDC& dc)
{
    // Warns that labels ran out, in which case the table below cannot be taken as complete.
    if (dep)
        Texte(dc, 10, 0, "Nb d'étiquettes > 255 !!!");
    Texte(dc, 10, 20, "Nombre d'objets  = ");
    Texte(dc, 152, 20, std::to_string(nbobj));
    Texte(dc, 10, 40, "Nombre de trous  = ");
    Texte(dc, 152, 40, std::to_string(totaltrous));
    const char* const entetes[9] = {"OBJET", "SURF", "NBTROU", "XCG", "YCG", "Xmin", "Xmax", "Ymin", "Ymax"};
    for (int c = 0; c < 9; ++c)
        Texte(dc, 10 + 71 * c, 70, entetes[c]);
    // Label 0 is the background, so rows start at 1; the second bound keeps the index inside the
    // 256-entry tables.
    for (int k = 1; k <= nbobj && k < 256; ++k) {
        // The order must follow the headings above, as both are placed by the same column index.
        const long valeurs[9] = {k,
                                 static_cast<long>(tabsur[k]),
                                 tabtrous[k],
                                 static_cast<long>(tabcgx[k]),
                                 static_cast<long>(tabcgy[k]),
                                 tabxmi[k],
                                 tabxma[k],
                                 tabymi[k],
                                 tabyma[k]};
        // Rows are 16 pixels apart: object 1 is at y 100, object 5 at 164.
        for (int c = 0; c < 9; ++c)
            Texte(dc, 10 + 71 * c, 100 + 16 * (k - 1), std::to_string(valeurs[c]));
    }
}

void UnObjet(TDC& dc)
{
    // Each row carries its own height, which lets the hull's column repeat the heights of the
    // measures it shares with the object, so the two read side by side.
    const struct {
        const char* label;
        int y;
        std::string valeur;
    } objet[] = {
        {"OBJET N° : ", 10, std::to_string(eti)},          {"NB DE TROUS :", 50, std::to_string(OBJ.nbtrous)},
        {"SURFACE : ", 70, std::to_string(OBJ.sur)},       {"XCG :", 90, std::to_string(OBJ.cgx)},
        {"YCG :", 110, std::to_string(OBJ.cgy)},           {"XMIN :", 130, std::to_string(OBJ.xmin)},
        {"XMAX :", 150, std::to_string(OBJ.xmax)},         {"YMIN :", 170, std::to_string(OBJ.ymin)},
        {"YMAX :", 190, std::to_string(OBJ.ymax)},         {"PERIMETRE :", 210, TexteReel(OBJ.per)},
        {"COMPACITE :", 230, TexteReel(OBJ.compac)},       {"MOMENT (1,1) :", 250, std::to_string(OBJ.mu11)},
        {"MOMENT (2,0) :", 270, std::to_string(OBJ.mu20)}, {"MOMENT (0,2) :", 290, std::to_string(OBJ.mu02)},
        {"ORIENTATION :", 310, TexteReel(OBJ.orien)},      {"LONGUEUR :", 330, std::to_string(OBJ.longueur)},
        {"LARGEUR :", 350, std::to_string(OBJ.largeur)},
    };
    for (const auto& ligne : objet) {
        Texte(dc, 10, ligne.y, ligne.label);
        Texte(dc, 150, ligne.y, ligne.valeur);
    }
    Texte(dc, 340, 10, "PARAMETRES ENVELOPPE CONVEXE");
    const struct {
        const char* label;
        int y;
        std::string valeur;
    } enveloppe[] = {
        {"SURFACE : ", 70, std::to_string(EC.sur)}, {"XCG :", 90, std::to_string(EC.cgx)},
        {"YCG :", 110, std::to_string(EC.cgy)},     {"PERIMETRE :", 210, TexteReel(EC.per)},
        {"COMPACITE :", 230, TexteReel(EC.compac)}, {"TAUX CONCAV. :", 250, TexteReel(EC.t_concav)},
    };
    for (const auto& ligne : enveloppe) {
        Texte(dc, 340, ligne.y, ligne.label);
        Texte(dc, 480, ligne.y, ligne.valeur);
    }
}

void Spectre(TDC& dc)
{
    // The axes meet at (10, 210), leaving 200 pixels for the tallest line.
    dc.MoveTo(10, 210);
    dc.LineTo(10, 10);
    dc.MoveTo(10, 210);
    dc.LineTo(532, 210);
    // Limited to the table's size, though the label at the end of the axis shows the full
    // Nb_interp.
    const int n = static_cast<int>(Nb_interp) < TAILLE_SPECTRE ? static_cast<int>(Nb_interp) : TAILLE_SPECTRE;
    int plusGrand = 0;
    for (int i = 0; i < n; ++i)
        plusGrand = spectre[i] > plusGrand ? spectre[i] : plusGrand;
    Texte(dc, 50, 10, std::to_string(plusGrand));
    Texte(dc, 10, 220, "0");
    Texte(dc, 522, 220, std::to_string(Nb_interp));
    // Leaves the axes alone when there is no point or all are zero; the scale and the abscissa
    // below would otherwise divide by zero.
    if (plusGrand == 0)
        return;
    // Heights follow the square root, so weak coefficients remain visible: the largest value rises
    // 200 pixels, and a quarter of it still rises 100.
    const double echelle = 200.0 / std::sqrt(static_cast<double>(plusGrand));
    for (int i = 0; i < n; ++i) {
        // Spreads the points over 512 pixels: 128 points stand 4 apart, while 4096 points share
        // each column by eights.
        const int x = 10 + static_cast<int>(static_cast<long>(i) * 512 / n);
        const int haut = 210 - static_cast<int>(std::sqrt(static_cast<double>(spectre[i])) * echelle);
        dc.MoveTo(x, haut);
        // LineTo leaves out its end point, so 211 is given to reach the axis at 210; a zero value
        // still marks one pixel there.
        dc.LineTo(x, 211);
    }
}

}  // namespace

TCarvis::TCarvis(TWindow* parent, const char* caption, int kind)
    : TVueResultats(parent, caption, 1000), type(static_cast<std::int16_t>(kind))
{
}

TCarvis::~TCarvis()
{
    LibereInstance(TCarvisPtr, this);
}

void TCarvis::Paint(TDC& dc, bool, TRect&)
{
    // An unknown type leaves the page blank.
    switch (type) {
    case 0: TableObjets(dc); break;
    case 1: UnObjet(dc); break;
    case 2: Spectre(dc); break;
    default: break;
    }
}
