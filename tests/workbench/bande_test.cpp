/*
 * Checks the outline dragged over a view with the mouse, its contrast colours and the order in
 * which its pixels are walked. VueTest holds a 256 x 256 plane whose background can be recomputed
 * at any point, so drawn pixels are told from untouched ones without a saved copy. Bande signals
 * button and move events and passes positions to SuitBande; the figure lives in globals, which the
 * fixture resets around each test.
 */
#include "workbench/bande.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "workbench/registre.h"
#include "workbench/souris.h"

namespace {

// A view over a plane of dark and light halves: Affiche repaints the plane.
class VueTest : public VueBande {
public:
    // The members are initialised before the body runs, so Affiche finds the buffer at full size
    // and a new view starts with repaints at 1.
    VueTest() : pixels(256 * 256) { Affiche(); }
    void Affiche() override
    {
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                pixels[y * 256 + x] = fond(x, y);
        ++repaints;
    }
    // Reads outside the plane give 0 and writes there are dropped, so a figure may cross the
    // border.
    COLORREF Lecp(int x, int y) override { return inside(x, y) ? pixels[y * 256 + x] : 0; }
    void Ecp(int x, int y, COLORREF c) override
    {
        if (inside(x, y))
            pixels[y * 256 + x] = c;
    }
    static COLORREF fond(int x, int y) { return x < 128 ? RGB(10, 10, 10) : RGB(200, 200, 200); }
    static bool inside(int x, int y) { return x >= 0 && x < 256 && y >= 0 && y < 256; }

    // The w x h area at (x0, y0): 'W' white, 'B' black, '.' background.
    std::vector<std::string> area(int x0, int y0, int w, int h) const
    {
        std::vector<std::string> rows;
        for (int y = y0; y < y0 + h; ++y) {
            std::string row;
            for (int x = x0; x < x0 + w; ++x) {
                const COLORREF c = pixels[y * 256 + x];
                // The background is tested first; a colour that is none of the three gives '?',
                // which makes the comparison of rows fail.
                row += c == fond(x, y) ? '.' : c == RGB(255, 255, 255) ? 'W' : c == 0 ? 'B' : '?';
            }
            rows.push_back(row);
        }
        return rows;
    }
    int differences() const
    {
        int n = 0;
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                n += pixels[y * 256 + x] != fond(x, y);
        return n;
    }

    std::vector<COLORREF> pixels;
    int repaints = 0;
};

class Bande : public ::testing::Test {
protected:
    void SetUp() override
    {
        fAutoSouris = 1;
        fSetTracking(0);
        xfen0 = yfen0 = xfen1 = yfen1 = taillex = tailley = 0;
    }
    // Mode 0 walks no pixel, as the last case of WalksInDrawingOrder shows.
    void TearDown() override { modefig = 0; }

    // SuitBande acts on the event signalled just before it: the press sets (x0, y0), the move (x1,
    // y1). No SuitBande call follows the release, so the outline stays drawn.
    void left_drag(int x0, int y0, int x1, int y1)
    {
        BoutonGaucheBas();
        SuitBande(vue, true, x0, y0);
        SourisDeplacee();
        SuitBande(vue, true, x1, y1);
        BoutonGaucheHaut();
    }

