// The symbol reader window as a symbol editor: matrices made at random, from a
// module or byte count, from a text or from byte values, modules toggled by a
// double click, and the matrix or the picked quadrilateral carried into planes.

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "imaging/planes.h"
#include "imaging/point_ops.h"
#include "reader/lecture_symbole.h"
#include "source/erreur.h"
#include "source/string_merge.h"
#include "source/strtool.h"
#include "source/strutil.h"
#include "symbol/rectification.h"
#include "symbol/scaltool.h"
#include "workbench/fenetre.h"

namespace {

const char* const MODULE = "wvrnymb";

// The text of a field, whole.
std::vector<char> TexteChamp(const TEdit* champ)
{
    // The copy takes the closing zero along, so the vector is never empty: callers can test its
    // first character at once and let the unwrapping work in place.
    const std::string texte = champ->Text();
    return std::vector<char>(texte.c_str(), texte.c_str() + texte.size() + 1);
}

}  // namespace

// n counts the border, so the random inside has a side of n - 2 before Encadrement frames it.
// Callers keep n at 3 or more: n is unsigned, and below 2 the subtraction would wrap to a huge
// size.
void TLectureSymbole::GenereAleatoire(unsigned n)
{
    Symbole.GenerationSpontanee(n - 2);
    // The inner matrix that could not be allocated (reported there) is not framed into a bare border.
    fSymbolePresent = static_cast<std::int16_t>(Symbole.pCellules && Symbole.Encadrement());
    if (!fSymbolePresent)
        Symbole.Set(0);
}

void TLectureSymbole::CmUserIntervention(UINT id)
{
    switch (id) {
    case ID_NB_OCTETS_SYMBOLE: {
        float octets = 0;
        if (!peNbOct->GetValue(&octets))
            break;
        const std::int16_t b = PlancherEntier(octets < 0 ? 0.0 : octets, MODULE);
        // Eight modules to a byte, in a square, plus two for the border: 10 bytes give 80 modules,
        // a root of about 8.94, hence 9 inside and 11 in all. The count travels through the peFreq
        // field, which the next case reads back.
        const int n = PlafondEntier(std::sqrt(8.0 * b), MODULE) + 2;
        peFreq->SetValue(static_cast<float>(n));
        [[fallthrough]];
    }
    case ID_FREQUENCE_SYMBOLE: {
        std::uint16_t n = 0;
        // Zero bytes give a count of 2, which stops here because no inner module would remain; the
        // current matrix then stays.
        if (peFreq->GetValue(&n) && n >= 3) {
            GenereAleatoire(n);
            wFreqForcee = 0;
            // With no forced count left, the red cross that Paint draws over this label has to go.
            TRect zone = rFrequence;
            zone.Inflate(1, 1);
            InvalidateRect(zone);
            strNcpy(szSymboleAssocie, ">random", sizeof szSymboleAssocie);
        }
        break;
    }
    default: ModuleStringMerge(MODULE, "MErreur code", 863, Erreur); break;
    }
    InvalidateMatrice();
}

void TLectureSymbole::Ev_ModifTexteSymbole()
{
    std::vector<char> texte = TexteChamp(peTxtSmb);
    if (!texte[0])
        return;
    // A text that cannot be encoded leaves an empty matrix, not the former one.
    if (!Symbole.MakeOutOfWrappedString(texte.data()))
        Symbole.Set(0);
    wFreqForcee = 0;
    InvalidateMatrice();
}

void TLectureSymbole::Ev_ModifNumeriqueSymbole()
{
    std::vector<char> texte = TexteChamp(peNumSmb);
    if (!texte[0])
        return;
    Dewrappe(texte.data());
    // Each number takes at least one character, so the text's length bounds the count of values.
    std::vector<std::int16_t> valeurs(std::strlen(texte.data()) + 1, 0);
    const int lues = GetIntegerList(texte.data(), valeurs.data(), static_cast<int>(valeurs.size()));
    const int c = SupprimeZerosTerminaux(valeurs.data(), lues);
    // Five bytes need 40 modules, so k is 7 and the buffer gets 49 / 8 + 1 = 7 bytes. As k * k is
    // at least 8 * c, the c values fit.
    const int k = PlafondEntier(std::sqrt(8.0 * c), MODULE);
    std::vector<unsigned char> octets(static_cast<std::size_t>(k) * k / 8 + 1, 0);
    for (int i = 0; i < c; ++i)
        octets[static_cast<std::size_t>(i)] = static_cast<unsigned char>(valeurs[static_cast<std::size_t>(i)] & 0xFF);
    if (!Symbole.Binarisation(octets.data(), k + 2) || !Symbole.Encadrement())
        Symbole.Set(0);
    wFreqForcee = 0;
    InvalidateMatrice();
}

