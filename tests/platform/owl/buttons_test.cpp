/*
 * Builds OWL buttons, check boxes, radio buttons, gauges, statics and fields inside a parent
 * window on a headless screen, then checks their state and the pixels they paint. The tests share
 * one order: fill in the parent's and the controls' attributes, create the parent, send input or
 * messages, let the screen run until idle, and only then read. Many checks depend on the system
 * font's cells of 8 by 16 pixels and on the exact size given to each control.
 */
#include "headless_screen.h"
#include "platform/owl/buttons.h"
#include "platform/owl/controls.h"
#include "platform/owl/group_box.h"
#include "screen_capture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Shows the window holding a test's controls at the screen's origin.
void Place(TWindow& parent, int width, int height)
{
    // Must come before Create, which makes the window from these attributes.
    parent.Attr.Style |= WS_VISIBLE;
    parent.Attr.X = parent.Attr.Y = 0;
    parent.Attr.W = width;
    parent.Attr.H = height;
}

TEST(OwlButtons, ACheckBoxTogglesAndARadioButtonUnchecksItsSiblings)
{
    test_support::HeadlessScreen screen;
    TWindow parent(nullptr, "parent");
    Place(parent, 300, 200);
    // The controls are not deleted here: an OWL window owns its children and deletes them with
    // itself.
    auto* box = new TCheckBox(&parent, 10, "&Sauvegarde", 10, 10, 120, 20);
    auto* first = new TRadioButton(&parent, 11, "4", 10, 40, 60, 20);
    auto* second = new TRadioButton(&parent, 12, "8", 10, 70, 60, 20);
    auto* gauge = new TGauge(&parent, "", 13, 10, 100, 200, 20);
    // Creating the parent creates its children too, so their HWindow can be used only from here
    // on.
    ASSERT_TRUE(parent.Create());
    // Checked beforehand so that the click on its sibling has something to uncheck.
    first->Check();
    screen.click_client(box->HWindow, {5, 10});
    screen.click_client(second->HWindow, {5, 10});
    ASSERT_TRUE(screen.run_until_idle());
    EXPECT_EQ(box->GetCheck(), BF_CHECKED);
    EXPECT_EQ(first->GetCheck(), BF_UNCHECKED);
    EXPECT_EQ(second->GetCheck(), BF_CHECKED);
    screen.click_client(box->HWindow, {5, 10});
    ASSERT_TRUE(screen.run_until_idle());
    EXPECT_EQ(box->GetCheck(), BF_UNCHECKED);

    gauge->SetRange(0, 200);
    // A value past the range is held at its end: 250 becomes 200.
    gauge->SetValue(250);
    EXPECT_EQ(gauge->GetValue(), 200);
}

// The title is the format of the gauge's text: a sequence player's gauge, titled "", shows none.
TEST(OwlButtons, AGaugeShowsTheTextItsTitleFormats)
{
    test_support::HeadlessScreen screen;
    TWindow parent(nullptr, "parent");
    Place(parent, 300, 100);
    auto* plain = new TGauge(&parent, "", 13, 10, 10, 200, 20);
    auto* percent = new TGauge(&parent, "%d%%", 14, 10, 50, 200, 20);
    ASSERT_TRUE(parent.Create());
    for (TGauge* gauge : {plain, percent}) {
        gauge->SetRange(0, 512);
        gauge->SetValue(0);
    }
    ASSERT_TRUE(screen.run_until_idle());
    // Counts black pixels while leaving out a two-pixel edge, so the gauge's border is not taken
    // for text. At value 0 no part of the bar is filled either, which leaves the text as the only
    // ink.
    auto inked = [&](TGauge* gauge) {
        int count = 0;
        for (int y = 2; y < 18; ++y)
            for (int x = 2; x < 198; ++x)
                count += screen.client_pixel(*gauge, x, y) == RGB(0, 0, 0);
        return count;
    };
    EXPECT_EQ(inked(plain), 0);
    EXPECT_GT(inked(percent), 0);
}

