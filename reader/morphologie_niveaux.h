#pragma once

// Morphology of a given depth: erosion, dilation, closing and opening repeated
// `depth` times with the workbench's 3 x 3 step, and the strip that runs it.

#include <cstdint>

#include "workbench/bandeaux.h"

// operation '0' erosion, '1' dilation, '2' closing, '3' opening; the result is in
// destination. Depth 2 or more needs the spare plane: without it nothing is done.
void MorphologieMultiNiveau(char operation, unsigned char* source, unsigned char* destination, int depth,
                            unsigned char* spare);

class TConvmorphoMultiLevel : public TChoixMenu {
public:
    TConvmorphoMultiLevel(TWindow* parent, std::uint8_t depth);
    void EvCommun(char c) override;

    std::uint8_t uProfondeur;
};
