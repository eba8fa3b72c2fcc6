#pragma once

// Locating and reading a symbol in one plane, in the order the line finder and the reader
// run it: contours and chains, lines, joining and unification, the search for the L (with
// the texture validation of each candidate), the corner re-fit, then the reading with the
// module count measured and, when that fails, with the count proposed for the image.
// The stages are exposed one by one for the windows that run them step by step.

#include <cstdint>

#include "symbol/data_matrix.h"
#include "symbol/geometry.h"

// The line finder's settings; the defaults are those of its options ("Chercheur de lignes").
struct LineFinderSettings {
    std::uint8_t laplacian = 4;           // "laplacien": 1 binary contours, 2, 4 or 8 a Laplacian kernel
    std::uint8_t zc_threshold = 1;        // "seuil ZC"
    std::int16_t partitions = 8;          // "partitions": gradient-direction classes
    std::int16_t corner_threshold = 128;  // "Seuil des coins"
    std::uint8_t corner_kernel = 3;       // "Voisinage des coins (noyau)"
    std::int16_t refit = 1;               // "Type recalage": 0 none, 1 away from the centre, 2 corner sweep
    bool texture_validation = true;       // "Validation texel"
    float parallel_join_degrees = 25.0f;  // "Seuil E.A. Raccordement //" (also the unification)
    float l_join_degrees = 65.0f;         // "Seuil E.A. Raccordement L"
    std::uint8_t join_distance = 1;       // "Seuil raccordement"
    std::uint16_t min_leg = 10;           // "Seuil taille minimale symbole"
    float max_leg_ratio = 1.6666666f;     // "Seuil Rapport de longueurs maximal symbole"
    std::uint16_t min_chain = 4;          // "Longueur minimale de chaîne"
};

// The reading-properties word the reader starts with: corner index valid, dark border runs,
// mirror bit and mirror tracking. Bit 5 (drop the border run at the anchored end of each
// cut) is left clear: the cuts of the count measurement run from side to side of the
// symbol, so the run it drops is always a module of the clock track, and the count came
// out one short.
constexpr std::uint16_t kProprietesLectureDefaut = 0xD8;

// The reader's settings; the defaults are those of its options ("Lecture de symbole").
struct ReaderSettings {
    bool clock_support = true;                            // "support horloge": mode 3, else mode 2
    std::uint16_t properties = kProprietesLectureDefaut;  // "Propriétés de lecture de symbole (bit-wise)"
    unsigned count = 0;                                   // 0: measured; else read with this count (mode 2)
    unsigned fallback_count = 0;  // taken when the measured reading fails; 0 when none is proposed
};

struct LocateReadSettings {
    LineFinderSettings lines;
    ReaderSettings reader;
};

// The stage at which the chain stopped.
enum class LocateReadStatus {
    kRead,       // the matrix holds the symbol
    kNoContour,  // no contour, or no line at all
    kNoL,        // no L among the lines (or none whose texture is the symbol's)
    kCorners,    // the re-fit failed or left a degenerate quadrilateral
    kCount,      // the module count could not be measured and none was proposed
    kReading,    // the reading failed
};

struct LocateReadResult {
    LocateReadStatus status = LocateReadStatus::kNoContour;
    bool overflow = false;                       // the line table filled up; the lines found so far were used
    TQuadrilatere found = QuadrilatereErreur;    // the L's parallelogram
    TQuadrilatere corners = QuadrilatereErreur;  // after the re-fit: the quadrilateral read
    std::uint16_t texels_total = 0;              // texture validation of the last candidate
    std::uint16_t texels_symbol = 0;
    std::uint16_t texel_period = 0;
    unsigned measured_count = 0;  // the count measured, 0 when the measure failed
    unsigned forced_count = 0;    // the count given or taken as fallback, 0 when the read one was measured
};

// tan(degrees), with 90 giving the undefined float as the line finder stores it.
float TangenteAngle(float degrees);
// Sets the line-analysis globals of the core from the settings.
void ApplyLineFinderSettings(const LineFinderSettings& settings);

// Contours of `source` into the three planes after it, chaining, lines (a full table is
// noted in `overflow` and its lines kept), joining and unification. 0 when a step failed.
int FindLines(unsigned char* source, const LineFinderSettings& settings, bool* overflow);
// Re-fits the corners of q on `plane` by the settings' re-fit type; the corner sweep uses
// the plane two after `plane` for its corner map. 0 when the re-fit failed.
int CorrectQuadrilateral(TQuadrilatere* q, unsigned char* plane, const LineFinderSettings& settings);
// The search for the L among the lines of the table, each candidate re-fitted and, when
// the settings ask, validated by its texture; a rejected pair is excluded and the search
// goes on. Fills found, corners and the texel counts; 0 when no candidate was accepted.
int SearchSymbol(unsigned char* source, const LineFinderSettings& settings, LocateReadResult* result);
// Reads the symbol in q (corners as the reader takes them) from `source`, with its marks
// in `destination`; the count measured, else the reader's fallback. Sets the status, the
// counts, and the matrix (emptied on failure).
LocateReadStatus ReadLocatedSymbol(const TQuadrilatere& q, unsigned char* source, unsigned char* destination,
                                   const ReaderSettings& settings, TDataMatrix* symbol, LocateReadResult* result);

// The whole chain on `source`, one of the image planes; the three to five planes after it
// receive the intermediate results. The line table is used when it exists (the line finder
// keeps its lines), else made for the call. `symbol` receives the matrix read.
LocateReadResult LocateAndReadSymbol(unsigned char* source, const LocateReadSettings& settings, TDataMatrix* symbol);

// The count the reader proposes for an image when the measure fails: the last two digits
// of a coded name, else the size of the image's associated symbol file; 0 when none.
unsigned ProposedModuleCount(const char* image, const char* ini);
