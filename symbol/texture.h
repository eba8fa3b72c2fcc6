#pragma once

// The texture engine: a grid of 32 x 32 texels of 8 x 8 pixels laid over a 256 x 256 plane.
// From the zero crossings of the Laplacian of the source plane (the edge pixels, in the work
// plane) it scores each texel on six criteria, validates the texels that look like a printed
// matrix code, and finds the quadrilateral of the largest validated region.
//
// Texel maps are 1,024 bytes, texel (x, y) at byte x + 32 * y; texel (x, y) covers the pixels
// 8x .. 8x + 7 and 8y .. 8y + 7. Texel zones are bipoints (x0, y0, x1, y1), both corners included.

#include <cstdint>

#include "symbol/geometry.h"
#include "symbol/texture_memory.h"

constexpr int kTexelsCote = 32;
constexpr int kTexels = kTexelsCote * kTexelsCote;
constexpr int kCoteTexel = 8;

// A line of the vectorised contour: a * x + b * y + c = 0 in pixel coordinates; vecteur[0] the
// segment (end minus start), [1] its start, [2] its end.
struct TDrt {
    TDroite droite = DroiteErreur;
    TVecteur vecteur[3] = {};
    std::int32_t longueur = 0;  // from the quadrilateral pass
    std::int32_t orglong = 0;   // from the pass over all lines
    std::uint16_t indice = 0;
};

// An accepted blob of the labelling.
struct TEntreeCode {
    std::uint8_t label = 0;
    std::uint16_t count = 0;
};

// Sums of a first fill: texels, and the sums of their columns and rows.
struct TSommesRegion {
    std::uint16_t count = 0;
    std::int32_t sx = 0;
    std::int32_t sy = 0;
};

// Second moments of a labelled region about (xcg, ycg).
struct TMomentsRegion {
    float Syy = 0;
    float Sxx = 0;
};

class TTexture {
public:
    TTexture();
    ~TTexture() = default;
    TTexture(const TTexture&) = delete;
    TTexture& operator=(const TTexture&) = delete;

    // Map selection: 1 TI1, 2 TI2, 3 TI3, 4 TI4; other numbers change nothing.
    void SetTsrc(int carte);
    void SetTdst(int carte);
    // Lays Tsrc into the destination plane, one 8 x 8 block per texel.
    void ShowTI();
    // The destination plane: 0 black, 1 a copy of the source, 2 white, other codes nothing.
    void RemplisFond(std::uint8_t code);

    // Criteria (scores into Tdst); zone criteria write only the texels of the zone.
    std::uint16_t pix_test(int x, int y) const;
    void Densite(TBipoint zone);
    void Granularite();
    void Discontinuite();
    void Continuite(TBipoint zone);
    void Proximite(TBipoint zone);
    void Compacite();
    std::uint16_t RemplisTexel(int tx, int ty) const;
    static std::uint16_t remplis(std::uint8_t* cellules, int i, int j, std::uint8_t valeur);
    // TI4 := 255 for the texels of the zone whose three scores pass the thresholds; their count.
    std::uint16_t Vraisemblance(TBipoint zone);

    // Detection of the quadrilateral of the largest acceptable blob; QuadrilatereErreur when none.
    TQuadrilatere Detection();
    int Etiquetage();
    TSommesRegion TRemplis_CGravite(int x, int y);
    TMomentsRegion TRemplis_Inertie_Etiquette(int x, int y, std::uint8_t label);
    void Morphologie();
    void TErosion(std::uint8_t seuil, int mode);
    void TDilatation(std::uint8_t seuil, int mode);
    int Freeman();
    int Vectorisation(int L);
    // The second half of the detection: lines of the chain of L codes in freeman, the four sides,
    // their correction and the corner search on the work plane.
    TQuadrilatere QuadrilatereDeChaine(int L);
    void Correction();

