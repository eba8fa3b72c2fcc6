#pragma once

// The line finder's chain from a raw plane to a located quadrilateral, for the
// end-to-end suites and the benchmarks, and the image planes it runs in.

#include <cstdint>

#include "symbol/geometry.h"
#include "symbol/l_search_texture.h"
#include "tests/symbol/perspective_render.h"

namespace location_test {

// Starts the planes and the reading module once; tape and tracing off.
void PreparePlanes();

struct LocationSettings {
    int kernel = 8;
    int partitions = 16;
    // Above the 127 or so that a crossing scores when the Laplacian is exactly 0 on one of
    // its two pixels, so only crossings between the two lobes of an edge are kept.
    std::uint8_t zc_threshold = 150;
    int refit = 1;  // 1 away from the centre, 2 corner search on the upright corner map
    int corner_threshold = 40;
    std::uint8_t corner_radius = 6;
    // The line finder's "Validation texel": each candidate checked by its texture.
    bool texel_validation = false;
};

struct Location {
    int status = 0;                            // result of the chaining
    bool overflow = false;                     // the line table filled up (exception 110)
    TQuadrilatere found = QuadrilatereErreur;  // the last candidate's parallelogram
    TQuadrilatere refit = QuadrilatereErreur;  // after the corner re-fit (and accepted by texture)
    int accepted = 0;                          // the search's result
    TValidationTexel texels;                   // the texture counts of the last candidate
};

// The core's settings with the line finder's choices for the generated scenes: a two-pixel
// joining distance, and legs of at least 60 pixels so that no L among the data modules competes.
void SetSceneSettings();

// A symbol of side 160 centred in the plane, its top side shortened by `perspective`, then
// turned by `degrees` counter-clockwise on the screen, with uniform noise of that amplitude.
symbol_test::RenderConditions TurnedSquare(double degrees, double perspective, int noise);

// Contours and chaining into the planes after the source, lines, joining and unification,
// the search for the L, the corner re-fit and the texture validation, as the line finder chains
// them (the plane after the source is its destination plane).
Location LocateSymbol(unsigned char* source, const LocationSettings& settings);

}  // namespace location_test
