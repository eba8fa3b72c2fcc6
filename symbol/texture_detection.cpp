/*
 * Finds the largest compact blob of likely texels and turns its outline into a quadrilateral.
 * Detection drives the steps in a fixed order: likelihood map, labelling, choice of a blob,
 * smoothing, outline, Freeman chain, and lastly the fitting of lines to that chain. TI4 is the
 * working map throughout, and its values change meaning from step to step: 255 for a texel still
 * to be treated, then 1 and the labels, then 200 for a texel the chain has passed. TI1 to TI3 must
 * hold the criteria before Detection starts, and TI1 is overwritten on the way.
 */
#include <cstring>

#include "symbol/texture.h"
#include "symbol/texture_report.h"

namespace {

constexpr int kGraines = 40;
constexpr std::size_t kEntreesCode = sizeof(TTexture::code) / sizeof(TTexture::code[0]);
constexpr int kCodesFreeman = sizeof(TTexture::freeman);

}  // namespace

// Scan-line flood fill of the 4-connected texels of TI4 holding `ancienne`, from (x, y), with a
// circular queue of 40 seeds. A push that fills the queue ends the fill at once: the seeds still
// queued are dropped and the texels they would have reached keep their old value.
template <typename Cumul>
void TTexture::Remplissage(int x, int y, std::uint8_t ancienne, std::uint8_t nouvelle, Cumul cumul)
{
    struct Graine {
        std::int8_t x, ligne;
    };
    Graine file[kGraines];
    file[0] = {static_cast<std::int8_t>(x), static_cast<std::int8_t>(y)};
    int lecture = 0, ecriture = 1;
    while (lecture != ecriture) {
        const Graine g = file[lecture];
        lecture = (lecture + 1) % kGraines;
        std::uint8_t* ligne = TI4 + kTexelsCote * g.ligne;
        int u = g.x;
        // Going back to the left end of the run lets the single pass to the right cover all of it,
        // whichever of its texels was the seed.
        while (u > 0 && ligne[u - 1] == ancienne)
            --u;
        // One seed is enough for a run of the neighbouring row: the flag drops when a run is
        // seeded and rises again at a texel of another value.
        bool prete[2] = {true, true};  // above, below
        const int voisine[2] = {g.ligne - 1, g.ligne + 1};
        for (; u < kTexelsCote && ligne[u] == ancienne; ++u) {
            // Repainting is what marks a texel as done, so nouvelle must differ from ancienne.
            ligne[u] = nouvelle;
            cumul(u, g.ligne);
            for (int k = 0; k < 2; ++k) {
                if (voisine[k] < 0 || voisine[k] >= kTexelsCote)
                    continue;
                if (TI4[u + kTexelsCote * voisine[k]] != ancienne) {
                    prete[k] = true;
                    continue;
                }
                if (!prete[k])
                    continue;
                prete[k] = false;
                file[ecriture] = {static_cast<std::int8_t>(u), static_cast<std::int8_t>(voisine[k])};
                ecriture = (ecriture + 1) % kGraines;
                // Equal indices also mean an empty queue, so a full one could not be told apart;
                // at most 39 seeds can wait.
                if (ecriture == lecture)
                    return;
            }
        }
    }
}

// First pass over a blob: its texels go from 255 to 1 while their number and coordinate sums are
// gathered for the centroid.
TSommesRegion TTexture::TRemplis_CGravite(int x, int y)
{
    TSommesRegion s;
    Remplissage(x, y, 255, 1, [&s](int u, int v) {
        ++s.count;
        s.sx += u;
        s.sy += v;
    });
    return s;
}

// Second pass over the same blob, from 1 to its label, summing squared distances to the centroid.
// The caller must have set xcg and ycg from the first pass.
TMomentsRegion TTexture::TRemplis_Inertie_Etiquette(int x, int y, std::uint8_t label)
{
    TMomentsRegion m;
    Remplissage(x, y, 1, label, [this, &m](int u, int v) {
        const float dx = static_cast<float>(u) - xcg;
        const float dy = static_cast<float>(v) - ycg;
        m.Sxx += dx * dx;
        m.Syy += dy * dy;
    });
    return m;
}