void TLectureSymbole::EvLButtonDblClk(UINT keys, TPoint& point)
{
    if (rSymbole.Contains(point) && Symbole.uTaille && Symbole.pCellules) {
        const Complexe module = repSymbole.Rb2Ra(TCoordonnee(point));
        const int ligne = PlancherEntier(module.real(), MODULE), colonne = PlancherEntier(module.imag(), MODULE);
        if (ligne >= 0 && colonne >= 0 && ligne < Symbole.uTaille && colonne < Symbole.uTaille) {
            unsigned char& v = *Symbole.Cellule(static_cast<unsigned>(ligne), static_cast<unsigned>(colonne));
            // The high half of the cell carries the state and the low half is kept: 0xF3 becomes
            // 0x03, and a second double click makes it 0xF3 again.
            v = (v & 0xF0) ? static_cast<unsigned char>(v & 0x0F) : static_cast<unsigned char>(v | 0xF0);
            InvalidateMatrice();
        }
    }
    TPickupQuad::EvLButtonDblClk(keys, point);
}

// The two flags tell CmMenu what to refresh afterwards: the fields and comparator for a changed
// matrix, the displayed image for written planes.
void TLectureSymbole::CommandeMatrice(UINT id, bool& matrice_changee, bool& plans_ecrits)
{
    TQuadrilatere q = qABCD;
    switch (id) {
    case CM_GENERATION:
        if (Symbole.uTaille > 2)
            GenereAleatoire(Symbole.uTaille);
        szImageUtilisee[0] = '\0';
        strNcpy(szSymboleAssocie, "«random»", sizeof szSymboleAssocie);
        wFreqForcee = 0;
        fSymbolePresent = 1;
        matrice_changee = true;
        break;
    case CM_TRANSFERT_PLAN:
        plans_ecrits = Symbole.TransfertVisu(destin) != 0;
        fSymbolePresent = 1;
        // Numeroplan gives a digit character, so taking '0' away makes it an index into the plane
        // titles.
        std::snprintf(TableFich[Numeroplan(destin) - '0'], sizeof TableFich[0], "Symbole (fréquence %d)",
                      Symbole.uTaille);
        break;
    case CM_AGRANDISSEMENT: {
        if (q.Pervers())
            return;
        // Counter-clockwise corners on a copy: the window's own order stays as it was.
        q.FlipParcoursTrigo();
        const Complexe A(q.A.x, q.A.y), B(q.B.x, q.B.y), C(q.C.x, q.C.y);
        // Origin at B, with each side cut into 256 units: a side BC of 128 pixels gives an axis of
        // length 0.5. Zoom, angle and centre for Rotat are drawn from this frame.
        const TReperage repere(B, (C - B) / 256.0, (A - B) / 256.0);
        Complexe zoom, centre;
        double angle = 0;
        repere.TellTGeom(zoom, angle, 0, centre);
        Rotat(static_cast<float>(angle * 180 / M_PI), static_cast<int>(centre.real()), static_cast<int>(centre.imag()),
              static_cast<float>(zoom.real()), static_cast<float>(zoom.imag()), '0', source, destin);
        fSymbolePresent = 1;
        plans_ecrits = true;
        break;
    }
    case CM_RECADRAGE:
        if (!q.Pervers())
            plans_ecrits = TransformationRaideVersMatriceCarree(q, source, destin, 256) != 0;
        fSymbolePresent = 1;
        break;
    // The two planes after destin are overwritten as work space: one takes the straightened
    // quadrilateral, the other the drawn matrix. Opera then combines them into destin.
    case CM_COMPARAISON_PLANS: {
        unsigned char* redresse = PlanSuiv(destin, 1);
        unsigned char* rendu = PlanSuiv(destin, 2);
        TransformationRaideVersMatriceCarree(q, source, redresse, 256);
        Symbole.TransfertVisu(rendu);
        Opera(Numeroplan(rendu), redresse, destin);
        plans_ecrits = true;
        break;
    }
    default: break;
    }
}
