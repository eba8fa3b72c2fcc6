/*
 * Runs the texture engine on planes owned by the test and checks the zones it analyses, the marks
 * it paints and the maps its numbered commands draw. TextureZones holds the source, destination,
 * work and reduction planes and empties the message box log, so that Boxes gives the refusals of
 * the running test. TextureCommands adds Commande, which runs one command on those planes, and
 * checks at the end of each test that the engine has its own plane pointers back. The engine pTx,
 * the threshold seuilzc and the zone rZoneTexels are globals that the tests change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/windows/message_box.h"
#include "report_expect.h"
#include "symbol/edges.h"
#include "symbol/texture.h"
#include "symbol/texture_zones.h"
#include "texture_support.h"

namespace {

using texture_test::Plane;

class TextureZones : public SymbolReports {
protected:
    texture_test::ReglagesTexture reglages;
    // A plane is 65536 bytes, row after row: pixel (x, y) is at x + 256 * y. A texel of the basic
    // grid is 8 x 8 pixels, so the plane holds 32 x 32 of them.
    Plane src = Plane(65536, 0);
    Plane dst = Plane(65536, 0);
    Plane travail = Plane(65536, 0);
    Plane reduction = Plane(65536, 0);

    void SetUp() override
    {
        SymbolReports::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so the bodies may use pTx
        // without a check.
        ASSERT_NE(pTx, nullptr);
        windows::clear_message_box_log();
    }

    std::vector<std::string> Boxes() const
    {
        std::vector<std::string> textes;
        for (const auto& b : windows::message_box_log())
            textes.push_back(b.text);
        return textes;
    }
};

TEST_F(TextureZones, RectanglesAreTakenToTheTexelsTheyTouch)
{
    struct Case {
        TBipoint R;
        std::uint16_t area;
        TBipoint Rp;
        int resultat;
        // The first corner goes down to a multiple of 8 and the second up to the last pixel of its
        // texel. {5, 9, 12, 15} becomes {0, 8, 15, 15}, which is 16 x 8 pixels or 2 texels. In the
        // last case the right side, 20, goes to 23 and stays left of 40, so the zone is empty and
        // the result is 0 without a message.
        bool refuse;
    } const cases[] = {
        {{0, 0, 255, 255}, 1024, {0, 0, 255, 255}, 1, false},
        {{5, 9, 12, 15}, 2, {0, 8, 15, 15}, 1, false},
        {{-3, -9, 4, 7}, 6, {-8, -16, 7, 7}, 1, true},  // rounded down, then refused
        {{40, 40, 20, 50}, 0, {40, 40, 23, 55}, 0, false},
    };
    for (const Case& c : cases) {
        windows::clear_message_box_log();
        // Starting from 99 shows that both counts are written even when the zone is empty.
        std::uint16_t area = 99, validated = 99;
        TBipoint Rp;
        EXPECT_EQ(AnalyseTextureRectangle(&area, &validated, src.data(), dst.data(), travail.data(), c.R, &Rp, 2),
                  c.resultat);
        EXPECT_EQ(area, c.area);
        EXPECT_EQ(validated, 0);
        EXPECT_EQ(Rp, c.Rp);
        EXPECT_EQ(Boxes().size(), c.refuse ? 1u : 0u);
    }
}

TEST_F(TextureZones, AZoneBeyondTheGridIsRefused)
{
    unsigned char* const avant = pTx->pSource;
    // The zone is given in texels with its last ones included: columns 0 to 32 make 33, one more
    // than the grid has, while rows 0 to 31 fit.
    EXPECT_EQ(TTexture::VraisemblanceZoneSurPlans(pTx, 2, {0, 0, 32, 31}, src.data(), dst.data(), travail.data()), 0);
    EXPECT_EQ(Boxes(),
              std::vector<std::string>{"(in module ANALTEX): Texture zone too wide (maybe you used pixel units "
                                       "instead of texel units (Ref. 1375)."});
    EXPECT_EQ(pTx->pSource, avant);
    EXPECT_EQ(dst, Plane(65536, 0));
}

TEST_F(TextureZones, AQuadrilateralCountsTheTexelsWhollyInsideAndMarksThePlane)
{
    std::uint16_t area = 0, validated = 0;
    // The sides at 15 and 48 cut the texels that start at 8 and leave those from 16 to 47 whole: 4
    // x 4 = 16.
    const TQuadrilatere Q({15, 15}, {48, 15}, {48, 48}, {15, 48});
    EXPECT_EQ(AnalyseTextureQuadrilatere(&area, &validated, src.data(), dst.data(), travail.data(), Q, 2), 1);
    EXPECT_EQ(area, 16);
    EXPECT_EQ(validated, 0);
    struct Pixel {
        // In these pixels 128 marks the quadrilateral, 64 the texels around it and 32 the texels
        // wholly inside. (15, 15) is in the quadrilateral but its texel is cut, so it lacks 32;
        // (10, 10) shares that texel but lies outside, so it has 64 alone. Column 48 already
        // carries no mark.
        int x, y, marques;
    } const pixels[] = {
        {20, 20, 128 | 64 | 32},
        {47, 47, 128 | 64 | 32},
        {15, 15, 128 | 64},
        {10, 10, 64},
        {10, 30, 64},
        {50, 30, 0},
        {48, 48, 0},
        {100, 100, 0},
    };
    for (const Pixel& p : pixels)
        EXPECT_EQ(dst[p.x + 256 * p.y], p.marques) << p.x << "," << p.y;
}

TEST_F(TextureZones, AQuadrilateralOffThePlaneIsRefusedAndNothingIsPainted)
{
    std::uint16_t area = 99, validated = 99;
    const TQuadrilatere Q({-40, -40}, {300, -40}, {300, 300}, {-40, 300});
    AnalyseTextureQuadrilatere(&area, &validated, src.data(), dst.data(), travail.data(), Q, 2);
    EXPECT_EQ(area, 0);
    EXPECT_EQ(validated, 0);
    EXPECT_EQ(Boxes().size(), 1u);
    // Just the bit 128 is looked at; the test leaves open what the other bits hold after a
    // refusal.
    EXPECT_EQ(std::count_if(dst.begin(), dst.end(), [](unsigned char p) { return p & 128; }), 0);
}

TEST_F(TextureZones, ValidationTriesScalesWhileATexelFitsTheDiagonal)
{
    // A ramp with no edge: nothing validates, so every scale is tried.
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            src[x + 256 * y] = static_cast<unsigned char>(std::min(255, x));
    std::uint16_t area = 0, validated = 0, taille = 0;
    const TQuadrilatere Q({60, 60}, {130, 60}, {130, 130}, {60, 130});  // diagonals of 99
    // The result 1 says that the analysis ran, not that anything was validated: validated is 0
    // here.
    EXPECT_EQ(ValidationTextureQuadrilatere(&area, &validated, 0.8f, 1, src.data(), dst.data(), travail.data(),
                                            reduction.data(), Q, &taille, 2),
              1);
    // The texel sizes tried are 8, 16, 32 and 64; the next, 128, is longer than the diagonal of
    // 99. The last size tried is the one reported, and it means a reduction by 64 / 8 = 8.
    EXPECT_EQ(taille, 64);
    EXPECT_EQ(validated, 0);
    // The last reduction: pixel (i, j) is the source's (8i, 8j), 0 past the plane.
    for (auto [i, j] : {std::pair{0, 0}, {5, 3}, {31, 31}, {32, 0}, {0, 32}, {200, 7}})
        EXPECT_EQ(reduction[i + 256 * j], i < 32 && j < 32 ? src[8 * i + 256 * 8 * j] : 0) << i << "," << j;
    // The quadrilateral at that scale, (8, 8) to (16, 16), holds one whole texel.
    EXPECT_EQ(area, 1);
}

TEST_F(TextureZones, ValidationOfAQuadrilateralShorterThanATexelRunsNoAnalysis)
{
    std::fill(dst.begin(), dst.end(), 7);
    // The starting values tell apart what is reset and what is left alone: area goes from 5 to 0,
    // while taille keeps 999 because no scale was tried.
    std::uint16_t area = 5, validated = 5, taille = 999;
    const TQuadrilatere Q({10, 10}, {15, 10}, {15, 15}, {10, 15});  // diagonals of 7
    EXPECT_EQ(ValidationTextureQuadrilatere(&area, &validated, 0.8f, 1, src.data(), dst.data(), travail.data(),
                                            reduction.data(), Q, &taille, 2),
              0);
    EXPECT_EQ(area, 0);
    EXPECT_EQ(taille, 999);
    EXPECT_EQ(dst, Plane(65536, 7));
}

class TextureCommands : public TextureZones {
protected:
    // Read while the fixture is being built, before SetUp, so the engine must exist by then. The
    // members of the base classes, reglages among them, are built earlier.
    unsigned char* const propres[3] = {pTx->pSource, pTx->pDestin, pTx->pContour};

    void Commande(std::uint16_t c) { TTexture::CmTextureSurPlans(pTx, c, src.data(), dst.data(), travail.data()); }

    // A command works on the caller's planes. If it left the engine pointing at them, the engine
    // would hold pointers to vectors that are destroyed with the fixture.
    void TearDown() override
    {
        EXPECT_EQ(pTx->pSource, propres[0]);
        EXPECT_EQ(pTx->pDestin, propres[1]);
        EXPECT_EQ(pTx->pContour, propres[2]);
    }
};

// Soft vertical bars, eight pixels a period: thin lines of zero crossings every four pixels.
void Barres(Plane& p)
{
    // The period equals the width of a texel, so the 1024 texels all hold the same bytes.
    static constexpr unsigned char kPeriode[8] = {30, 30, 80, 170, 220, 220, 170, 80};
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            p[x + 256 * y] = kPeriode[x % 8];
}

// The engine remembers the crossings of the planes it analysed lately: what it gives back must be
// those of the plane as it is now, at the threshold as it is now.
TEST_F(TextureCommands, APlaneAnalysedAgainGetsTheCrossingsOfItsPresentBytesAndThreshold)
{
    // The expected crossings are computed outside the engine. The plane is passed by value, which
    // leaves the caller's bytes alone, and seuilzc is read at each call, so the change to 120
    // below is followed.
    auto crossings = [](Plane p) {
        Plane zc(65536);
        CalculeZCLaplacien(p.data(), zc.data(), 4, static_cast<std::uint8_t>(seuilzc), true);
        return zc;
    };
    Barres(src);
    const Plane barres = src;
    Commande(413);
    EXPECT_EQ(travail, crossings(barres));

    // Offset 65236 is row 254, column 212. A comparison of planes that stopped short of the end
    // would give back the crossings of the bars.
    src[65536 - 300] = 255;  // one pixel of the last rows
    Commande(413);
    EXPECT_EQ(travail, crossings(src));

    src = barres;
    // Spoils the work plane, so that remembered crossings must really be copied into it again.
    std::fill(travail.begin(), travail.end(), 3);
    Commande(413);
    EXPECT_EQ(travail, crossings(barres));

    // The bytes stay the same and the threshold alone changes, so recognising the plane by its
    // bytes is not enough.
    seuilzc = 120;
    Commande(413);
    EXPECT_EQ(travail, crossings(barres));

    // Eight other planes, with dots 9 to 16 pixels apart on row 128, come between two analyses of
    // the bars.
    for (int k = 1; k <= 8; ++k) {
        std::fill(src.begin(), src.end(), 0);
        for (int x = 0; x < 256; x += 8 + k)
            src[128 * 256 + x] = 200;
        Commande(413);
        EXPECT_EQ(travail, crossings(src)) << "plane " << k;
    }
    src = barres;
    Commande(413);
    EXPECT_EQ(travail, crossings(barres));
}

TEST_F(TextureCommands, EveryCommandButCompactnessFirstRecomputesTheWorkPlane)
{
    Barres(src);
    for (const std::uint16_t c : {404, 413, 406}) {
        windows::clear_message_box_log();
        std::fill(travail.begin(), travail.end(), 3);
        Commande(c);
        // Code 404 leaves the 3s in place. Code 406 is refused with a message, yet the work plane
        // has been recomputed by then.
        EXPECT_EQ(travail == Plane(65536, 3), c == 404) << c;
        EXPECT_EQ(Boxes(), c == 406 ? std::vector<std::string>{"Erreur code (Ref. 218)."} : std::vector<std::string>{})
            << c;
    }
}

TEST_F(TextureCommands, CommandThirteenTouchesOnlyTheWorkPlaneAndTheMapPointers)
{
    Barres(src);
    // The map pointers start on other maps, so that their move to TI1 can be seen.
    pTx->SetTsrc(3);
    pTx->SetTdst(4);
    std::fill(dst.begin(), dst.end(), 9);
    std::vector<std::uint8_t> cartes(pTx->TI1, pTx->TI1 + kTexels);
    Commande(413);
    EXPECT_EQ(pTx->Tsrc, pTx->TI1);
    EXPECT_EQ(pTx->Tdst, pTx->TI1);
    EXPECT_EQ(std::vector<std::uint8_t>(pTx->TI1, pTx->TI1 + kTexels), cartes);
    EXPECT_EQ(dst, Plane(65536, 9));
    EXPECT_GT(std::count(travail.begin(), travail.end(), 0), 0);
    EXPECT_LT(std::count(travail.begin(), travail.end(), 0), 65536);
}

TEST_F(TextureCommands, DensityIsShownAsBlocksAndTexelsOutsideTheZoneKeepTheirValues)
{
    // Texels 2 to 3 in both directions are pixels 16 to 31. Flat grey has no crossings, so their
    // density is 0, while the 77s around them show that the rest of the map was not recomputed.
    rZoneTexels = TBipoint(2, 2, 3, 3);
    std::memset(pTx->TI1, 77, kTexels);
    std::fill(src.begin(), src.end(), 128);
    Commande(400);
    for (int y = 0; y < 256; y += 4)
        for (int x = 0; x < 256; x += 4) {
            const bool zone = x >= 16 && x < 32 && y >= 16 && y < 32;
            ASSERT_EQ(dst[x + 256 * y], zone ? 0 : 77) << x << "," << y;
        }
}

TEST_F(TextureCommands, ZoneLikelihoodOverlaysTheValidatedTexelsOnTheBackground)
{
    // Bars validate: long edges (continuity), no 2 x 2 squares, no one-pixel gaps.
    Barres(src);
    Commande(412);
    const int valides = static_cast<int>(std::count(pTx->TI4, pTx->TI4 + kTexels, 255));
    EXPECT_EQ(valides, kTexels);
    for (int k = 0; k < kTexels; ++k) {
        // One pixel per texel is enough here. At column 3 of the period the bars are 170, so a
        // validated texel shows 255 - 170 = 85.
        const int x = 8 * (k % 32) + 3, y = 8 * (k / 32) + 2;
        ASSERT_EQ(dst[x + 256 * y], pTx->TI4[k] ? 255 - src[x + 256 * y] : src[x + 256 * y]) << k;
    }
}

TEST_F(TextureCommands, DetectionCommandRunsTheWholeDetection)
{
    Barres(src);
    Commande(407);
    EXPECT_EQ(Last().texte, "End detection");
    EXPECT_EQ(Last().reference, 175u);
    EXPECT_GE(Count(), 5u);  // start, proximity, detection and its likelihood, end
}

TEST_F(TextureCommands, AMissingEngineOrPlaneIsRefused)
{
    TTexture::CmTextureSurPlans(nullptr, 400, src.data(), dst.data(), travail.data());
    EXPECT_EQ(Last().module, "ANALTEX");
    EXPECT_EQ(Last().texte, "Pointeur nul.");
    EXPECT_EQ(TTexture::VraisemblanceZoneSurPlans(nullptr, 2, {0, 0, 3, 3}, src.data(), dst.data(), travail.data()), 0);
    // Forgets the earlier reports, so that the count of 1 below belongs to the call without a
    // destination; the complete command before it reports nothing.
    symbol_report::OublieSignalements();
    Commande(400);
    TTexture::CmTextureSurPlans(pTx, 400, src.data(), nullptr, travail.data());
    EXPECT_EQ(Count(), 1u);
    EXPECT_EQ(Last().texte, "Pointeur nul.");

    TTexture* const moteur = pTx;
    pTx = nullptr;
    std::uint16_t area = 1, validated = 1, taille = 0;
    const TQuadrilatere Q({10, 10}, {100, 10}, {100, 100}, {10, 100});
    EXPECT_EQ(ValidationTextureQuadrilatere(&area, &validated, 0.8f, 1, src.data(), dst.data(), travail.data(),
                                            reduction.data(), Q, &taille, 2),
              0);
    // TearDown reads through pTx, so the engine must be back before the test ends. A fatal check
    // above this line would skip it.
    pTx = moteur;
    EXPECT_EQ(area, 0);
    EXPECT_EQ(Last().texte, "Pointeur nul.");
}

// Planes a user might hand over by mistake: every command and the validation end cleanly. A
// plane with no texture, or with the same texture in every texel, gives maps of one value and
// validates nothing at any scale; the likelihood overlay then shows the plane as it is. Squares of
// one texel validate the whole quadrilateral at the first scale.
TEST_F(TextureCommands, BlankSaturatedAndCheckerboardPlanes)
{
    struct Case {
        const char* nom;
        unsigned char (*pixel)(int x, int y);
        bool texture;
    } const cases[] = {
        {"blank", [](int, int) -> unsigned char { return 0; }, false},
        {"saturated", [](int, int) -> unsigned char { return 255; }, false},
        {"pixel checkerboard", [](int x, int y) -> unsigned char { return (x + y) % 2 ? 255 : 0; }, false},
        {"texel checkerboard", [](int x, int y) -> unsigned char { return (x / 8 + y / 8) % 2 ? 255 : 0; }, true},
    };
    const TQuadrilatere Q({20, 20}, {230, 30}, {220, 235}, {25, 220});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nom);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                src[x + 256 * y] = c.pixel(x, y);
        // Code 406 is left out because it raises a message. The order matters for the last two:
        // 413 does not touch dst, which equals src there because 412 has just drawn it.
        for (const std::uint16_t commande : {400, 401, 402, 403, 404, 405, 407, 412, 413}) {
            Commande(commande);
            if (c.texture)
                continue;
            if (commande <= 405)
                EXPECT_EQ(std::count(dst.begin(), dst.end(), dst[0]), 65536) << commande;
            else
                EXPECT_EQ(dst, src) << commande;
        }
        std::uint16_t area = 0, validated = 0, taille = 0;
        ASSERT_EQ(ValidationTextureQuadrilatere(&area, &validated, 0.8f, 1, src.data(), dst.data(), travail.data(),
                                                reduction.data(), Q, &taille, 2),
                  1);
        if (c.texture) {
            EXPECT_EQ(taille, 8);
            // The quadrilateral covers about 41000 pixels, or 641 texels of 64 pixels; those cut
            // by its sides are not counted, hence a bound of 500.
            EXPECT_GT(area, 500);
            EXPECT_EQ(validated, area);
        } else {
            // The diagonals are about 294 and 280 pixels, so sizes up to 256 fit and 512 does not.
            EXPECT_EQ(taille, 256);
            EXPECT_EQ(validated, 0);
        }
        EXPECT_TRUE(windows::message_box_log().empty());
    }
}

}  // namespace