int TTexture::Etiquetage()
{
    // Labels start at 2 because 0 is background and 1 is the mark of the first pass. Each label
    // uses up at least 11 of the 32 by 32 texels, so labels stay well below 255, which the scan
    // would take for an untreated texel.
    int label = 2;
    int entrees = 0;
    for (int y = 0; y < kTexelsCote; ++y)
        for (int x = 0; x < kTexelsCote; ++x) {
            if (TI4[x + kTexelsCote * y] != 255)
                continue;
            const TSommesRegion s = TRemplis_CGravite(x, y);
            // Small blobs stay at 1, which is no label, and Detection clears them when it keeps
            // the chosen one.
            if (s.count <= 10)
                continue;
            xcg = static_cast<float>(s.sx) / s.count;
            ycg = static_cast<float>(s.sy) / s.count;
            const TMomentsRegion m = TRemplis_Inertie_Etiquette(x, y, static_cast<std::uint8_t>(label));
            // A blob one texel wide has no horizontal spread, and the ratio would divide by zero.
            if (m.Sxx != 0) {
                // Near 1 when height and width agree: a full 4 by 4 square gives 20 / 20 = 1,
                // while 4 wide by 5 high gives 40 / 25 = 1.6 and is refused.
                const float excentricite = m.Syy / m.Sxx;
                // code holds ten blobs; later ones are labelled but no longer accepted.
                if (excentricite > 0.8 && excentricite < 1.4 && entrees < static_cast<int>(kEntreesCode))
                    code[entrees++] = {static_cast<std::uint8_t>(label), s.count};
            }
            ++label;
        }
    return entrees;
}

// A texel keeps its value if its neighbours all reach the threshold: eight of them in mode 1, four
// otherwise. Tsrc and Tdst must be different maps, or later texels would be judged on results. The
// outer ring is not written and keeps what Tdst held.
void TTexture::TErosion(std::uint8_t seuil, int mode)
{
    for (int y = 1; y < kTexelsCote - 1; ++y)
        for (int x = 1; x < kTexelsCote - 1; ++x) {
            const int c = x + kTexelsCote * y;
            bool tous = Tsrc[c - kTexelsCote] >= seuil && Tsrc[c - 1] >= seuil && Tsrc[c + 1] >= seuil &&
                        Tsrc[c + kTexelsCote] >= seuil;
            if (mode == 1)
                tous = tous && Tsrc[c - kTexelsCote - 1] >= seuil && Tsrc[c - kTexelsCote + 1] >= seuil &&
                       Tsrc[c + kTexelsCote - 1] >= seuil && Tsrc[c + kTexelsCote + 1] >= seuil;
            Tdst[c] = tous ? Tsrc[c] : 0;
        }
}

void TTexture::TDilatation(std::uint8_t seuil, int mode)
{
    for (int y = 1; y < kTexelsCote - 1; ++y)
        for (int x = 1; x < kTexelsCote - 1; ++x) {
            const int c = x + kTexelsCote * y;
            bool un = Tsrc[c - kTexelsCote] >= seuil || Tsrc[c - 1] >= seuil || Tsrc[c + 1] >= seuil ||
                      Tsrc[c + kTexelsCote] >= seuil;
            if (mode == 1)
                un = un || Tsrc[c - kTexelsCote - 1] >= seuil || Tsrc[c - kTexelsCote + 1] >= seuil ||
                     Tsrc[c + kTexelsCote - 1] >= seuil || Tsrc[c + kTexelsCote + 1] >= seuil;
            Tdst[c] = un ? 255 : Tsrc[c];
        }
}

