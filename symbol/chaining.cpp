/*
 * Computes the contours of an image, then links their pixels into chains.
 * ContoursEtChaineurContoursIteratif fills the contour and direction planes; ChaineurContours
 * stores them in the three shared pointers, which the helpers use without a test, and scans for
 * unvisited contour pixels. From each one, Suit walks backward and then forward, asking
 * ChercheVoisinChaine for the next pixel and recording the link with Enchaine_iter. Mode 1 takes
 * any free contour neighbour, while the other modes want the directions of both pixels to agree.
 */
#include "symbol/chaining.h"

#include <string>

#include "imaging/board.h"
#include "imaging/filters.h"
#include "imaging/planes.h"
#include "imaging/point_ops.h"
#include "source/ruban.h"
#include "symbol/contour_report.h"
#include "symbol/edges.h"

unsigned char* amplitude = nullptr;
unsigned char* direction = nullptr;
unsigned char* chainage = nullptr;

namespace {

// Indexed by Freeman code. Opposite steps are 4 apart, which is why (code + 4) % 8 reverses a
// link.
constexpr int kPas[8][2] = {{1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}};

bool DansPlan(TCoordonnee P)
{
    return P.x >= 0 && P.x < kCote && P.y >= 0 && P.y < kCote;
}
int Indice(TCoordonnee P)
{
    return P.y * kCote + P.x;
}
bool Visite(TCoordonnee P)
{
    return (direction[Indice(P)] & 1) != 0;
}
TCoordonnee Voisin(TCoordonnee P, int code)
{
    // The result can lie outside the plane, so DansPlan must accept it before Indice uses it.
    return TCoordonnee(static_cast<std::int16_t>(P.x + kPas[code][0]), static_cast<std::int16_t>(P.y + kPas[code][1]));
}
// The direction value one quarter turn from the gradient at P, along the contour.
int Long(TCoordonnee P, int quart)
{
    // A full turn is 256 and a quarter is 64. Bit 0 is dropped because it holds the visit mark,
    // and the sum wraps: 240 + 64 gives 48.
    return ((direction[Indice(P)] & 0xFE) + quart) & 0xFF;
}

using Suiveur = int (*)(int, int, int);

// A failed chaining closes its progress tape before it reports.
int Abandonne(const char* texte, unsigned reference)
{
    FermeRuban();
    return ErreurContour(texte, reference);
}

// Follows one chain from (x, y); each step marks a new pixel, so the walk is bounded.
int Suit(int x, int y, int enAvant, int mode)
{
    TCoordonnee courant(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
    for (;;) {
        // Marked before the search, so the walk cannot come back to this pixel and a closed
        // contour ends it.
        direction[Indice(courant)] |= 1;
        const int d = mode == 1 ? 0 : Long(courant, enAvant ? 64 : -64);
        TCoordonnee suivant;
        int code = 0;
        if (!ChercheVoisinChaine(courant, mode, d, enAvant, &suivant, &code))
            break;
        // Links are stored in chain order. Walking backward, the pixel found is the predecessor,
        // so the arguments are swapped and the code reversed: a step back along 3 is stored as 7
        // from the new pixel.
        const int fait =
            enAvant ? Enchaine_iter(courant, suivant, code) : Enchaine_iter(suivant, courant, (code + 4) % 8);
        if (!fait)
            return 0;
        courant = suivant;
    }
    // Clears only the open end, the successor nibble going forward and the predecessor nibble
    // going backward; the link on the other side stays.
    return enAvant ? Enchaine_iter(courant, courant, 8) : Enchaine_iter(courant, courant, -1);
}

}  // namespace

int Directions_vectorielles(int code, int* dx, int* dy)
{
    if (code < 0 || code > 7)
        return ErreurContour("Erreur de code", 374);
    *dx = kPas[code][0];
    *dy = kPas[code][1];
    return 1;
}

int Enchaine_iter(TCoordonnee P, TCoordonnee Q, int code)
{
    if (code >= 0 && code <= 7) {
        unsigned char& p = chainage[Indice(P)];
        unsigned char& q = chainage[Indice(Q)];
        // Each nibble is replaced without touching the other. For code 1, P gets 9 in its low
        // nibble and Q gets 8 + 5 = 13 in its high one. The added 8 tells code 0 from no link.
        p = static_cast<unsigned char>((p & 0xF0) | (8 + code));
        q = static_cast<unsigned char>((q & 0x0F) | ((8 + (code + 4) % 8) << 4));
        return 1;
    }
    if (code == 8) {
        chainage[Indice(P)] &= 0xF0;
        return 1;
    }
    if (code == -1) {
        chainage[Indice(Q)] &= 0x0F;
        return 1;
    }
    return ErreurContour("Erreur de code.", 501);
}

int triplet_ordonne_designe(int d, int codes[3])
{
    // m is the nearest of the eight directions, each 32 wide, and h the sixteenth of a turn that
    // holds d. Together they tell on which side of m the value lies, and that neighbour is tried
    // second. For d = 40, m = 1 and h = 2 give 1, 2, 0; for d = 20, h = 1 gives 1, 0, 2.
    const int m = ((d + 16) >> 5) & 7;
    const int h = (d >> 4) & 15;
    int second;
    if (h == 2 * m)
        second = 1;
    else if (h == ((2 * m - 1) & 15))
        second = -1;
    else
        return ErreurContour("Erreur de code.", 361);
    codes[0] = m;
    codes[1] = (m + second + 8) % 8;
    codes[2] = (m - second + 8) % 8;
    return 1;
}

int compatibilite_chainage(TCoordonnee P, TCoordonnee C, int enAvant)
{
    if (!DansPlan(C) || Visite(C) || amplitude[Indice(C)] == 0)
        return 0;
    int codes[3];
    // The link must hold from both ends: the search is repeated from C in the opposite sense of
    // travel, and P must be among its three candidates. This keeps a chain from jumping to a
    // contour that merely passes close by.
    if (!triplet_ordonne_designe(Long(C, enAvant ? -64 : 64), codes))
        return 0;
    for (int code : codes)
        if (Voisin(C, code) == P)
            return 1;
    return 0;
}

int ChercheVoisinChaine(TCoordonnee P, int mode, int d, int enAvant, TCoordonnee* suivant, int* code)
{
    // Free following does not use d or enAvant.
    if (mode == 1) {
        // Four-neighbours before diagonals.
        static const int ordre[8] = {0, 2, 4, 6, 1, 3, 5, 7};
        for (int c : ordre) {
            const TCoordonnee V = Voisin(P, c);
            if (DansPlan(V) && !Visite(V) && amplitude[Indice(V)] != 0) {
                *suivant = V;
                *code = c;
                return 1;
            }
        }
        return 0;
    }
    int codes[3];
    if (!triplet_ordonne_designe(d, codes))
        return ErreurContour("Echec au calcul de chainage", 321);
    for (int c : codes) {
        const TCoordonnee V = Voisin(P, c);
        if (compatibilite_chainage(P, V, enAvant)) {
            *suivant = V;
            *code = c;
            return 1;
        }
    }
    return 0;
}

int SuitChainageLibre(int x, int y, int enAvant)
{
    return Suit(x, y, enAvant, 1);
}

int SuitChainageDirige(int x, int y, int enAvant)
{
    if (Numeroplan(chainage) == 0) {
        const std::string decalage = std::to_string(y * kCote + x);
        return symbol_report::SignaleErreurJointe("Mauvais plan en n=", decalage.c_str(), 832);
    }
    return Suit(x, y, enAvant, 2);
}

int ChaineurContours(unsigned char* contour, unsigned char* dir, unsigned char* chaine, int mode)
{
    if (contour == nullptr || dir == nullptr || chaine == nullptr)
        return ErreurContour("Images non allouées.", 35);
    amplitude = contour;
    direction = dir;
    chainage = chaine;
    // Marks left by an earlier run would hide pixels from this one; the other seven bits keep the
    // direction.
    for (int i = 0; i < kCote * kCote; ++i)
        direction[i] &= 0xFE;
    Eff(chainage);
    if (!ActiveRuban("Chaînage"))
        return ErreurContour("Anomalie ruban", 295);

    const Suiveur suit = mode == 1 ? SuitChainageLibre : SuitChainageDirige;
    for (int y = 0; y < kCote; ++y) {
        for (int x = 0; x < kCote; ++x) {
            const int i = y * kCote + x;
            if (direction[i] & 1)
                continue;
            // Pixels off the contour are marked as well.
            direction[i] |= 1;
            if (amplitude[i] == 0)
                continue;
            // Backward first, then forward from the same pixel, which ends up inside the chain
            // with both links. The second walk cannot take pixels of the first, as they are
            // marked. Since a link is made only to an unmarked pixel, a closed contour is never
            // joined end to end.
            if (!suit(x, y, 0))
                return Abandonne("Echec au chaînage de précession.", 380);
            if (!suit(x, y, 1))
                return Abandonne("Echec au chaînage de succession.", 300);
        }
        if (fRuban)
            AvanceRuban(static_cast<std::uint8_t>(y * 100 / 256));
    }
    if (!FermeRuban())
        return ErreurContour("Anomalie ruban", 320);
    return 1;
}

int ContoursMorphologiques(unsigned char* source, unsigned char* contour, unsigned char* dir)
{
    const char chiffre = Numeroplan(source);
    if (chiffre == 0 || contour == nullptr || dir == nullptr)
        return ErreurContour("Images non allouées.", 35);
    // dir then holds grey levels, not angles. Free following suits this, as it reads nothing there
    // but the visit bit.
    Dilatation(source, dir);
    Opera(chiffre, dir, contour);
    return 1;
}

int ContoursEtChaineurContoursIteratif(int type, unsigned char* source, unsigned char* contour, unsigned char* dir,
                                       unsigned char* chaine, int n, std::uint8_t seuil, int mode)
{
    switch (type) {
    case 1:
        if (!ContoursMorphologiques(source, contour, dir))
            return 0;
        break;
    case 2:
    case 4:
    case 8:
        if (!CalculeContoursChaineurIteratif(type, source, contour, dir, n, seuil))
            return ErreurContour("Echec au calcul des contours.", 235);
        // Thinning takes both planes, so it must follow the contour computation and come before
        // the chaining.
        if (!AmincissementGradientFilaire(contour, dir))
            return ErreurContour("Echec à l'amincissement.", 244);
        break;
    default: return ErreurContour("Laplacien indéfini", 601);
    }
    Transfert(contour);
    return ChaineurContours(contour, dir, chaine, mode);
}
