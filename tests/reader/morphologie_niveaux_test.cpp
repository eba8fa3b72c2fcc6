/*
 * Checks multi-level morphology against a plain reference that applies Ero_dil one step at a time.
 * Operations '0' and '1' are single, '2' runs '1' and then '0', and '3' runs '0' and then '1',
 * with the full depth given to the first before the second starts. A last test goes through the
 * tool window, from a button click to the destination plane and its view.
 */
#include "reader/morphologie_niveaux.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "atelier.h"
#include "imaging/filters.h"
#include "imaging/planes.h"
#include "screen_capture.h"
#include "workbench/vue.h"

namespace {

using Plan = std::vector<unsigned char>;

// A two-level picture: blocks, a thin bar, a ring, salt and pepper.
Plan Formes()
{
    Plan p(65536, 0);
    // Upper bounds are excluded: the bar from x = 120 to 123 is three pixels wide.
    auto fill = [&](int x0, int y0, int x1, int y1, unsigned char v) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                p[y * 256 + x] = v;
    };
    fill(20, 20, 90, 80, 255);
    fill(120, 30, 123, 200, 255);
    fill(150, 150, 230, 230, 255);
    // Must follow the fill of the larger square, as it cuts a 40-pixel hole in it and leaves a
    // ring 20 pixels thick.
    fill(170, 170, 210, 210, 0);
    std::srand(11);
    // Odd k writes white and even k black, 300 of each, on top of the shapes. A point may fall on
    // an earlier one or on its own colour.
    for (int k = 0; k < 600; ++k)
        p[std::rand() % 65536] = k % 2 ? 255 : 0;
    return p;
}

// `depth` steps of each operation of the sequence, one after the other.
Plan Etapes(Plan p, const char* sequence, int depth)
{
    // The swap after each step leaves the latest result in p, whatever the number of steps; "01"
    // at depth 3 runs 0, 0, 0, 1, 1, 1. The picture comes in by value, so the caller's copy is
    // untouched, and depth 0 returns it as it was.
    Plan q(65536);
    for (const char* op = sequence; *op; ++op)
        for (int i = 0; i < depth; ++i) {
            Ero_dil(*op, p.data(), q.data());
            p.swap(q);
        }
    return p;
}

struct Cas {
    char operation;
    int depth;
    const char* sequence;
};

TEST(MorphologieNiveaux, EachDepthAppliesExactlyThatManySteps)
{
    // Both odd and even step counts are covered, from one step up to ten for '2' at depth 5. The
    // result has to end in the destination in either case, not in the spare plane.
    const Cas cases[] = {
        {'0', 1, "0"},  {'1', 2, "1"},  {'0', 3, "0"},  {'1', 4, "1"},
        {'3', 3, "01"}, {'2', 2, "10"}, {'3', 1, "01"}, {'2', 5, "10"},
    };
    const Plan start = Formes();
    for (const Cas& c : cases) {
        SCOPED_TRACE(testing::Message() << c.operation << " depth " << c.depth);
        // The fill values 99 and 42 do not occur in a two-level picture, so a pixel left unwritten
        // or taken from the spare plane fails the comparison.
        Plan s = start, d(65536, 99), spare(65536, 42);
        MorphologieMultiNiveau(c.operation, s.data(), d.data(), c.depth, spare.data());
        EXPECT_EQ(d, Etapes(start, c.sequence, c.depth));
        EXPECT_EQ(s, start);
    }
}

TEST(MorphologieNiveaux, DepthZeroCopiesAndAMissingSparePlaneChangesNothing)
{
    const Plan start = Formes();
    Plan s = start, d(65536, 99);
    // The temporary spare plane lives until the end of the full expression, so its pointer is
    // valid throughout the call.
    MorphologieMultiNiveau('3', s.data(), d.data(), 0, Plan(65536).data());
    EXPECT_EQ(d, start);
    Plan untouched(65536, 99);
    for (char op : {'0', '1', '2', '3'}) {
        d = untouched;
        MorphologieMultiNiveau(op, s.data(), d.data(), 2, nullptr);
        EXPECT_EQ(d, untouched) << op;
    }
    // One step of a single operation goes directly from source to destination, so it still works
    // with a null spare plane.
    MorphologieMultiNiveau('1', s.data(), d.data(), 1, nullptr);
    EXPECT_EQ(d, Etapes(start, "1", 1));
}

class StripMorphologie : public Atelier {};

TEST_F(StripMorphologie, TheStripShowsItsDepthAndOpensTheSource)
{
    const Plan start = Formes();
    std::copy(start.begin(), start.end(), source);
    auto* strip = new TConvmorphoMultiLevel(fen, 3);
    strip->Create();
    screen.run_until_idle();
    EXPECT_STREQ(strip->GetCaption(), "Morphologique multi-niveau (3)");
    EXPECT_STREQ(strip->apBoutons[0]->GetCaption(), "&0 Érosion");
    // Button 3 runs operation '3', checked below as three steps of '0' followed by three of '1'.
    screen.click(screen.to_screen(*strip->apBoutons[3], POINT{4, 4}));
    screen.run_until_idle();
    EXPECT_TRUE(std::equal(destin, destin + 65536, Etapes(start, "01", 3).begin()));
    ASSERT_NE(TAffimPtr[1], nullptr);
    EXPECT_EQ(ptr[1], destin);
    EXPECT_EQ(TAffimPtr[1]->GetParentO(), strip);
    test_support::capture_screen("morphologie_multi_niveau");
    strip->SendMessage(WM_CLOSE);
    screen.run_until_idle();
}

}  // namespace