// A closing, which fills small holes, then an opening, which removes thin spurs. Tsrc must point
// to TI4 on entry, and TIm must be cleared because its outer ring is read but not written here.
// The result ends in TI4.
void TTexture::Morphologie()
{
    Tdst = TIm;
    TDilatation(128, 2);
    Tsrc = TIm;
    Tdst = TI4;
    TErosion(128, 2);
    Tsrc = TI4;
    Tdst = TIm;
    TErosion(128, 2);
    Tsrc = TIm;
    Tdst = TI4;
    TDilatation(128, 2);
}

int TTexture::Freeman()
{
    int debut = 0;
    while (debut < kTexels && TI4[debut] == 0)
        ++debut;
    if (debut == kTexels)
        return 0;
    firstx = static_cast<std::int16_t>(debut % kTexelsCote);
    firsty = static_cast<std::int16_t>(debut / kTexelsCote);
    // Straight steps are tried before diagonal ones, so the walk does not cut across a corner and
    // leave its texel behind.
    static constexpr std::uint8_t kOrdre[8] = {0, 2, 4, 6, 1, 3, 5, 7};
    int x = firstx, y = firsty;
    int mouvements = 0;
    // One code is kept for the closing step.
    while (mouvements < kCodesFreeman - 1) {
        // The mark 200 keeps the walk from returning to a texel, since a step needs 255.
        TI4[x + kTexelsCote * y] = 200;
        int suivant = -1;
        for (std::uint8_t c : kOrdre) {
            const int u = x + FreemanToDX[c], v = y + FreemanToDY[c];
            if (u >= 0 && u < kTexelsCote && v >= 0 && v < kTexelsCote && TI4[u + kTexelsCote * v] == 255) {
                suivant = c;
                break;
            }
        }
        if (suivant < 0)
            break;
        freeman[mouvements++] = static_cast<std::uint8_t>(suivant);
        x += FreemanToDX[suivant];
        y += FreemanToDY[suivant];
    }
    const int dx = firstx - x, dy = firsty - y;
    // A walk that does not end beside its start is no closed contour: no chain.
    if (dx < -1 || dx > 1 || dy < -1 || dy > 1)
        return 0;
    // Ending one texel right of the start gives dx = -1, dy = 0, index 1 and code 4, a step left.
    // A lone texel yields a chain of length 1, which Detection refuses.
    freeman[mouvements] = DXDYToFreeman[(dx + 1) * 3 + (dy + 1)];
    return mouvements + 1;
}

TQuadrilatere TTexture::Detection()
{
    RemplisFond(FondVisu);
    Vraisemblance(rZoneTexels);
    TraceTexture("Follow-up Vraisemblance", 208);
    const int entrees = Etiquetage();
    if (entrees == 0)
        return QuadrilatereErreur;

    int choix = 0;
    // The strict comparison keeps the first blob met when two have the same size.
    for (int k = 1; k < entrees; ++k)
        if (code[k].count > code[choix].count)
            choix = k;
    const std::uint8_t label = code[choix].label;
    for (std::uint8_t& t : TI4)
        t = t == label ? 255 : 0;

    std::memset(TIm, 0, sizeof TIm);
    Tsrc = TI4;
    Morphologie();

    // Vraisemblance has finished with the scores in TI1, so the map can take the eroded blob.
    // Removing that inside from TI4 leaves the outline Freeman follows.
    Tsrc = TI4;
    Tdst = TI1;
    TErosion(128, 2);
    for (int k = 0; k < kTexels; ++k)
        TI4[k] &= static_cast<std::uint8_t>(~TI1[k]);
    SurimpressionTexels(abVisuTexture[0], TI4, TBipoint(0, 0, 31, 31), pSource, pDestin);

    const int L = Freeman();
    Trace("Freeman: ", L, 262);
    if (L <= 1)
        return QuadrilatereErreur;
    return QuadrilatereDeChaine(L);
}
