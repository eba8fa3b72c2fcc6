/*
 * Checks that a polygon scan calls its pixel function once for each pixel whose centre lies
 * inside, row by row and within a window. Scan runs ParcoursPolygone with Note, which logs the
 * visits through the opaque context pointer, and compares the returned count with the log; Block
 * builds expected lists in the same order. Further tests cover shared edges, refused calls and,
 * through poly_scan itself, the values interpolated between vertices.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "symbol/polygon_scan.h"

namespace {

using Pixels = std::vector<std::pair<int, int>>;

// The context must point to a Pixels list, as it is dereferenced at each call. Returning 0 lets
// the scan go on.
int Note(int x, int y, void* visites)
{
    static_cast<Pixels*>(visites)->emplace_back(x, y);
    return 0;
}

// The comparison of count and visits sits here so that each test using Scan checks it as well.
Pixels Scan(const std::vector<TCoordonnee>& sommets, TBipoint fenetre, std::uint32_t* compte = nullptr)
{
    Pixels visites;
    const std::uint32_t n =
        ParcoursPolygone(sommets.data(), static_cast<unsigned>(sommets.size()), fenetre, Note, &visites);
    if (compte)
        *compte = n;
    EXPECT_EQ(n, visites.size());
    return visites;
}

// Both corners are included. Lists are compared element by element, so y must stay the outer loop
// to match the scan's row order.
Pixels Block(int x0, int y0, int x1, int y1)
{
    Pixels p;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            p.emplace_back(x, y);
    return p;
}

TEST(ParcoursPolygone, CoversPixelCentresInRowOrderWithinTheWindow)
{
    const std::vector<TCoordonnee> carre = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    // The triangle (3, 2), (5, 2), (5, 4) shows the edge rule. In row 2 the centre line y = 2.5
    // meets the slanted edge at x = 3.5, exactly the centre of pixel 3, which is taken; in row 3
    // it meets it at 4.5, so only pixel 4 is left.
    struct Case {
        std::vector<TCoordonnee> sommets;
        TBipoint fenetre;
        Pixels attendus;
    } const cases[] = {
        {carre, {0, 0, 255, 255}, Block(0, 0, 3, 3)},
        {carre, {2, 2, 255, 255}, Block(2, 2, 3, 3)},
        {{{0, 7}, {9, 7}, {20, 7}, {3, 7}}, {0, 0, 255, 255}, {}},  // every vertex on one row
        {{{3, 2}, {5, 2}, {5, 4}}, {0, 0, 255, 255}, {{3, 2}, {4, 2}, {4, 3}}},
        // Off the plane on every side: only the window's pixels.
        {{{-100, -50}, {400, -50}, {400, 300}, {-100, 300}}, {250, 250, 255, 255}, Block(250, 250, 255, 255)},
    };
    for (const Case& c : cases) {
        std::uint32_t n = 0;
        EXPECT_EQ(Scan(c.sommets, c.fenetre, &n), c.attendus);
        EXPECT_EQ(n, c.attendus.size());
    }
}

TEST(ParcoursPolygone, FiveVerticesAreRefusedWithoutACall)
{
    // A convex pentagon, so its number of vertices is the only thing that sets it apart from an
    // accepted shape.
    const std::vector<TCoordonnee> cinq = {{0, 0}, {4, 0}, {6, 2}, {4, 4}, {0, 4}};
    EXPECT_TRUE(Scan(cinq, {0, 0, 255, 255}).empty());
}

TEST(ParcoursPolygone, TwoPolygonsSharingAnEdgeCoverEachPixelOnce)
{
    // A square cut along its diagonal, which runs through pixel centres, a rectangle cut along
    // one that does not, and a skewed pair of quadrilaterals sharing a slanted edge.
    const std::vector<std::vector<std::vector<TCoordonnee>>> pairs = {
        {{{0, 0}, {10, 0}, {10, 10}}, {{0, 0}, {10, 10}, {0, 10}}},
        {{{0, 0}, {10, 0}, {10, 7}}, {{0, 0}, {10, 7}, {0, 7}}},
        {{{10, 10}, {30, 12}, {27, 40}, {9, 38}}, {{30, 12}, {51, 15}, {49, 41}, {27, 40}}},
    };
    for (const auto& pair : pairs) {
        std::vector<int> couverture(65536, 0);
        for (const auto& poly : pair)
            for (auto [x, y] : Scan(poly, {0, 0, 255, 255}))
                ++couverture[x + 256 * y];
        // The pairs do not fill the plane, so the test here is at most one visit: a shared edge
        // must not give a pixel to both polygons.
        for (int k = 0; k < 65536; ++k)
            ASSERT_LE(couverture[k], 1) << "pixel " << k % 256 << "," << k / 256;
    }
    // The first two pairs fill a 10 x 10 and a 10 x 7 rectangle, so there a gap along the cut can
    // be detected too: each pixel must be visited exactly once. The third pair has no such simple
    // outline and is left out.
    for (int k = 0; k < 2; ++k) {
        std::vector<int> moities(100, 0);
        for (const auto& poly : pairs[k])
            for (auto [x, y] : Scan(poly, {0, 0, 255, 255}))
                ++moities[x + 10 * y];
        for (int i = 0; i < (k == 0 ? 100 : 70); ++i)
            EXPECT_EQ(moities[i], 1) << "pixel " << i % 10 << "," << i / 10;
    }
}

// Starts a second scan from within the first and stores its count. Note would dereference the null
// context, so the refusal has to come before the first pixel call.
int Reentre(int, int, void* resultat)
{
    const TCoordonnee tri[3] = {{0, 0}, {4, 0}, {0, 4}};
    *static_cast<std::uint32_t*>(resultat) = ParcoursPolygone(tri, 3, {0, 0, 255, 255}, Note, nullptr);
    return 0;
}

TEST(ParcoursPolygone, AScanStartedFromAPixelFunctionIsRefused)
{
    const TCoordonnee un[3] = {{0, 0}, {2, 0}, {0, 2}};
    // Starts at 99 so that a 0 afterwards proves the inner call was made and refused; the outer
    // scan still counts its own pixels.
    std::uint32_t interieur = 99;
    EXPECT_GT(ParcoursPolygone(un, 3, {0, 0, 255, 255}, Reentre, &interieur), 0u);
    EXPECT_EQ(interieur, 0u);
    // Once the scan is over, the next one runs.
    Pixels visites;
    const std::uint32_t n = ParcoursPolygone(un, 3, {0, 0, 255, 255}, Note, &visites);
    EXPECT_EQ(n, visites.size());
    EXPECT_FALSE(visites.empty());
}

TEST(PolyScan, InterpolatesMaskedValuesAtPixelCentres)
{
    // Value 2 is 3x + 2y at each vertex.
    TPolygoneBalayage p;
    p.n = 4;
    p.masque = kMasqueSx | kMasqueSy | (1u << 2);
    const double coins[4][2] = {{10, 5}, {40, 8}, {37, 30}, {12, 26}};
    for (int k = 0; k < 4; ++k) {
        p.sommet[k].v[0] = coins[k][0];
        p.sommet[k].v[1] = coins[k][1];
        // A linear function is reproduced exactly by interpolation, so the deviation should be
        // rounding only. Values taken at (x, y) instead of the centre would be off by 3 * 0.5 + 2
        // * 0.5 = 2.5.
        p.sommet[k].v[2] = 3 * coins[k][0] + 2 * coins[k][1];
    }
    const TBipoint fenetre(0, 0, 255, 255);
    struct Releve {
        int pixels = 0;
        double ecart = 0;
    } releve;
    poly_scan(
        &p, &fenetre,
        [](int x, int y, const TSommetBalayage& v, void* c) {
            // The lambda captures nothing, so that it converts to a plain function pointer; its
            // results travel through the context.
            auto* r = static_cast<Releve*>(c);
            ++r->pixels;
            r->ecart = std::max(r->ecart, std::abs(v.v[2] - (3 * (x + 0.5) + 2 * (y + 0.5))));
        },
        &releve);
    // The quadrilateral has an area of 593, so more than 400 pixels must be visited. Without this
    // check, a scan that visited nothing would pass with a deviation of 0.
    EXPECT_GT(releve.pixels, 400);
    EXPECT_LT(releve.ecart, 1e-9);
}

}  // namespace