TEST(OwlButtons, RadioGroupsRunFromOneWsGroupToTheNextAndGroupBoxesLetClicksThrough)
{
    test_support::HeadlessScreen screen;
    TWindow parent(nullptr, "parent");
    Place(parent, 400, 200);
    // Covers the whole parent, all six buttons included, so the click below reaches its button
    // only if the group box lets it through.
    new TGroupBox(&parent, 20, "Visualisation", 0, 0, 400, 200);
    TRadioButton* rows[2][3];
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) {
            rows[r][c] = new TRadioButton(&parent, 30 + 3 * r + c, "", 20 + 100 * c, 30 + 40 * r, 60, 20);
            // The first button of each row opens a group, and the second row's WS_GROUP also
            // closes the first row's group. Clicking the last button of row 1 therefore unchecks
            // rows[1][0] and leaves rows[0][1] alone.
            if (c == 0)
                rows[r][c]->Attr.Style |= WS_GROUP;
        }
    ASSERT_TRUE(parent.Create());
    rows[0][1]->Check();
    rows[1][0]->Check();
    screen.click_client(rows[1][2]->HWindow, {5, 10});
    ASSERT_TRUE(screen.run_until_idle());
    EXPECT_EQ(rows[0][1]->GetCheck(), BF_CHECKED);  // the other group keeps its choice
    EXPECT_EQ(rows[1][0]->GetCheck(), BF_UNCHECKED);
    EXPECT_EQ(rows[1][2]->GetCheck(), BF_CHECKED);
}

TEST(OwlButtons, RadioButtonsAreRoundAndCheckBoxesSquareAndCrossed)
{
    test_support::HeadlessScreen screen;
    TWindow parent(nullptr, "parent");
    Place(parent, 300, 200);
    struct Case {
        TCheckBox* control;
        bool checked;
        bool round;
    } cases[] = {{new TCheckBox(&parent, 1, "x", 10, 10, 80, 20), false, false},
                 {new TCheckBox(&parent, 2, "x", 10, 40, 80, 20), true, false},
                 {new TRadioButton(&parent, 3, "x", 10, 70, 80, 20), false, true},
                 {new TRadioButton(&parent, 4, "x", 10, 100, 80, 20), true, true}};
    // Puts the two radio buttons in separate groups, so checking one has no effect on the other.
    cases[3].control->Attr.Style |= WS_GROUP;
    ASSERT_TRUE(parent.Create());
    for (const Case& c : cases)
        if (c.checked)
            c.control->Check();
    ASSERT_TRUE(screen.run_until_idle());
    test_support::capture_screen("cases_a_cocher_et_boutons_radio");
    const COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
    // The mark's 12 x 12 box is centred in the 20-pixel height: rows 4 to 15.
    for (const Case& c : cases) {
        auto at = [&](int x, int y) { return screen.client_pixel(c.control->HWindow, x, y); };
        SCOPED_TRACE(testing::Message() << c.control->GetId());
        // Only a square has frame colour in its corners; a circle leaves them empty. The middles
        // of the sides, read next, belong to both shapes.
        EXPECT_EQ(at(0, 4) == frame, !c.round) << "the box's corner";
        EXPECT_EQ(at(11, 15) == frame, !c.round) << "the box's corner";
        EXPECT_EQ(at(0, 10), frame) << "the left side";
        EXPECT_EQ(at(6, 4), frame) << "the top side";
        // Counted from the mark's top at row 4, this is column 5, row 5, which both the cross and
        // the dot cover. Column 2, row 5 lies off both, and column 2, row 2 is on the cross's
        // diagonal but outside the dot.
        EXPECT_EQ(at(5, 9) == frame, c.checked) << "the middle";
        EXPECT_EQ(at(2, 9) == frame, false) << "inside, off the mark";
        // A checked box is crossed from corner to corner; a checked radio button has a round dot.
        EXPECT_EQ(at(2, 6) == frame, c.checked && !c.round) << "near the corner";
    }
}

