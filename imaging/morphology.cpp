/*
 * Erodes or dilates a two-level plane over the eight neighbours of each pixel, and chains the two
 * operations in Morpho through a work plane. There, '2' dilates then erodes, which closes small
 * gaps, and '3' erodes then dilates, which removes small specks.
 */
#include <memory>
#include <new>

#include "imaging/filters.h"
#include "imaging/neighbourhood.h"

void Ero_dil(char c, unsigned char* src, unsigned char* dst)
{
    const bool erosion = c == '0';
    imaging::each_neighbourhood(imaging::or_source(src), imaging::or_destin(dst), imaging::kGradientBorder,
                                [erosion](const int* n) {
                                    for (int i = 0; i < 9; ++i) {
                                        // The centre needs no test: when no neighbour decides, it
                                        // is returned unchanged, so an off pixel stays off under
                                        // erosion and an on pixel stays on under dilation.
                                        if (i == 4)
                                            continue;
                                        if (erosion && n[i] < 128)
                                            return 0;
                                        if (!erosion && n[i] >= 128)
                                            return 255;
                                    }
                                    return n[4];
                                });
}

void Erosion(unsigned char* src, unsigned char* dst)
{
    Ero_dil('0', src, dst);
}

void Dilatation(unsigned char* src, unsigned char* dst)
{
    Ero_dil('1', src, dst);
}

void Morpho(char c, unsigned char* src, unsigned char* dst)
{
    src = imaging::or_source(src);
    dst = imaging::or_destin(dst);
    switch (c) {
    case '0': Ero_dil('0', src, dst); return;
    case '1': Ero_dil('1', src, dst); return;
    case '2':
    case '3': break;
    default: return;
    }
    // Without room for the intermediate plane nothing is done.
    std::unique_ptr<unsigned char[]> work(new (std::nothrow) unsigned char[imaging::kPlaneBytes]);
    if (!work)
        return;
    const char first = c == '2' ? '1' : '0';
    const char second = c == '2' ? '0' : '1';
    // The second pass needs the complete result of the first, hence the separate plane.
    Ero_dil(first, src, work.get());
    Ero_dil(second, work.get(), dst);
}