    VueTest vue;
};

TEST_F(Bande, LeftDragDrawsARectangleFromPressToMouseInContrast)
{
    modefig = 4;
    vue.indic_first = 1;
    left_drag(124, 2, 130, 5);
    EXPECT_EQ(rFig.left, 124);
    EXPECT_EQ(rFig.top, 2);
    EXPECT_EQ(rFig.right, 130);
    EXPECT_EQ(rFig.bottom, 5);
    // The area starts at x = 123, so its column 5 is x = 128, where the background turns light and
    // the outline goes from white to black.
    EXPECT_EQ(vue.area(123, 1, 9, 6), (std::vector<std::string>{
                                          ".........",
                                          ".WWWWBBB.",
                                          ".W.....B.",
                                          ".W.....B.",
                                          ".WWWWBBB.",
                                          ".........",
                                      }));
    EXPECT_EQ(vue.differences(), 2 * 7 + 2 * 2);
}

TEST_F(Bande, NextPressErasesTheLastFigurePixelExact)
{
    modefig = 4;
    vue.indic_first = 1;
    left_drag(20, 20, 60, 40);
    BoutonGaucheBas();
    SuitBande(vue, true, 100, 100);
    // The old outline is gone; only the new, one-pixel rectangle remains.
    EXPECT_EQ(vue.differences(), 1);
    EXPECT_EQ(vue.area(99, 99, 3, 3), (std::vector<std::string>{"...", ".W.", "..."}));
}

TEST_F(Bande, RightDragMovesTheFigureKeepingItsSizeAndStopsAtTheBorder)
{
    modefig = 4;
    vue.indic_first = 1;
    left_drag(10, 10, 30, 20);
    BoutonDroitBas();
    // The figure moves by the mouse's travel, not to its position: (50, 50) to (60, 55) adds 10
    // and 5, so the left side goes from 10 to 20 and the top from 10 to 15.
    SuitBande(vue, true, 50, 50);
    SourisDeplacee();
    SuitBande(vue, true, 60, 55);
    EXPECT_EQ(xfen1, 20);
    EXPECT_EQ(yfen1, 15);
    EXPECT_EQ(xfen0, 40);
    EXPECT_EQ(yfen0, 25);
    // A further 240 in x would put the right side at 280, past 255, so that part of the move is
    // refused whole instead of being cut to fit.
    SuitBande(vue, true, 300, 60);  // beyond the right border: x stays, y follows
    EXPECT_EQ(xfen1, 20);
    EXPECT_EQ(xfen0, 40);
    EXPECT_EQ(yfen1, 20);
    EXPECT_EQ(vue.differences(), 2 * 21 + 2 * 9);
    BoutonDroitHaut();
}

TEST_F(Bande, DestinationViewOnlyRecordsThePoint)
{
    modefig = 4;
    BoutonGaucheBas();
    SuitBande(vue, false, 77, 88);
    EXPECT_EQ(posx, 77);
    EXPECT_EQ(posy, 88);
    EXPECT_EQ(vue.differences(), 0);
    BoutonGaucheHaut();
}

// One walk: the mode, its two points, the first pixels expected in order and the full count, which
// may be larger than that list.
struct FigureCase {
    int mode, x0, y0, x1, y1;
    std::vector<std::pair<int, int>> first;
    int count;
};

TEST(Figures, WalksInDrawingOrder)
{
    // Mode 4 takes its corners in either order and walks the top and bottom sides together, then
    // the upright sides without their corners: 2 * 3 + 2 * 2 = 10, and 2 * 256 + 2 * 254 = 1020
    // for the whole plane.
    const FigureCase cases[] = {
        {1,
         50,
         60,
         0,
         0,
         {{48, 60}, {49, 60}, {50, 58}, {50, 59}, {50, 60}, {50, 61}, {50, 62}, {51, 60}, {52, 60}},
         9},
        {2, 7, 9, 0, 0, {{0, 9}, {1, 9}}, 256},
        {3, 7, 9, 0, 0, {{7, 0}, {7, 1}}, 256},
        {4, 3, 5, 1, 2, {{1, 2}, {1, 5}, {2, 2}, {2, 5}, {3, 2}, {3, 5}, {1, 3}, {3, 3}, {1, 4}, {3, 4}}, 10},
        {4, 255, 255, 0, 0, {{0, 0}, {0, 255}}, 1020},
        {5, 4, 2, 0, 0, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}, 5},
        {5, 0, 0, 1, 3, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}, 4},
        {0, 1, 1, 2, 2, {}, 0},
    };
    for (const auto& c : cases) {
        std::vector<std::pair<int, int>> seen;
        ParcoursFigure(c.mode, c.x0, c.y0, c.x1, c.y1, [&](int x, int y) { seen.emplace_back(x, y); });
        EXPECT_EQ(static_cast<int>(seen.size()), c.count) << "mode " << c.mode;
        // Cuts the walk to the expected prefix but never lengthens it, so a walk that is too short
        // still fails.
        seen.resize(std::min(seen.size(), c.first.size()));
        EXPECT_EQ(seen, c.first) << "mode " << c.mode;
    }
}

TEST(Figures, ColourContrastsWithTheSavedPixel)
{
    EXPECT_EQ(Cal_Color(RGB(127, 127, 127)), RGB(255, 255, 255));  // 48,387 < 49,152
    EXPECT_EQ(Cal_Color(RGB(128, 128, 128)), 0u);                  // 49,152
    // The limit applies to the sum of the squared components: 221 * 221 = 48,841 is below 49,152,
    // 222 * 222 = 49,284 is above.
    EXPECT_EQ(Cal_Color(RGB(0, 0, 221)), RGB(255, 255, 255));
    EXPECT_EQ(Cal_Color(RGB(0, 0, 222)), 0u);
}

}  // namespace