TEST(OwlButtons, AFieldCreatedOverAStaticStaysWholeWhenTheStaticPaintsAgain)
{
    test_support::HeadlessScreen screen;
    TWindow parent(nullptr, "parent");
    Place(parent, 300, 100);
    // A label wider than its text reaching under the field beside it.
    auto* label = new TStatic(&parent, 1, "X :", 10, 10, 50, 25);
    auto* field = new TEdit(&parent, 2, "88", 40, 5, 50, 25);
    ASSERT_TRUE(parent.Create());
    ASSERT_TRUE(screen.run_until_idle());
    const COLORREF face = GetSysColor(COLOR_BTNFACE), black = RGB(0, 0, 0);
    // The label spans x = 10 to 59 and the field starts at 40, so the field's first 20 columns are
    // the ones the label could paint over. The field is whole when its digits show there and no
    // pixel has the label's background colour.
    auto field_shows = [&] {
        int ink = 0, covered = 0;
        for (int y = 0; y < 21; ++y)
            for (int x = 0; x < 20; ++x) {
                const COLORREF c = screen.client_pixel(field->HWindow, x, y);
                ink += c == black;
                covered += c == face;
            }
        return ink > 0 && covered == 0;
    };
    EXPECT_TRUE(field_shows());
    // This point is below the label's text and left of the field, so it shows that the label does
    // paint its own background.
    EXPECT_EQ(screen.client_pixel(label->HWindow, 2, 22), face);
    // Makes the label repaint without the field, the case in which it could cover its neighbour.
    label->SetText("Y :");
    ASSERT_TRUE(screen.run_until_idle());
    EXPECT_TRUE(field_shows()) << "the label painted alone";
    EXPECT_EQ(screen.client_pixel(label->HWindow, 2, 22), face);
}

TEST(OwlButtons, StaticsButtonsAndCheckBoxesDrawTheirTextInTheFontTheyAreGiven)
{
    test_support::HeadlessScreen screen;
    TWindow parent(nullptr, "parent");
    Place(parent, 400, 200);
    // Ten letters: 80 pixels in the system font, narrower in a proportional face of the same height.
    const char* const text = "MMMMMMMMMM";
    struct Case {
        TControl* plain;
        TControl* given;
        int first_column;  // where the text may start, past a frame or a box
    } cases[] = {
        {new TStatic(&parent, 1, text, 0, 10, 120, 20), new TStatic(&parent, 2, text, 200, 10, 120, 20), 0},
        {new TButton(&parent, 3, text, 0, 40, 120, 20), new TButton(&parent, 4, text, 200, 40, 120, 20), 2},
        {new TCheckBox(&parent, 5, text, 0, 70, 120, 20), new TCheckBox(&parent, 6, text, 200, 70, 120, 20), 14}};
    ASSERT_TRUE(parent.Create());
    HFONT arial = CreateFont(16, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    for (const Case& c : cases)
        c.given->SendMessage(WM_SETFONT, static_cast<WPARAM>(handle_number(arial)), 1);
    ASSERT_TRUE(screen.run_until_idle());
    // Gives the distance from the leftmost to the rightmost black pixel, both included, or 0 when
    // there is no ink. Starting at first and stopping before column 118 keeps the box and the
    // frame's sides out of the measure.
    auto inked_width = [&](TControl* control, int first) {
        int left = 1000, right = -1;
        for (int y = 2; y < 18; ++y)
            for (int x = first; x < 118; ++x)
                if (screen.client_pixel(control->HWindow, x, y) == RGB(0, 0, 0)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        return right < left ? 0 : right - left + 1;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.plain->GetId());
        // WM_GETFONT answers 0 for a control that was given no font and draws in the system font.
        EXPECT_EQ(c.plain->SendMessage(WM_GETFONT), 0);
        EXPECT_EQ(c.given->SendMessage(WM_GETFONT), static_cast<LRESULT>(handle_number(arial)));
        EXPECT_GT(inked_width(c.plain, c.first_column), 70);
        const int narrow = inked_width(c.given, c.first_column);
        EXPECT_GT(narrow, 40);
        EXPECT_LE(narrow, 60);
    }
    // WM_SETFONT does not hand the font over to the control, so the test deletes it, once the last
    // pixel has been read.
    DeleteObject(arial);
}

TEST(OwlButtons, RightAlignedStaticsEndAtTheirRightEdge)
{
    test_support::HeadlessScreen screen;
    TWindow parent(nullptr, "parent");
    Place(parent, 300, 100);
    auto* left = new TStatic(&parent, 1, "7", 10, 10, 80, 16);
    auto* right = new TStatic(&parent, 2, "7", 10, 40, 80, 16);
    right->Attr.Style |= SS_RIGHT;
    ASSERT_TRUE(parent.Create());
    ASSERT_TRUE(screen.run_until_idle());
    // Counts black pixels in a vertical strip. One digit is 8 pixels wide, so in a control of 80
    // it fills columns 0 to 7 when left-aligned and 72 to 79 when right-aligned.
    auto ink = [&](TStatic* s, int x0, int x1) {
        int n = 0;
        for (int x = x0; x < x1; ++x)
            for (int y = 0; y < 16; ++y)
                n += screen.client_pixel(s->HWindow, x, y) == RGB(0, 0, 0);
        return n;
    };
    EXPECT_GT(ink(left, 0, 8), 0);
    EXPECT_EQ(ink(left, 72, 80), 0);
    EXPECT_EQ(ink(right, 0, 8), 0);
    EXPECT_GT(ink(right, 72, 80), 0);
}

}  // namespace

