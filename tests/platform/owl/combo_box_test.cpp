#include "headless_screen.h"
#include "platform/owl/combo_box.h"
#include "platform/windows/metrics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using Codes = std::vector<UINT>;

// The window holding the box, keeping what the box tells it.
struct Holder : TWindow {
    Holder() : TWindow(nullptr, "parent")
    {
        Attr.Style |= WS_VISIBLE;
        Attr.X = Attr.Y = 0;
        Attr.W = 400;
        Attr.H = 300;
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND && LOWORD(static_cast<DWORD>(wParam)) == 30)
            codes.push_back(HIWORD(static_cast<DWORD>(lParam)));
        return TWindow::WindowProc(message, wParam, lParam);
    }
    int changes() const { return static_cast<int>(std::count(codes.begin(), codes.end(), CBN_SELCHANGE)); }
    Codes codes;
};

class ComboBoxTest : public ::testing::Test {
public:
    void SetUp() override
    {
        box = new TComboBox(&holder, 30, 10, 10, 96, 24 + 3 * 16, CBS_DROPDOWNLIST, 0);
        ASSERT_TRUE(holder.Create());
        for (const char* item : {"Parité paire", "Parité impaire", "Parité inconnu"})
            box->AddString(item);
        box->SetSelIndex(0);
        screen.run_until_idle();
    }

    void open()
    {
        screen.click_client(box->HWindow, {20, 10});
        screen.run_until_idle();
        ASSERT_TRUE(box->IsDroppedDown());
    }

    // The centre of a line of the open list, on the screen.
    POINT line(int index) const
    {
        RECT r{};
        GetWindowRect(box->HWindow, &r);
        return POINT{r.left + 30, r.bottom + 16 * index + 8};
    }

    test_support::HeadlessScreen screen;
    Holder holder;
    TComboBox* box = nullptr;
};

// Up and Down choose in the open list; every way to close it but Escape keeps that choice, and the parent
// hears each step as Windows 3.1 tells it.
TEST_F(ComboBoxTest, TheOpenListChoosesAsItMovesAndOnlyEscapeGoesBack)
{
    const UINT open_ = CBN_DROPDOWN, change = CBN_SELCHANGE, ok = CBN_SELENDOK, cancel = CBN_SELENDCANCEL,
               up = CBN_CLOSEUP;
    struct Case {
        const char* what;
        std::function<void(ComboBoxTest&)> act;
        int chosen;
        Codes codes;
    } cases[] = {
        {"Down, Down, Return", [](ComboBoxTest& t) {
             t.screen.key(VK_DOWN);
             t.screen.key(VK_DOWN);
             t.screen.key(VK_RETURN);
         }, 2, {open_, change, change, ok, up}},
        {"Down, F4", [](ComboBoxTest& t) {
             t.screen.key(VK_DOWN);
             t.screen.key(VK_F4);
         }, 1, {open_, change, ok, up}},
        {"Down, Alt+Up", [](ComboBoxTest& t) {
             t.screen.key(VK_DOWN);
             t.screen.key(VK_UP, {VK_MENU});
         }, 1, {open_, change, ok, up}},
        {"Down, Down, Alt+Down", [](ComboBoxTest& t) {
             t.screen.key(VK_DOWN);
             t.screen.key(VK_DOWN);
             t.screen.key(VK_DOWN, {VK_MENU});
         }, 2, {open_, change, change, ok, up}},
        {"Down, Escape", [](ComboBoxTest& t) {
             t.screen.key(VK_DOWN);
             t.screen.key(VK_ESCAPE);
         }, 0, {open_, change, cancel, up, change}},
        {"Escape", [](ComboBoxTest& t) { t.screen.key(VK_ESCAPE); }, 0, {open_, cancel, up}},
        {"Down, a click outside", [](ComboBoxTest& t) {
             t.screen.key(VK_DOWN);
             t.screen.click({300, 250});
         }, 1, {open_, change, cancel, up}},
        {"a click on a line", [](ComboBoxTest& t) { t.screen.click(t.line(2)); }, 2, {open_, ok, up, change}},
        {"a click on the chosen line", [](ComboBoxTest& t) { t.screen.click(t.line(0)); }, 0, {open_, ok, up}},
        {"Down, a click on the box", [](ComboBoxTest& t) {
             t.screen.key(VK_DOWN);
             t.screen.click_client(t.box->HWindow, {20, 10});
         }, 1, {open_, change, ok, up}},
    };
    for (const Case& c : cases) {
        box->SetSelIndex(0);
        holder.codes.clear();
        open();
        c.act(*this);
        screen.run_until_idle();
        EXPECT_FALSE(box->IsDroppedDown()) << c.what;
        EXPECT_EQ(box->GetSelIndex(), c.chosen) << c.what;
        EXPECT_EQ(holder.codes, c.codes) << c.what;
        EXPECT_EQ(GetFocus(), box->HWindow) << c.what;
    }
    // Closed, the keys choose the item above or below.
    holder.codes.clear();
    screen.key(VK_DOWN);
    screen.run_until_idle();
    EXPECT_EQ(box->GetSelIndex(), 2);
    EXPECT_EQ(holder.codes, Codes{change});
}

