/*
 * Clips the rectangle to 0 through 255 on both axes, then copies its rows from a plane of 256
 * bytes per row.
 */
#include "workbench/bloc.h"

#include <algorithm>

std::vector<unsigned char> RassembleBloc(const unsigned char* plane, const RectFig& r)
{
    const int left = std::max(r.left, 0), right = std::min(r.right, 255);
    const int top = std::max(r.top, 0), bottom = std::min(r.bottom, 255);
    std::vector<unsigned char> bloc;
    if (left > right || top > bottom)
        return bloc;
    bloc.reserve(static_cast<std::size_t>(right - left + 1) * static_cast<std::size_t>(bottom - top + 1));
    // The end pointer is one past the last pixel: columns 250 to 260 clip to 250 to 255, six
    // pixels.
    for (int y = top; y <= bottom; ++y)
        bloc.insert(bloc.end(), plane + y * 256 + left, plane + y * 256 + right + 1);
    return bloc;
}
