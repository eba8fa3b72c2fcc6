#pragma once

// The line table of the contour module and the settings of the line analysis. Every
// stage of the line pipeline (edges, chaining, vectorisation, joining, the search for
// the symbol's L) reads and writes these globals; the line finder window owns the
// table's lifetime and loads the settings from its options.

#include <cstdint>
#include <vector>

#include "symbol/geometry.h"

// Capacity of the table once allocated.
constexpr std::uint16_t kCapaciteTableLignes = 1500;

extern LIGNE_AB* algnTableLignes;  // NLA entries, null until allocated
extern std::uint16_t NLA;          // capacity, 0 until allocated
extern std::uint16_t wNbl;         // entries in use, 0 .. wNbl - 1
// Ordered pairs (i, j) of line indices rejected as a symbol's border: x = the line that
// ends at the corner, y = the line that starts there.
extern std::vector<TCoordonnee>* plstPairesExclues;

// Settings of the line analysis, with their start-up values.
extern std::uint16_t uLongueurMinChaine;                      // 4: points of a chain, pixels of a segment
extern std::uint16_t uLongueurMaxChaine;                      // 2047: points taken from one chain
extern std::uint8_t uSeuilRaccordementCarre;                  // 1: joining distance in pixels
extern float xSeuil_tanEcartAngulaireRaccordementParallele;   // tan 5 degrees
extern float xSeuil_tanEcartAngulaireRaccordementOrthogonal;  // tan 85 degrees
extern float xSeuil_tanEcartangulaireUnification;             // copy of the parallel tangent
extern float xSeuilAngulaireReconnaissanceSymbole;            // 65 degrees
extern float xSeuil_cosEcartAngulaireSymbole;                 // cos 65 degrees
extern std::uint16_t uLongueurMinBrancheSymbole;              // 10 pixels
extern float xRapportMaxBranchesSymbole;                      // 1.6666666

// Non-zero: allocates the table (1500) and the empty list of rejected pairs; 0: frees both.
int GereTableLignes(std::int16_t fAlloue);
LIGNE_AB* GetTableLignes();

// The first line of the table that holds P: 1 with its index, or 1 with index 0xFFFF when
// none holds it; 0 with 0xFFFF when a line cannot be tested.
int DesigneLigne(TCoordonnee P, TLigne* ligne, std::uint16_t* index);
// Whether P lies on the entry's segment (within 1.1 pixels); recomputes a length of 0.
int CoincidePointLigne(TCoordonnee P, LIGNE_AB& entree, std::int16_t* fErreur);

// Sort order of the table: (length of b) - (length of a), longest first.
int fcmp_DifferenceDeLongueur(const LIGNE_AB& a, const LIGNE_AB& b);
// Sorts the wNbl entries longest first; equal lengths keep their order, so the result
// never depends on the sort's whims.
void TrieTableLignes();

// Computes the angular settings from their degrees (run once at program start).
void InitialiseSeuilsContour();

int PaireLignesAdmise(std::int16_t i, std::int16_t j);
// fRetire 0 adds (i, j) unless present; otherwise takes it out.
int ExclutPaireLignes(std::int16_t i, std::int16_t j, std::int16_t fRetire);
void VideExclusionsLignes();
