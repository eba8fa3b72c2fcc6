#pragma once

// TComparateurSymbole: the tool window "Comparateur de symboles" that shows,
// side by side, the reference symbol (the symbol file associated with the
// image) and the reader's matrix, marks the modules that differ and counts
// them. The marks are kept by the comparator: the matrix compared is never
// changed by them.

#include <cstddef>
#include <cstdint>

#include "reader/matrice_symbole.h"
#include "symbol/data_matrix.h"
#include "workbench/outils.h"

class TComparateurSymbole : public TAssociatif {
public:
    TComparateurSymbole(TWindow* parent, TDataMatrix* gauche, TDataMatrix* droit, std::int16_t fGauchePossede,
                        std::int16_t fDroitPossede);
    ~TComparateurSymbole() override;

    void Paint(TDC& dc, bool erase, TRect& rect) override;
    void Compare();
    // The result text, cut to size - 1 characters.
    void RedigeComparaison(char* buffer, std::size_t size) const;
    // Row by row, the modules of the right matrix whose colour differs from the left one's.
    const MarquesSymbole& Marques() const { return marques_; }

    TDataMatrix* pSymboleDroit;
    TDataMatrix* pSymboleGauche;
    std::int16_t fDroitPossede;
    std::int16_t fGauchePossede;
    std::int16_t iDemiLargeur, iDemiHauteur;
    std::uint16_t wDistance = 0;
    TRect rGauche, rDroit, rTexte;

private:
    MarquesSymbole marques_;
};

extern TComparateurSymbole* pComparateurSymbole;

// Shows the two matrices in the comparator (made when there is none) and compares them.
TComparateurSymbole* OuvreComparateurSymbole(TWindow* parent, TDataMatrix* gauche, TDataMatrix* droit,
                                             std::int16_t fGauchePossede, std::int16_t fDroitPossede);
