#include "headless_screen.h"
#include "platform/owl/combo_box.h"
#include "platform/windows/metrics.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// The window holding the box, counting the box's CBN_SELCHANGE.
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
        if (message == WM_COMMAND && HIWORD(static_cast<DWORD>(lParam)) == CBN_SELCHANGE)
            ++changes;
        return TWindow::WindowProc(message, wParam, lParam);
    }
    int changes = 0;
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

TEST_F(ComboBoxTest, TheOpenListFollowsUpAndDownAndClosesOnReturnEscapeOrAClickElsewhere)
{
    struct Step {
        const char* what;
        std::function<void(ComboBoxTest&)> act;
        int chosen;
        int changes;
    } steps[] = {
        {"Down, Down, Return", [](ComboBoxTest& t) {
             t.screen.key(VK_DOWN);
             t.screen.key(VK_DOWN);
             t.screen.key(VK_RETURN);
         }, 2, 1},
        {"Up, Escape", [](ComboBoxTest& t) {
             t.screen.key(VK_UP);
             t.screen.key(VK_ESCAPE);
         }, 2, 1},
        {"a click outside", [](ComboBoxTest& t) { t.screen.click({300, 250}); }, 2, 1},
        {"a click on a line", [](ComboBoxTest& t) { t.screen.click(t.line(1)); }, 1, 2},
        {"a click on the box", [](ComboBoxTest& t) { t.screen.click_client(t.box->HWindow, {20, 10}); }, 1, 2},
    };
    for (const Step& s : steps) {
        open();
        s.act(*this);
        screen.run_until_idle();
        EXPECT_FALSE(box->IsDroppedDown()) << s.what;
        EXPECT_EQ(box->GetSelIndex(), s.chosen) << s.what;
        EXPECT_EQ(holder.changes, s.changes) << s.what;
        EXPECT_EQ(GetFocus(), box->HWindow) << s.what;
    }
    // Closed, the keys choose the item above or below.
    screen.key(VK_UP);
    screen.run_until_idle();
    EXPECT_EQ(box->GetSelIndex(), 0);
    EXPECT_EQ(holder.changes, 3);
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
    EXPECT_EQ(holder.changes, 0);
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
        EXPECT_EQ(holder.changes, 0) << open;
    }
}

}  // namespace
