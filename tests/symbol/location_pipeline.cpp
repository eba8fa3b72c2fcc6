/*
 * Finds the symbol's quadrilateral in a source plane and builds the turned test squares it is
 * tried on. LocateSymbol chains contours, turns the chains into entries of the global line table,
 * merges those entries, then searches them for the symbol, refitting the corners of each candidate
 * in a callback. The steps share that table and the planes after the source, so their order is
 * fixed.
 */
#include "location_pipeline.h"

#include <cmath>
#include <numbers>

#include "imaging/planes.h"
#include "source/ruban.h"
#include "source/trace.h"
#include "symbol/chaining.h"
#include "symbol/corners.h"
#include "symbol/line_table.h"
#include "symbol/line_repair.h"
#include "symbol/vectorisation.h"
#include "tests/symbol/location_support.h"
#include "tests/symbol/symbol_scene.h"

namespace location_test {

void PreparePlanes()
{
    symbol_test::PrepareReading();
    fRuban = 0;
    fTracage = 0;
}

void SetSceneSettings()
{
    SetCoreSettings();
    uSeuilRaccordementCarre = 2;
    uLongueurMinBrancheSymbole = 60;
}

symbol_test::RenderConditions TurnedSquare(double degrees, double perspective, int noise)
{
    // The corners run clockwise from the top left. With perspective 0.25, top is 60, so the top
    // side measures 120 pixels against 160 at the bottom.
    const double h = 80, top = h * (1 - perspective);
    const symbol_test::Point square[4] = {{-top, -h}, {top, -h}, {h, h}, {-h, h}};
    const double a = -degrees * std::numbers::pi / 180;  // y grows downwards
    symbol_test::RenderConditions c;
    for (int k = 0; k < 4; ++k)
        c.corners[k] = {128 + square[k].x * std::cos(a) - square[k].y * std::sin(a),
                        128 + square[k].x * std::sin(a) + square[k].y * std::cos(a)};
    c.noise = noise;
    return c;
}

Location LocateSymbol(unsigned char* source, const LocationSettings& settings)
{
    Location result;
    unsigned char* contour = PlanSuiv(source, 1);
    unsigned char* direction_plane = PlanSuiv(source, 2);
    unsigned char* chain = PlanSuiv(source, 3);
    const int mode = settings.kernel == 1 ? 1 : 2;
    result.status = ContoursEtChaineurContoursIteratif(settings.kernel, source, contour, direction_plane, chain,
                                                       settings.partitions, settings.zc_threshold, mode);
    // A failed chaining leaves the quadrilaterals at QuadrilatereErreur and accepted at 0.
    if (!result.status)
        return result;
    try {
        CompositionDeLignesZEBRI(chain);
    } catch (int condition) {
        // A full table is not fatal: the search goes on with the lines it holds and overflow
        // records the fact. Other conditions are rethrown.
        if (condition != kExceptionTableLignesPleine)
            throw;
        result.overflow = true;
    }
    RestaurationJointiveLignesZEBRI();
    AppelRestaurationUnificatriceLignesZEBRI();
    std::uint16_t i = 0;
    std::uint16_t j = 0;
    result.texels.fValidationTexel = settings.texel_validation ? 1 : 0;
    auto recalage = [&](TQuadrilatere* q) {
        // Copied before the refit, which may rewrite q; a later candidate overwrites it.
        result.found = *q;
        if (settings.refit == 1)
            return RecaleSpecifiqueHeliophobe4Coins(q, settings.corner_threshold, settings.corner_radius, source,
                                                    q->EstDroitEtPasOblique());
        // The corner map reuses the direction plane, whose contents are lost; the contour plane
        // must survive, since the search reads it. This branch reports success whatever the corner
        // search found.
        unsigned char* map = PlanSuiv(source, 2);
        EstimateurImageCoinDroit(source, settings.corner_threshold, map);
        RechercheCoins(*q, map, q, 4);
        return 1;
    };
    result.accepted = RechercheSymboleValidee(&result.refit, &i, &j, &result.texels, source, contour, recalage);
    return result;
}

}  // namespace location_test
