/*
 * Checks the texture engine step by step on small planes whose scores are known. Edge pixels drawn
 * in the work plane go through the five edge criteria, each writing the map chosen by SetTdst,
 * while compactness reads the source plane instead. The likelihood then combines maps TI1 to TI3
 * into TI4. Other tests cover background filling, the block display, the inverting overlay and the
 * clipping of zones to the 32 x 32 grid.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "location_support.h"
#include "platform/windows/message_box.h"
#include "report_expect.h"
#include "symbol/texture.h"
#include "texture_support.h"

namespace {

using location_test::DrawAscii;
using texture_test::Banc;
using texture_test::Plane;

// GoogleTest builds a new fixture for each test, so planes start at zero; reglages puts the global
// settings back when it is destroyed.
class TextureEngine : public SymbolReports {
protected:
    texture_test::ReglagesTexture reglages;
    Banc banc;
};

TEST_F(TextureEngine, StartsWithTheDefaultSettingsAndAnEngine)
{
    ASSERT_NE(pTx, nullptr);
    EXPECT_EQ(std::vector<int>(abVisuTexture, abVisuTexture + 5), (std::vector<int>{0, 0, 0, 2, 2}));
    EXPECT_EQ(rZoneTexels, TBipoint(0, 0, 31, 31));
    EXPECT_EQ(rBornesTexels, TBipoint(0, 0, 32, 32));
    EXPECT_EQ(std::vector<int>({seuilzc, seuil1, seuil2, seuil3, FondVisu}), (std::vector<int>{60, 70, 140, 140, 1}));
    // Built outside Banc, which would install planes, so the pointers show the constructor's own
    // state.
    TTexture neuf;
    EXPECT_EQ(neuf.pSource, nullptr);
    EXPECT_EQ(neuf.pContour, nullptr);
    EXPECT_FALSE(neuf.Droite[39].droite.Existe());
}

TEST_F(TextureEngine, MapSelectionIgnoresUnknownNumbers)
{
    // Valid choices come first, so the refused 5 and 0 must leave maps 3 and 4 selected.
    banc->SetTsrc(3);
    banc->SetTdst(4);
    banc->SetTsrc(5);
    banc->SetTdst(0);
    EXPECT_EQ(banc->Tsrc, banc->TI3);
    EXPECT_EQ(banc->Tdst, banc->TI4);
}

TEST_F(TextureEngine, BackgroundCodes)
{
    for (int k = 0; k < 65536; ++k) {
        banc.source[k] = static_cast<unsigned char>(k * 7);
        banc.destin[k] = 99;
    }
    // The unknown code goes first, while the destination still holds 99 everywhere; any write
    // would show.
    banc->RemplisFond(3);
    EXPECT_EQ(banc.destin, Plane(65536, 99));
    banc->RemplisFond(1);
    EXPECT_EQ(banc.destin, banc.source);
    banc->RemplisFond(2);
    EXPECT_EQ(banc.destin, Plane(65536, 255));
    banc->RemplisFond(0);
    EXPECT_EQ(banc.destin, Plane(65536, 0));
}

TEST_F(TextureEngine, ShowTILaysEachTexelAsABlock)
{
    // The modulus keeps values within a byte and, not being a multiple of 32, makes vertically
    // adjacent texels differ too.
    for (int k = 0; k < kTexels; ++k)
        banc->TI2[k] = static_cast<std::uint8_t>(k % 251);
    banc->SetTsrc(2);
    banc->ShowTI();
    // Steps 5 and 3 share no factor with 8, so the samples reach every offset within a block.
    // Pixel (48, 10) lies in texel (6, 1) and must read 38.
    for (int y = 0; y < 256; y += 5)
        for (int x = 0; x < 256; x += 3)
            ASSERT_EQ(banc.destin[x + 256 * y], (x / 8 + 32 * (y / 8)) % 251) << x << "," << y;
}

TEST_F(TextureEngine, OverlayInvertsTheBlocksOfMarkedTexelsAndRestoresOnASecondPass)
{
    std::uint8_t carte[kTexels] = {};
    // Marks of 7 and 1 show that a texel need not hold 255 to be inverted.
    texture_test::DessineTexels(carte, 30, 30, {"##", "##"}, 7);
    carte[5] = 1;
    // No byte equals its own inversion, since 255 is odd, so a changed pixel can't pass for an
    // untouched one.
    for (int k = 0; k < 65536; ++k)
        banc.destin[k] = static_cast<unsigned char>(k % 200);
    const Plane avant = banc.destin;
    SurimpressionTexels(2, carte, {0, 0, 31, 31}, banc.source.data(), banc.destin.data());
    // Opposite corners of the marked blocks: texels 30 and 31 cover pixels 240 to 255, and texel 5
    // covers columns 40 to 47 of rows 0 to 7.
    for (auto [x, y] : {std::pair{255, 255}, {248, 240}, {47, 7}, {40, 0}})
        EXPECT_EQ(banc.destin[x + 256 * y], 255 - avant[x + 256 * y]) << x << "," << y;
    // Pixels just outside those blocks, plus the plane's first pixel.
    for (auto [x, y] : {std::pair{239, 239}, {39, 0}, {48, 0}, {0, 0}})
        EXPECT_EQ(banc.destin[x + 256 * y], avant[x + 256 * y]) << x << "," << y;
    EXPECT_EQ(banc.source, Plane(65536, 0));
    // Inverting twice gives 255 - (255 - v) = v, so a second identical call erases the overlay.
    SurimpressionTexels(2, carte, {0, 0, 31, 31}, banc.source.data(), banc.destin.data());
    EXPECT_EQ(banc.destin, avant);
}

TEST_F(TextureEngine, OverlaySwitchesZeroAndOutOfRange)
{
    std::uint8_t carte[kTexels];
    std::memset(carte, 255, sizeof carte);
    windows::clear_message_box_log();
    SurimpressionTexels(0, carte, {0, 0, 31, 31}, banc.source.data(), banc.destin.data());
    SurimpressionTexels(3, carte, {0, 0, 31, 31}, banc.source.data(), banc.destin.data());
    EXPECT_EQ(banc.source, Plane(65536, 0));
    EXPECT_EQ(banc.destin, Plane(65536, 0));
    // One message for two calls: switch 0 is silent, and 3 reports an error without drawing.
    ASSERT_EQ(windows::message_box_log().size(), 1u);
    EXPECT_EQ(windows::message_box_log()[0].text, "Erreur code (Ref. 1367).");
    // Switch 1 on the source; a zone in pixel units stays on the grid.
    SurimpressionTexels(1, carte, {0, 0, 255, 255}, banc.source.data(), banc.destin.data());
    // Zero inverted once is 255 over the whole plane; a block inverted twice would be back at 0.
    EXPECT_EQ(banc.source, Plane(65536, 255));
}

// A texel picture drawn in texel (2, 3) of the work plane, and its five edge scores there.
struct Picture {
    const char* nom;
    std::vector<std::string> pixels;
    // Expected bytes in the order the criteria run below.
    int densite, granularite, discontinuite, continuite, proximite;
};

TEST_F(TextureEngine, EdgeCriteriaOnSmallPictures)
{
    const Picture cases[] = {
        {"isolated pixel", {"#"}, 0, 50, 0, 0, 0},
        {"pair", {"##"}, 0, 100, 0, 0, 0},
        {"diagonal pair", {"#.", ".#"}, 0, 100, 0, 0, 0},
        {"line of three", {"###"}, 0, 0, 100, 45, 0},
        {"bent line of five", {"###", "..#", "..#"}, 0, 0, 100, 75, 0},
        {"two pixels one apart", {"#.#"}, 0, 100, 0, 0, 15},
        {"gap across and along", {".#.", "#.#", ".#."}, 0, 0, 0, 60, 30},
        {"square of four", {"##", "##"}, 40, 0, 0, 60, 0},
        {"block of nine", {"###", "###", "###"}, 160, 0, 0, 135, 0},
    };
    // Zone bounds are inclusive, so this is the single texel (2, 3).
    const TBipoint zone(2, 3, 2, 3);
    for (const Picture& c : cases) {
        std::fill(banc.travail.begin(), banc.travail.end(), 0);
        // Texel (2, 3) starts at pixel (16, 24). Drawing from (17, 25) keeps pictures of up to 3 x
        // 3 off its edges, so nothing touches a neighbouring texel.
        DrawAscii(banc.travail.data(), 17, 25, c.pixels);
        const int texel = 2 + 32 * 3;
        std::vector<int> scores;
        // All five criteria write to TI1, so each score is read before the next call overwrites
        // it.
        banc->SetTdst(1);
        banc->Densite(zone);
        scores.push_back(banc->TI1[texel]);
        banc->Granularite();
        scores.push_back(banc->TI1[texel]);
        banc->Discontinuite();
        scores.push_back(banc->TI1[texel]);
        banc->Continuite(zone);
        scores.push_back(banc->TI1[texel]);
        banc->Proximite(zone);
        scores.push_back(banc->TI1[texel]);
        EXPECT_EQ(scores, (std::vector<int>{c.densite, c.granularite, c.discontinuite, c.continuite, c.proximite}))
            << c.nom;
    }
}

TEST_F(TextureEngine, BlankAndFullWorkPlanes)
{
    const TBipoint tout(0, 0, 31, 31);
    for (const unsigned char valeur : {0, 255}) {
        std::fill(banc.travail.begin(), banc.travail.end(), valeur);
        std::vector<std::vector<std::uint8_t>> cartes;
        // Granularite and Discontinuite take no zone, so their member pointers have another type
        // and need a loop of their own. The maps are stored in running order, which attendues
        // follows.
        for (auto critere : {&TTexture::Granularite, &TTexture::Discontinuite}) {
            (*banc.*critere)();
            cartes.emplace_back(banc->TI1, banc->TI1 + kTexels);
        }
        for (auto critere : {&TTexture::Densite, &TTexture::Continuite, &TTexture::Proximite}) {
            (*banc.*critere)(tout);
            cartes.emplace_back(banc->TI1, banc->TI1 + kTexels);
        }
        // On a full plane density and continuity reach the byte's maximum; the other three stay at
        // 0 on both planes.
        const std::uint8_t bord = valeur ? 255 : 0;
        const std::vector<std::vector<std::uint8_t>> attendues = {
            std::vector<std::uint8_t>(kTexels, 0), std::vector<std::uint8_t>(kTexels, 0),
            std::vector<std::uint8_t>(kTexels, bord), std::vector<std::uint8_t>(kTexels, bord),
            std::vector<std::uint8_t>(kTexels, 0)};
        EXPECT_EQ(cartes, attendues) << "work plane of " << int{valeur};
    }
    std::fill(banc.travail.begin(), banc.travail.end(), 0);
    // Vraisemblance expects continuity in TI1, density in TI2 and proximity in TI3. Zero
    // continuity does not exceed seuil1, so no texel is validated.
    banc->SetTdst(1);
    banc->Continuite(tout);
    banc->SetTdst(2);
    banc->Densite(tout);
    banc->SetTdst(3);
    banc->Proximite(tout);
    EXPECT_EQ(banc->Vraisemblance(tout), 0);
}

TEST_F(TextureEngine, NeighboursOffThePlaneCountAsNotSet)
{
    // A gap on column 0 between two edge pixels above and below counts; beside the border it does not.
    DrawAscii(banc.travail.data(), 0, 10, {"#", ".", "#"});
    DrawAscii(banc.travail.data(), 0, 20, {".#"});
    // Pixel (0, 11) is unset, with set pixels above (0x002) and below (0x020). In the next check
    // 0x008 is the right-hand neighbour.
    EXPECT_EQ(banc->pix_test(0, 11), 0x200 | 0x002 | 0x020 | 0x400);
    EXPECT_EQ(banc->pix_test(0, 20), 0x200 | 0x008);
    banc->SetTdst(3);
    // Texels (0, 1) and (0, 2) hold rows 8 to 15 and 16 to 23, hence one of the two drawings each.
    banc->Proximite({0, 1, 0, 2});
    EXPECT_EQ(banc->TI3[32], 15);
    EXPECT_EQ(banc->TI3[64], 0);
    // A corner pixel surrounded on the plane's side only.
    DrawAscii(banc.travail.data(), 254, 254, {"##", "##"});
    EXPECT_EQ(banc->pix_test(255, 255), 0x001 | 0x002 | 0x080 | 0x100 | 0x400);
    EXPECT_EQ(banc->pix_test(0, 0), 0x200);
}

// The window of a texel starts one pixel right of and below its block: 3 * 8 + 1 = 25.
TEST_F(TextureEngine, CompactnessCountsRegionsOfTheShiftedWindow)
{
    for (int k = 0; k < 65536; ++k)
        banc.source[k] = 200;
    // A checkerboard in the window of texel (3, 3): pixels 25..32 in both directions.
    for (int y = 25; y <= 32; ++y)
        for (int x = 25; x <= 32; ++x)
            banc.source[x + 256 * y] = (x + y) % 2 ? 0 : 255;
    // The window of texel (31, 0) runs on to column 0 of the next pixel rows; that of (4, 31) to row 0.
    banc.source[0 + 256 * 5] = 0;
    // Window columns 33 to 40 and rows 249 to 256 belong to texel (4, 31); row 256 wraps to row 0,
    // so this pixel is in its last column.
    banc.source[40 + 256 * 0] = 0;
    banc->SetTdst(4);
    banc->Compacite();
    EXPECT_EQ(banc->TI4[3 + 32 * 3], 0);
    // One odd pixel makes a second region and lowers the score from 215 to 175.
    EXPECT_EQ(banc->TI4[31], 175);
    EXPECT_EQ(banc->TI4[4 + 32 * 31], 175);
    EXPECT_EQ(banc->TI4[0], 215);
    EXPECT_EQ(banc->TI4[4 + 32 * 30], 215);
    // Equal pixels of the checkerboard touch only diagonally, which does not join them, so each of
    // the 64 is a region.
    EXPECT_EQ(banc->RemplisTexel(3, 3), 64);
}

TEST_F(TextureEngine, LikelihoodComparesStrictlyWithTheThresholds)
{
    // With the default thresholds a texel needs continuity above 70 and both density and proximity
    // below 140; 70 and 140 themselves fail.
    struct Case {
        std::uint8_t continuite, densite, proximite;
        std::uint8_t attendu;
    } const cases[] = {
        {71, 139, 139, 255}, {70, 0, 0, 0}, {255, 140, 0, 0}, {255, 0, 140, 0}, {255, 0, 0, 255},
    };
    // Filling TI4 with 9 first shows that texels outside the zone are cleared, as texel 5 is
    // checked to be.
    std::memset(banc->TI4, 9, kTexels);
    for (int k = 0; k < 5; ++k) {
        banc->TI1[k] = cases[k].continuite;
        banc->TI2[k] = cases[k].densite;
        banc->TI3[k] = cases[k].proximite;
    }
    EXPECT_EQ(banc->Vraisemblance({0, 0, 4, 0}), 2);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(banc->TI4[k], cases[k].attendu) << k;
    EXPECT_EQ(banc->TI4[5], 0);
    // An inverted zone scores nothing.
    EXPECT_EQ(banc->Vraisemblance({5, 5, 4, 4}), 0);
    EXPECT_EQ(std::count(banc->TI4, banc->TI4 + kTexels, 0), kTexels);
}

TEST_F(TextureEngine, ZonesInPixelUnitsStayOnTheGrid)
{
    std::fill(banc.travail.begin(), banc.travail.end(), 255);
    std::memset(banc->TI1, 0, kTexels);
    const TBipoint pixels(0, 0, 255, 255);
    // The plane pointers and the chain filled with 3 serve as witnesses: an unclipped index such
    // as 255 + 32 * 255 would lie far beyond a map's 1024 bytes and could overwrite other members.
    unsigned char* const planes[3] = {banc->pSource, banc->pDestin, banc->pContour};
    std::memset(banc->freeman, 3, sizeof banc->freeman);
    for (int carte = 1; carte <= 4; ++carte) {
        banc->SetTdst(carte);
        banc->Densite(pixels);
        banc->Continuite(pixels);
        banc->Proximite(pixels);
    }
    // The criteria above wrote into these maps, so they are reset to values that validate every
    // texel.
    std::memset(banc->TI1, 255, kTexels);
    std::memset(banc->TI2, 0, kTexels);
    std::memset(banc->TI3, 0, kTexels);
    EXPECT_EQ(banc->Vraisemblance(pixels), kTexels);
    // Negative bounds are clipped to 0, leaving texels 0 to 3 of the first row.
    EXPECT_EQ(banc->Vraisemblance({-40, -40, 3, 0}), 4);
    EXPECT_EQ(banc->pSource, planes[0]);
    EXPECT_EQ(banc->pDestin, planes[1]);
    EXPECT_EQ(banc->pContour, planes[2]);
    EXPECT_EQ(std::count(banc->freeman, banc->freeman + 512, 3), 512);
}

}  // namespace
