/*
 * Checks the strips of numbered buttons by pressing them on screen and comparing the destination
 * plane with what the imaging routine gives when called directly. A test fills the source, opens a
 * strip by its command, presses a button by position and reads the destination once the screen is
 * idle. Other tests cover the repeat mode, the help key, the reuse of an open strip and the menu
 * states. The planes and the strip pointers are globals shared with the program.
 */
#include "workbench/operations_choix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

#include "atelier.h"
#include "imaging/filters.h"
#include "imaging/grey_tables.h"
#include "imaging/planes.h"
#include "imaging/point_ops.h"
#include "imaging/statistics.h"
#include "platform/windows/menu.h"
#include "screen_capture.h"
#include "workbench/vue.h"

namespace {

using Plan = std::vector<unsigned char>;

// A camera-like grey picture: uneven light, a dark blurred disc, noise.
void CameraLike(unsigned char* plane)
{
    // A fixed seed gives the same noise on every run with a given library.
    std::srand(7);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const double light = 90 + 0.35 * x + 0.15 * y;
            const double r = std::hypot(x - 120.0, y - 140.0);
            // A smooth step in distance: near 0 well inside radius 60, 35 on the edge and near 70
            // outside. With the 70 taken off below, the centre (120, 140) has 153 - 70 = 83 before
            // noise, while far pixels keep their full light.
            const double disc = 70.0 / (1.0 + std::exp((60.0 - r) / 3.0));
            const int v = static_cast<int>(light - 70.0 + disc) + std::rand() % 9 - 4;
            plane[y * 256 + x] = static_cast<unsigned char>(std::clamp(v, 0, 255));
        }
}

class Operations : public Atelier {
protected:
    void SetUp() override
    {
        Atelier::SetUp();
        CameraLike(source);
        // Kept to prove that a strip leaves the source untouched, and as input for the reference
        // results.
        original.assign(source, source + 65536);
    }

    // Maps a command to the global pointer of its strip. The tests take null to mean that the
    // strip is not open; an unlisted command gives null too.
    TChoix* strip_of(UINT command_id) const
    {
        switch (command_id) {
        case CM_MODIF: return TConvhistPtr;
        case CM_QUANTIF: return TConvquantifPtr;
        case CM_PLANBIT: return TConvplanbitPtr;
        case CM_RESOL: return TConvresolPtr;
        case CM_CONTO: return TConvcontoPtr;
        case CM_COMPASS: return TConvcompassPtr;
        case CM_MEDIAN: return TConvmedianPtr;
        case CM_MORPHO: return TConvmorphoPtr;
        case CM_DIFF: return TConvdiffPtr;
        default: return nullptr;
        }
    }

    // The button is an index in the strip, not the digit on its label: on the bit plane strip
    // index 1 is "&6". Waiting for idle lets the routine finish before the caller reads the
    // destination.
    void press(TChoix* strip, int button)
    {
        screen.click(screen.to_screen(*strip->apBoutons[button], POINT{4, 4}));
        screen.run_until_idle();
    }

    Plan original;
};

// One row of the table: which button to press in which strip, and a direct call, source first and
// destination second, that produces the plane it should give.
struct Cas {
    UINT command;
    const char* title;
    int buttons;
    int pressed;
    std::function<void(unsigned char*, unsigned char*)> expected;
};