namespace {

// The dotted focus mark inverts the first pixel of its outline, two pixels left of the text.
bool focus_marked(const test_support::HeadlessScreen& screen, HWND control, POINT text_origin)
{
    // The XOR inverts all three channels: a face of 192, 192, 192 would read as 63, 63, 63 under
    // the mark.
    return screen.client_pixel(control, text_origin.x - 2, text_origin.y) ==
           (GetSysColor(COLOR_BTNFACE) ^ 0xFFFFFF);
}

}  // namespace

// Tab shows where the focus is, and the thick border of the default button follows the focus: a push button
// is the default while it has it; elsewhere the dialog's default button is.
TEST(OwlButtons, TheFocusIsMarkedAndTheDefaultBorderFollowsIt)
{
    test_support::HeadlessScreen screen;
    TWindow parent(nullptr, "parent");
    Place(parent, 300, 200);
    auto* ok = new TButton(&parent, IDOK, "OK", 10, 10, 80, 24, true);
    auto* other = new TButton(&parent, 20, "Autre", 100, 10, 80, 24);
    auto* box = new TCheckBox(&parent, 21, "Case", 10, 50, 120, 20);
    ASSERT_TRUE(parent.Create());
    // At half height, column 1 has the frame's colour only if the border is more than one pixel
    // thick.
    auto thick = [&](TButton* b) { return screen.client_pixel(b->HWindow, 1, 12) == GetSysColor(COLOR_WINDOWFRAME); };
    // Centred text: five letters of 8 pixels in a width of 80 start at x = 20, and 16 rows in a
    // height of 24 start at y = 4, so the mark is looked for at (18, 4).
    const POINT other_text{(80 - 5 * 8) / 2, (24 - 16) / 2};
    const POINT box_text{16, (20 - 16) / 2};
    struct Case {
        const char* focus;
        TWindow* control;
        bool ok_default, other_default, other_marked, box_marked;
    } cases[] = {
        {"the check box", box, true, false, false, true},
        {"the other button", other, false, true, true, false},
        {"the default button", ok, true, false, false, false},
    };
    // The order matters: the default border goes from OK to the other button and back again, so
    // both taking it and giving it up are seen. State and pixels are compared separately, since a
    // button could know it is the default without having been repainted.
    for (const Case& c : cases) {
        c.control->SetFocus();
        screen.run_until_idle();
        EXPECT_EQ(ok->IsDefaultNow(), c.ok_default) << c.focus;
        EXPECT_EQ(thick(ok), c.ok_default) << c.focus;
        EXPECT_EQ(other->IsDefaultNow(), c.other_default) << c.focus;
        EXPECT_EQ(thick(other), c.other_default) << c.focus;
        EXPECT_EQ(focus_marked(screen, other->HWindow, other_text), c.other_marked) << c.focus;
        EXPECT_EQ(focus_marked(screen, box->HWindow, box_text), c.box_marked) << c.focus;
    }
}
