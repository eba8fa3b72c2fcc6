/*
 * Measures the histogram through cBipFenImage, binarises at the threshold's absolute value and
 * returns it with its sign: -90 binarises at 90.
 */
#include "reader/operations_plans.h"

#include <cstdint>
#include <cstdlib>

#include "imaging/point_ops.h"
#include "symbol/auto_threshold.h"
#include "symbol/drawing.h"

int SeuillageAutomatique(unsigned char* source, unsigned char* destination)
{
    std::uint16_t histogram[256], cumulated[256];
    HistogrammeFenetre(histogram, cumulated, source, cBipFenImage);
    const int threshold = SeuilEntreModes(histogram);
    Seuillage(std::abs(threshold), source, destination);
    return threshold;
}