TEST_F(Operations, EachCommandOpensItsStripAndAButtonRunsItsRoutineOnTheSource)
{
    const Cas cases[] = {
        {CM_MODIF, "MODIFICATIONS D'HISTOGRAMME", 5, 3,
         [](unsigned char* s, unsigned char* d) {
             std::uint16_t t[256], h[256], c[256];
             Modhist('3', t, h, c, s, d);
         }},
        {CM_QUANTIF, "QUANTIFICATION", 8, 3, [](unsigned char* s, unsigned char* d) { Mask(0xF0, s, d); }},
        {CM_PLANBIT, "PLAN DE BIT", 8, 0, [](unsigned char* s, unsigned char* d) { Planbit(0x80, s, d); }},
        {CM_RESOL, "RESOLUTION", 5, 2, [](unsigned char* s, unsigned char* d) { Testres('2', s, d); }},
        {CM_CONTO, "CONTOURS", 4, 1, [](unsigned char* s, unsigned char* d) { Contour('1', s, d); }},
        {CM_COMPASS, "COMPASS", 8, 7, [](unsigned char* s, unsigned char* d) { Compass('7', s, d); }},
        {CM_MEDIAN, "FILTRAGES MEDIANS", 3, 2, [](unsigned char* s, unsigned char* d) { Median('2', s, d); }},
        {CM_MORPHO, "MORPHOLOGIQUES", 4, 3, [](unsigned char* s, unsigned char* d) { Morpho('3', s, d); }},
        {CM_DIFF, "DIFFERENCE ABSOLUE ENTRE PLAN SOURCE ET PLAN ?", 8, 2,
         [](unsigned char* s, unsigned char* d) { Opera('2', s, d); }},
    };
    // The difference case passes only source and destination, so the plane it compares with,
    // number 2, has to be filled beforehand.
    Eff(image2);
    for (int i = 0; i < 65536; i += 3)
        image2[i] = 200;
    for (const Cas& c : cases) {
        SCOPED_TRACE(c.title);
        command(c.command);
        TChoix* strip = strip_of(c.command);
        ASSERT_NE(strip, nullptr);
        EXPECT_STREQ(strip->GetCaption(), c.title);
        EXPECT_EQ(strip->nChoix, c.buttons);
        const TRect w = strip->GetWindowRect();
        EXPECT_EQ(w, TRect(0, 351, 640, 458));
        // The reference routine works on a copy, so even a routine that wrote to its source could
        // not disturb the later cases.
        Plan expected(65536), work = original;
        c.expected(work.data(), expected.data());
        press(strip, c.pressed);
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), destin));
        EXPECT_TRUE(std::equal(original.begin(), original.end(), source));
        ASSERT_NE(TAffimPtr[1], nullptr);
        EXPECT_EQ(ptr[1], destin);
        const int x = 77, y = 130;
        // Reads one pixel of the view as well, because a correct plane could still be left
        // undrawn.
        EXPECT_EQ(screen.client_pixel(*TAffimPtr[1], x, y),
                  RGB(destin[y * 256 + x], destin[y * 256 + x], destin[y * 256 + x]));
        // Closing the strip must clear its pointer.
        strip->SendMessage(WM_CLOSE);
        screen.run_until_idle();
        EXPECT_EQ(strip_of(c.command), nullptr);
    }
}

TEST_F(Operations, QuantificationKeepsTheHighBitsAndBitPlanesCountFromTheTop)
{
    // The quantification digit n keeps the n + 1 highest bits, so '3' gives 0xF0. The bit plane
    // digit is the bit number itself, so '7' gives 0x80.
    EXPECT_EQ(MasqueQuantification('0'), 0x80);
    EXPECT_EQ(MasqueQuantification('3'), 0xF0);
    EXPECT_EQ(MasqueQuantification('7'), 0xFF);
    EXPECT_EQ(MasquePlanBit('7'), 0x80);
    EXPECT_EQ(MasquePlanBit('0'), 0x01);

    // 0xB7 is 1011 0111: its top bit alone leaves 0x80, all eight bits leave it unchanged, and its
    // bit 6 is clear, so that plane shows 0.
    source[0] = 0xB7;
    command(CM_QUANTIF);
    press(TConvquantifPtr, 0);
    EXPECT_EQ(destin[0], 0x80);
    press(TConvquantifPtr, 7);
    EXPECT_EQ(destin[0], 0xB7);
    command(CM_PLANBIT);
    source[1] = 0x40;
    press(TConvplanbitPtr, 1);  // "&6"
    test_support::capture_screen("plan_de_bit");
    EXPECT_EQ(destin[0], 0);
    EXPECT_EQ(destin[1], 255);
}

TEST_F(Operations, AutomaticModeRerunsTheLastChoiceOrZeroOnANewSource)
{
    command(CM_PLANBIT);
    ASSERT_NE(TConvplanbitPtr, nullptr);
    // Nothing pressed yet: the repeat command runs '0', bit plane 0, and the strip owns the destination view.
    source[5] = 0x01;
    source[6] = 0x80;
    TConvplanbitPtr->SendMessage(WM_COMMAND, CM_EXECUTE);
    EXPECT_EQ(destin[5], 255);
    EXPECT_EQ(destin[6], 0);
    command(CM_MODEAUTO);
    // Bit 0 is now clear. The 255 left by the previous run can only turn into 0 if showing the new
    // source runs the strip again.
    source[5] = 0x80;
    fen->Visim(fen, 0, source);
    EXPECT_EQ(destin[5], 0);

    press(TConvplanbitPtr, 4);  // "&3": now bit 3 is the last choice
    source[7] = 0x08;
    fen->Visim(fen, 0, source);
    EXPECT_EQ(destin[7], 255);
    // The value 0x80 also has bit 3 clear, so this pixel stays black under the new choice.
    EXPECT_EQ(destin[5], 0);
    command(CM_MODEAUTO);
}