// While the list is open, the field shows the item the keys reached, as the closed box shows it.
TEST_F(ComboBoxTest, TheFieldFollowsTheChoiceInTheOpenList)
{
    RECT client{};
    GetClientRect(box->HWindow, &client);
    auto field = [&] {
        std::vector<COLORREF> pixels;
        for (int y = 0; y < client.bottom; ++y)
            for (int x = 0; x < client.right; ++x)
                pixels.push_back(screen.client_pixel(box->HWindow, x, y));
        return pixels;
    };
    box->SetFocus();
    box->SetSelIndex(1);
    screen.run_until_idle();
    const std::vector<COLORREF> second = field();
    box->SetSelIndex(0);
    screen.run_until_idle();
    ASSERT_NE(field(), second);
    open();
    screen.key(VK_DOWN);
    screen.run_until_idle();
    ASSERT_TRUE(box->IsDroppedDown());
    EXPECT_EQ(field(), second);
}

// The list is 3 lines (50 pixels) under a box 24 high: on the 480-line screen it fits below a box whose top is
// on line 406 at most, else it opens above the box, where its lines are chosen as well.
TEST_F(ComboBoxTest, AListThatDoesNotFitBelowItsBoxOpensAboveIt)
{
    struct Case {
        int top;
        bool above;
    } const cases[] = {{100, false}, {406, false}, {407, true}, {440, true}};
    for (const Case& c : cases) {
        RECT r{};
        GetWindowRect(box->HWindow, &r);
        RECT h{};
        GetWindowRect(holder.HWindow, &h);
        MoveWindow(holder.HWindow, h.left, h.top + c.top - r.top, h.right - h.left, h.bottom - h.top, TRUE);
        box->SetSelIndex(0);
        screen.run_until_idle();
        GetWindowRect(box->HWindow, &r);
        ASSERT_EQ(r.top, c.top);
        open();
        const POINT first{r.left + 30, c.above ? r.top - 50 + 8 : r.bottom + 8};
        HWND list = WindowFromPoint(first);
        ASSERT_NE(list, box->HWindow) << c.top;
        ASSERT_NE(list, holder.HWindow) << c.top;
        RECT l{};
        GetWindowRect(list, &l);
        EXPECT_EQ(l.top, c.above ? r.top - 50 : r.bottom) << c.top;
        EXPECT_EQ(l.bottom - l.top, 50) << c.top;
        screen.click(POINT{first.x, first.y + 2 * 16});
        screen.run_until_idle();
        EXPECT_FALSE(box->IsDroppedDown()) << c.top;
        EXPECT_EQ(box->GetSelIndex(), 2) << c.top;
    }
}

TEST_F(ComboBoxTest, TheClosedBoxDrawsItsArrowButtonAndItsTextStopsBeforeIt)
{
    RECT client{};
    GetClientRect(box->HWindow, &client);
    const int button = GetSystemMetrics(SM_CXVSCROLL);
    auto button_pixels = [&] {
        std::vector<COLORREF> pixels;
        for (int y = 0; y < client.bottom; ++y)
            for (int x = client.right - button; x < client.right; ++x)
                pixels.push_back(screen.client_pixel(box->HWindow, x, y));
        return pixels;
    };
    box->SetSelIndex(-1);
    screen.run_until_idle();
    const std::vector<COLORREF> empty = button_pixels();
    // The arrow: black at the middle of the button, which has a face of its own.
    const int middle = client.right - button + button / 2;
    EXPECT_EQ(screen.client_pixel(box->HWindow, middle, client.bottom / 2 + 1), RGB(0, 0, 0));
    EXPECT_EQ(screen.client_pixel(box->HWindow, middle, 3), GetSysColor(COLOR_BTNFACE));
    box->SetSelIndex(2);  // longer than the field
    screen.run_until_idle();
    EXPECT_EQ(button_pixels(), empty) << "no letter over the button";
}