    // Commands 400 to 405, 407, 412 and 413 on the engine's own planes.
    void CmTexture(std::uint16_t commande);
    std::uint16_t VraisemblanceZone(std::uint8_t surimpression, TBipoint zone);
    // The command on the given planes, the engine's own planes put back afterwards.
    static void CmTextureSurPlans(TTexture* moteur, std::uint16_t commande, unsigned char* src, unsigned char* dst,
                                  unsigned char* travail);
    // The zone likelihood on the given planes; 0 when the zone lies outside rBornesTexels.
    static std::uint16_t VraisemblanceZoneSurPlans(TTexture* moteur, std::uint8_t surimpression, TBipoint zone,
                                                   unsigned char* src, unsigned char* dst, unsigned char* travail);

    std::uint8_t TI4[kTexels] = {};  // likelihood; then blob marks, labels and the contour
    unsigned char* pSource = nullptr;
    unsigned char* pDestin = nullptr;
    unsigned char* pContour = nullptr;  // zero crossings of the source's Laplacian
    std::uint8_t TI1[kTexels] = {};     // continuity, and the single-criterion pictures
    std::uint8_t TI2[kTexels] = {};     // density
    std::uint8_t TI3[kTexels] = {};     // proximity
    std::uint8_t TIm[kTexels] = {};     // scratch of the morphology
    std::uint8_t freeman[512] = {};
    TEntreeCode code[10];
    TDrt Droite[40];
    float xcg = 0, ycg = 0;
    std::int16_t firstx = 0, firsty = 0;
    std::uint8_t* Tsrc = nullptr;
    std::uint8_t* Tdst = nullptr;

private:
    // The zero crossings of pSource's Laplacian into pContour, found again when remembered.
    void PassagesParZero();
    std::uint8_t* Carte(int numero);
    bool PlansPresents() const;
    std::uint16_t CompteGranulaire(int tx, int ty) const;
    template <typename Cumul>
    void Remplissage(int x, int y, std::uint8_t ancienne, std::uint8_t nouvelle, Cumul cumul);
    bool Cotes(int n, std::int64_t LongueurTotale);
    void DessineSegment(std::uint8_t aiguillage, const TVecteur& P1, const TVecteur& P2);

    TMemoireZC memoireZC_;
};

// Settings of the module; the texture dialogs change them.
extern std::int16_t seuilzc;  // 60: threshold of the zero crossings
extern std::int16_t seuil1;   // 70: continuity
extern std::int16_t seuil2;   // 140: density
extern std::int16_t seuil3;   // 140: proximity
// Displays of the detection: [0] contour texels, [1] every line, [2] the four sides, [3] the
// corrected sides, [4] the corner reticles; 0 nothing, 1 on the source, 2 on the destination.
extern std::uint8_t abVisuTexture[5];
extern const std::uint8_t abVisuTextureDef[5];
extern std::uint8_t FondVisu;   // 1: background of detections and zone analyses
extern TBipoint rZoneTexels;    // (0, 0, 31, 31)
extern TBipoint rBornesTexels;  // (0, 0, 32, 32): 0 <= x0, 0 <= y0, x1 < 32, y1 < 32
extern TTexture* pTx;           // the engine, made at start; null when memory was short

// Freeman codes: 0 east, 1 south-east, 2 south (y grows downwards) ... 7 north-east.
extern const std::int8_t FreemanToDX[8];
extern const std::int8_t FreemanToDY[8];
// The code of a step, indexed (dx + 1) * 3 + (dy + 1); the centre (no step) is 0.
extern const std::uint8_t DXDYToFreeman[9];

// Switch 1 inverts (255 - p) on the source, 2 on the destination, the 8 x 8 blocks of the
// zone's texels whose map byte is not 0; 0 does nothing, any other switch reports code 1367.
void SurimpressionTexels(std::uint8_t aiguillage, const std::uint8_t* carte, TBipoint zone, unsigned char* src,
                         unsigned char* dst);

// The part of a zone that lies on the grid (an empty zone stays empty).
TBipoint ZoneTexelsSurGrille(TBipoint zone);
// Whether the zone lies within rBornesTexels.
bool ZoneTexelsAdmise(TBipoint zone);