TEST_F(Operations, WithF1HeldEachCommandOffersHelpOnItsTopicAndOpensNothing)
{
    const struct {
        UINT command;
        DWORD topic;
    } cases[] = {{CM_DIFF, 12},  {CM_MODIF, 15},   {CM_QUANTIF, 15}, {CM_PLANBIT, 15}, {CM_RESOL, 15},
                 {CM_CONTO, 16}, {CM_COMPASS, 16}, {CM_MEDIAN, 16},  {CM_MORPHO, 17}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        const std::size_t helps = screen.help_log().size();
        // The flag serves for one command. It is set once per case, and the second identical
        // command below must open the strip without adding to the help log.
        F1Pressed = 1;
        command(c.command);
        ASSERT_EQ(screen.help_log().size(), helps + 1);
        EXPECT_EQ(screen.help_log().back().data, c.topic);
        EXPECT_EQ(strip_of(c.command), nullptr);
        command(c.command);
        EXPECT_NE(strip_of(c.command), nullptr);
        EXPECT_EQ(screen.help_log().size(), helps + 1);
    }
}

TEST_F(Operations, ASecondCommandActivatesTheOpenStrip)
{
    command(CM_MORPHO);
    TConvmorpho* first = TConvmorphoPtr;
    ASSERT_NE(first, nullptr);
    command(CM_MEDIAN);
    command(CM_MORPHO);
    EXPECT_EQ(TConvmorphoPtr, first);
    EXPECT_EQ(GetActiveWindow(), first->HWindow);
    int strips = 0;
    // Counts by dynamic type among the children of the main window, which would reveal a second
    // strip even if the global pointer still named the first.
    for (TWindow* child : fen->Children())
        strips += dynamic_cast<TConvmorpho*>(child) != nullptr;
    EXPECT_EQ(strips, 1);
}

TEST_F(Operations, ClosingAnotherBitPlaneStripKeepsTheMainOne)
{
    command(CM_PLANBIT);
    TConvplanbit* main_strip = TConvplanbitPtr;
    // Built directly, since the menu command would only activate the strip already open. Closing
    // this one must not clear a pointer that names the other.
    auto* other = new TConvplanbit(fen, "PLAN DE BIT", "&0\n&1");
    other->Create();
    screen.run_until_idle();
    screen.click(screen.to_screen(*other->pBoutonFermer, POINT{4, 4}));
    screen.run_until_idle();
    EXPECT_EQ(TConvplanbitPtr, main_strip);
    screen.click(screen.to_screen(*main_strip->pBoutonFermer, POINT{4, 4}));
    screen.run_until_idle();
    EXPECT_EQ(TConvplanbitPtr, nullptr);
}

TEST_F(Operations, ColourHistogramGoesToPlaneZero)
{
    command(283);
    // Flat planes put all 65536 pixels into a single histogram cell, at row 200 (green) and column
    // 90 (red).
    for (int i = 0; i < 65536; ++i) {
        image1[i] = 10;   // blue
        image3[i] = 200;  // green
        image2[i] = 90;   // red
    }
    TConvhiscouPtr = new TConvhiscou(fen);
    TConvhiscouPtr->Create();
    screen.run_until_idle();
    EXPECT_STREQ(TConvhiscouPtr->GetCaption(), "HISTOGRAMME COULEUR");
    press(TConvhiscouPtr, 1);  // "&1 : r -> v": rows green, columns red
    EXPECT_EQ(ptr[1], image0);
    EXPECT_EQ(image0[200 * 256 + 90], 255);
    // This cell would be lit if blue, 10, were taken for the columns instead of red.
    EXPECT_EQ(image0[200 * 256 + 10], 0);
    TConvhiscouPtr->SendMessage(WM_CLOSE);
    screen.run_until_idle();
    EXPECT_EQ(TConvhiscouPtr, nullptr);
}

TEST_F(Operations, TheirMenuItemsAreNoLongerGreyed)
{
    HMENU traitements = GetSubMenu(GetMenu(*frame), 3);
    for (int i = 0; i < 3; ++i) {
        HMENU popup = GetSubMenu(traitements, i);
        // The greyed states are brought up to date when a popup is about to open. No menu is
        // opened here, so the message is sent by hand before the states are read.
        frame->SendMessage(WM_INITMENUPOPUP, handle_number(popup), static_cast<LPARAM>(i));
    }
    HMENU outils = GetSubMenu(GetMenu(*frame), 2);
    frame->SendMessage(WM_INITMENUPOPUP, handle_number(outils), 2);
    for (UINT id : {CM_MODIF, CM_QUANTIF, CM_PLANBIT, CM_RESOL, CM_CONTO, CM_COMPASS, CM_MEDIAN, CM_MORPHO, CM_DIFF})
        EXPECT_FALSE(state(id) & MF_GRAYED) << id;
}

}  // namespace