TEST_F(ComboBoxTest, AltDownAndAltUpOpenAndCloseTheListAsF4Does)
{
    box->SetFocus();
    for (UINT key : {VK_DOWN, VK_UP}) {
        screen.key(key, {VK_MENU});
        screen.run_until_idle();
        EXPECT_TRUE(box->IsDroppedDown()) << key;
        screen.key(key == VK_DOWN ? VK_UP : VK_DOWN, {VK_MENU});
        screen.run_until_idle();
        EXPECT_FALSE(box->IsDroppedDown()) << key;
    }
    screen.key(VK_F4);
    screen.run_until_idle();
    EXPECT_TRUE(box->IsDroppedDown());
    screen.key(VK_F4);
    screen.run_until_idle();
    EXPECT_FALSE(box->IsDroppedDown());
    EXPECT_EQ(box->GetSelIndex(), 0) << "opening and closing chooses nothing";
    EXPECT_EQ(holder.changes(), 0);
    EXPECT_EQ(GetFocus(), box->HWindow);
}

// A box made with WS_VSCROLL, as the programs make some: the scroll bar is the open list's, shown only when
// the items do not all fit in its three lines, and the closed box keeps its whole width for its text.
TEST_F(ComboBoxTest, TheScrollBarOfTheStyleIsTheOpenListsWhenItsItemsDoNotFit)
{
    struct Case {
        DWORD style;
        int items;
        bool list_bar;
    } cases[] = {
        {CBS_DROPDOWNLIST | WS_VSCROLL, 3, false},
        {CBS_DROPDOWNLIST | WS_VSCROLL, 5, true},
        {CBS_DROPDOWNLIST, 5, true},
    };
    for (const Case& c : cases) {
        auto* other = new TComboBox(&holder, 31, 200, 10, 150, 24 + 3 * 16, c.style, 0);
        ASSERT_TRUE(other->Create());
        for (int i = 0; i < c.items; ++i)
            other->AddString(i == 0 ? "Voisinage sélectif" : "Recalage");
        other->SetSelIndex(0);
        screen.run_until_idle();
        const DWORD closed = static_cast<DWORD>(GetWindowLong(other->HWindow, GWL_STYLE));
        EXPECT_EQ(closed & (WS_VSCROLL | WS_HSCROLL), 0u) << c.style;
        RECT client{};
        GetClientRect(other->HWindow, &client);
        EXPECT_EQ(client.right, 150 - 2) << "only the border is taken: " << c.style;

        screen.click_client(other->HWindow, {20, 10});
        screen.run_until_idle();
        ASSERT_TRUE(other->IsDroppedDown());
        RECT r{};
        GetWindowRect(other->HWindow, &r);
        HWND list = WindowFromPoint(POINT{r.left + 30, r.bottom + 8});
        ASSERT_NE(list, other->HWindow);
        ASSERT_NE(list, holder.HWindow);
        const DWORD open = static_cast<DWORD>(GetWindowLong(list, GWL_STYLE));
        EXPECT_EQ((open & WS_VSCROLL) != 0, c.list_bar) << c.style << " with " << c.items << " items";
        screen.key(VK_ESCAPE);
        screen.run_until_idle();
        other->ShutDownWindow();
    }
}

// Up and Down on a box with no items choose nothing, closed or open.
TEST_F(ComboBoxTest, UpAndDownOnAnEmptyBoxChooseNothing)
{
    box->ClearList();
    box->SetFocus();
    for (bool open : {false, true}) {
        if (open)
            screen.key(VK_F4);
        for (UINT key : {VK_DOWN, VK_UP})
            screen.key(key);
        screen.run_until_idle();
        EXPECT_EQ(box->GetSelIndex(), CB_ERR) << open;
        EXPECT_EQ(holder.changes(), 0) << open;
    }
}

}  // namespace
