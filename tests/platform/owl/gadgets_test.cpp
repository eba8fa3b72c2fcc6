/*
 * Builds a frame with a status bar below and a button bar above on a headless screen, then checks
 * gadget layout, hints and command enabling through bounds, hint texts and drawn pixels. The
 * fixture makes the windows afresh for each test; a test then changes something, lets the message
 * queue run dry and often compares the ink over the text gadgets with a picture taken earlier.
 * Command ids tie the parts together: 202 has a handler in the client window and a hint string,
 * while 205 has neither, so its button starts greyed.
 */
#include "headless_screen.h"
#include "platform/owl/application.h"
#include "platform/owl/gadgets.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Shared by the whole file because the client window that fills it is made inside the fixture;
// SetUp empties it so that one test's clicks do not count in the next.
std::vector<UINT> commands;

class Client : public TWindow {
public:
    Client() : TWindow(nullptr) {}
    bool Find(TEventInfo& info) override
    {
        // Built once, at the first call. An id without an entry, such as 205, goes on to the base
        // class, and finding no handler there is what greys its button.
        static const TResponseTable table{OnCommandAndId(202, &Client::Cm)};
        return table.Find(*this, info) || TWindow::Find(info);
    }
    void Cm(UINT id) { commands.push_back(id); }
};

class GadgetsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        commands.clear();
        HINSTANCE instance = platform::application_instance();
        // Resources 202 and 205 are defined before the buttons that name them by number are made.
        platform::define_bitmap(instance, MAKEINTRESOURCE(202),
                                {std::vector<std::string>(20, std::string(20, '#')), {}});
        platform::define_bitmap(instance, MAKEINTRESOURCE(205),
                                {std::vector<std::string>(20, std::string(20, '#')), {}});
        platform::define_string(instance, 202, "Acquisition d'image par caméra");
        frame = new TDecoratedFrame(nullptr, "Cadre", new Client, true);
        // A popup at the origin without a caption: the layout test counts on the status bar having
        // the full 640 pixels of width.
        frame->Attr.Style = WS_POPUP | WS_VISIBLE;
        frame->Attr.X = frame->Attr.Y = 0;
        frame->Attr.W = 640;
        frame->Attr.H = 480;
        status = new TStatusBar(frame, TGadget::Embossed);
        pZ1 = new TTextGadget(0, TGadget::Embossed, TTextGadget::Left, 10);
        pZ0 = new TTextGadget(0, TGadget::Embossed, TTextGadget::Right, 40);
        status->Insert(*pZ1);
        // Inserted second but placed first, so the row reads pZ0, pZ1. GadgetsArea depends on this
        // order, running from the left of pZ0 to the right of pZ1.
        status->Insert(*pZ0, TGadgetWindow::Before, pZ1);
        bar = new TControlBar(frame);
        acquisition = new TButtonGadget(202, 202);
        transfer = new TButtonGadget(205, 205);
        bar->Insert(*acquisition);
        bar->Insert(*new TSeparatorGadget(6));
        bar->Insert(*transfer);
        bar->SetHintMode(TGadgetWindow::EnterHints);
        frame->Insert(*status, TDecoratedFrame::Bottom);
        frame->Insert(*bar, TDecoratedFrame::Top);
        application.SetMainWindow(frame);
        application.Start();
        // A fatal failure here keeps the test body from running, so the tests can use the window
        // handles that the start creates.
        ASSERT_TRUE(screen.run_until_idle());
    }
    // The status bar's text as rows of '#', inside its border, and over the text gadgets.
    std::vector<std::string> Ink(RECT area) const
    {
        return screen.client_rows(status->HWindow, area, {{GetSysColor(COLOR_BTNTEXT), '#'}});
    }
    RECT Inside() const
    {
        const TRect bar = status->GetClientRect();
        // Leaves out 4 columns at each side and 3 rows at top and bottom: a bar 640 wide gives
        // columns 4 to 635, 632 in all.
        return RECT{4, 3, bar.right - 4, bar.bottom - 3};
    }
    RECT GadgetsArea() const { return RECT{pZ0->GetBounds().left, 3, pZ1->GetBounds().right, Inside().bottom}; }
    // The last inked column over all the rows, or -1 when there is no ink; callers use -1 as the
    // sign of an empty area.
    static int Rightmost(const std::vector<std::string>& rows)
    {
        int rightmost = -1;
        for (const std::string& row : rows)
            if (const auto at = row.rfind('#'); at != std::string::npos)
                rightmost = std::max(rightmost, static_cast<int>(at));
        return rightmost;
    }

    // Declared before the application, so it is made first and destroyed last, and the windows
    // never outlive their screen.
    test_support::HeadlessScreen screen;
    TApplication application{"gadgets"};
    TDecoratedFrame* frame = nullptr;
    TStatusBar* status = nullptr;
    TControlBar* bar = nullptr;
    TTextGadget* pZ0 = nullptr;
    TTextGadget* pZ1 = nullptr;
    TButtonGadget* acquisition = nullptr;
    TButtonGadget* transfer = nullptr;
};

TEST_F(GadgetsTest, TextGadgetsFollowTheMessageAreaInTheirOrder)
{
    // The message area is not counted as a gadget. Each gadget ends where the next begins, and the
    // last stops 2 pixels short of the frame's 640; ten characters of 6 pixels plus 4 make it 64
    // wide.
    ASSERT_EQ(status->Gadgets().size(), 2u);
    EXPECT_EQ(status->Gadgets()[0].get(), pZ0);
    EXPECT_EQ(pZ0->GetBounds().right, pZ1->GetBounds().left);
    EXPECT_EQ(pZ1->GetBounds().right, 640 - 2);
    EXPECT_EQ(pZ1->GetBounds().Width(), 10 * 6 + 4) << "ten average characters of the 10-point gadget font";
    pZ1->SetText("X=12   Y=40");
    EXPECT_STREQ(pZ1->GetText(), "X=12   Y=40");
}

TEST_F(GadgetsTest, ATextLongerThanItsGadgetWidensItAndShowsWhole)
{
    // Taken before the text grows, to show that the gadget widens to the left: from 64 pixels to
    // 13 * 6 + 4 = 82, with its right edge unmoved.
    const int right = pZ1->GetBounds().right;
    pZ1->SetText("X=255   Y=255");  // thirteen characters in a gadget of ten
    screen.run_until_idle();
    EXPECT_EQ(pZ1->GetBounds().right, right) << "the last gadget stays at the end";
    EXPECT_EQ(pZ1->GetBounds().Width(), 13 * 6 + 4);
    EXPECT_EQ(pZ0->GetBounds().right, pZ1->GetBounds().left) << "the others move over";
    // The last character is drawn inside the gadget: ink in its cell, the thirteenth.
    const TRect& b = pZ1->GetBounds();
    // The rows start at the gadget's left edge, so the columns found below are offsets within the
    // gadget; two rows are dropped at top and bottom.
    std::vector<std::string> rows = screen.client_rows(status->HWindow, RECT{b.left, b.top + 2, b.right, b.bottom - 2},
                                                       {{GetSysColor(COLOR_BTNTEXT), '#'}});
    // A row without ink gives npos, which turns into -1 as an int and so leaves the maximum alone.
    int rightmost = -1;
    for (const std::string& row : rows)
        rightmost = std::max(rightmost, static_cast<int>(row.rfind('#')));
    // The thirteenth cell starts at 2 + 72 = 74, and the gadget is 82 wide, so the last ink must
    // lie in columns 74 to 80.
    EXPECT_GE(rightmost, 2 + 12 * 6);
    EXPECT_LT(rightmost, b.Width() - 1);
    pZ1->SetText("X=1   Y=1");
    screen.run_until_idle();
    EXPECT_EQ(pZ1->GetBounds().Width(), 13 * 6 + 4) << "no narrower again: the row does not jump";
}

TEST_F(GadgetsTest, AHintTakesTheWholeBarUntilItIsTakenAway)
{
    pZ1->SetText("X=12   Y=40");
    screen.run_until_idle();
    const std::vector<std::string> gadgets = Ink(GadgetsArea());
    // Without ink in the reference picture, the later comparisons would hold even if the gadgets
    // were never drawn again.
    ASSERT_NE(Rightmost(gadgets), -1);
    struct Case {
        std::string hint;
        int last_ink_from, last_ink_to;  // columns of the bar's inside where the hint's ink ends
    };
    const int inside = Inside().right - Inside().left;
    ASSERT_GT(90 * 6, pZ0->GetBounds().left) << "wider than the room before the gadgets";
    // A hint wider than the room before the gadgets shows to its last letter; one wider than the bar stops at
    // its end; an empty one (a command with no string) hides the gadgets all the same.
    for (const Case& c : {Case{std::string(90, 'W'), 89 * 6, 90 * 6}, Case{std::string(200, 'W'), inside - 6, inside},
                          Case{"", -1, -1}}) {
        SCOPED_TRACE(c.hint.size());
        status->SetHintText(c.hint.c_str());
        screen.run_until_idle();
        // Ninety letters of 6 pixels must end in columns 534 to 540; two hundred would need 1200
        // and must end within the last 6 columns. The bounds -1 and -1 of the empty hint allow no
        // ink at all.
        const int last = Rightmost(Ink(Inside()));
        EXPECT_GE(last, c.last_ink_from);
        EXPECT_LE(last, c.last_ink_to);
        // Null ends the hint, unlike the empty string of the last case, which still covers the
        // gadgets.
        status->SetHintText(nullptr);
        screen.run_until_idle();
        EXPECT_TRUE(Ink(GadgetsArea()) == gadgets) << "the gadgets again";
    }
}

TEST_F(GadgetsTest, AMenuOfAChildWindowShowsItsHintsInTheFramesStatusBar)
{
    HMENU popup = CreatePopupMenu();
    AppendMenu(popup, MF_STRING, 202, "&Acquisition");
    // Attached to popup as a submenu, so destroying popup at the end destroys this one too.
    HMENU inner = CreatePopupMenu();
    AppendMenu(popup, MF_POPUP, menu_id(inner), "&Autres");
    // The item of a popup carries the popup's handle: a string of that number is no hint of it.
    platform::define_string(platform::application_instance(), handle_number(inner), "pas une indication");
    pZ1->SetText("X=12   Y=40");
    auto* tool = new TWindow(frame->GetClientWindow(), "outil");
    tool->Attr.Style = WS_CHILD | WS_VISIBLE;
    tool->Attr.W = tool->Attr.H = 20;
    ASSERT_TRUE(tool->Create());
    ASSERT_TRUE(screen.run_until_idle());
    const std::vector<std::string> gadgets = Ink(GadgetsArea());
    auto select = [&](WPARAM id, WORD flags, HMENU menu) {
        // The item goes in wParam, the flags in the low word of lParam and the menu handle, cut to
        // 16 bits, in the high word. The message is sent to the child, so the hint has to find its
        // way up to the frame.
        tool->SendMessage(WM_MENUSELECT, id, MAKELPARAM(flags, static_cast<WORD>(handle_number(menu))));
    };
    select(202, MF_HILITE, popup);
    EXPECT_STREQ(status->GetHintText(), "Acquisition d'image par caméra");
    select(handle_number(inner), MF_HILITE | MF_POPUP, popup);
    EXPECT_STREQ(status->GetHintText(), "");
    // Puts a hint back first, so that the system menu's selection can be seen to leave it as it
    // was.
    select(202, MF_HILITE, popup);
    // The child's own system menu holds its own items, none of the frame's commands.
    select(202, MF_HILITE | MF_SYSMENU, popup);
    EXPECT_STREQ(status->GetHintText(), "Acquisition d'image par caméra");
    screen.run_until_idle();
    EXPECT_TRUE(Ink(GadgetsArea()) != gadgets) << "the hint over them";
    // Flags of 0xFFFF with a null menu are how Windows reports that the menu has closed.
    tool->SendMessage(WM_MENUSELECT, 0, MAKELPARAM(0xFFFF, 0));
    screen.run_until_idle();
    EXPECT_TRUE(Ink(GadgetsArea()) == gadgets) << "the menu closed gives the bar back to the gadgets";
    DestroyMenu(popup);
}

TEST_F(GadgetsTest, ButtonsWithoutAHandlerAreGreyedAndHintsShowInTheStatusBar)
{
    EXPECT_TRUE(acquisition->IsEnabled());
    EXPECT_FALSE(transfer->IsEnabled());
    TPoint on_acquisition = acquisition->GetBounds().TopLeft();
    TPoint on_transfer = transfer->GetBounds().TopLeft();
    pZ1->SetText("X=12   Y=40");
    ASSERT_TRUE(screen.run_until_idle());
    const std::vector<std::string> gadgets = Ink(GadgetsArea());
    screen.move(screen.to_screen(bar->HWindow, {on_acquisition.x + 5, on_acquisition.y + 5}));
    ASSERT_TRUE(screen.run_until_idle());
    EXPECT_STREQ(status->GetHintText(), "Acquisition d'image par caméra");
    EXPECT_TRUE(Ink(GadgetsArea()) != gadgets);
    // Straight from the button out of the bar: the hint goes with the mouse.
    screen.move(screen.to_screen(frame->GetClientWindow()->HWindow, {100, 100}));
    ASSERT_TRUE(screen.run_until_idle());
    EXPECT_TRUE(Ink(GadgetsArea()) == gadgets);
    // Both buttons are clicked, but the greyed one must add nothing to the list.
    screen.click_client(bar->HWindow, {on_acquisition.x + 5, on_acquisition.y + 5});
    screen.click_client(bar->HWindow, {on_transfer.x + 5, on_transfer.y + 5});
    ASSERT_TRUE(screen.run_until_idle());
    EXPECT_EQ(commands, (std::vector<UINT>{202}));
}

// A tool window that handles the transfer command while it has the focus.
class Transfer : public TWindow {
public:
    using TWindow::TWindow;
    bool Find(TEventInfo& info) override
    {
        static const TResponseTable table{OnCommand(205, &Transfer::Cm)};
        return table.Find(*this, info) || TWindow::Find(info);
    }
    // Empty on purpose of the test: the entry in the table is enough to enable the button.
    void Cm() {}
};

TEST_F(GadgetsTest, AButtonFollowsCommandEnablingWhenTheQueueRunsDry)
{
    const TRect& face = transfer->GetBounds();
    // The greyed face's first dotted pixel.
    auto dotted = [&] { return screen.client_pixel(bar->HWindow, face.left + 1 + ((face.top + 1) & 1), face.top + 1); };
    // The pixel read is in row top + 1, at column left + 1 or, when that row is odd, left + 2, so
    // it falls on a dot wherever the button lies.
    EXPECT_EQ(dotted(), GetSysColor(COLOR_BTNSHADOW));
    auto* tool = new Transfer(frame->GetClientWindow(), "outil");
    tool->Attr.W = tool->Attr.H = 20;
    ASSERT_TRUE(tool->Create());
    tool->SetFocus();  // neither a paint of the bar nor a click
    // Enabling is brought up to date as the queue empties, so the checks need this run first.
    ASSERT_TRUE(screen.run_until_idle());
    EXPECT_TRUE(transfer->IsEnabled());
    EXPECT_NE(dotted(), GetSysColor(COLOR_BTNSHADOW)) << "drawn again, no longer greyed";
}

TEST_F(GadgetsTest, TheHintOfTheSelectedMenuItemShowsUntilTheMenuCloses)
{
    HMENU popup = CreatePopupMenu();
    AppendMenu(popup, MF_STRING, 202, "&Acquisition");
    // The popup is never opened: the message alone brings up the hint.
    SendMessage(frame->HWindow, WM_MENUSELECT, 202, MAKELPARAM(0, static_cast<WORD>(handle_number(popup))));
    EXPECT_STREQ(status->GetHintText(), "Acquisition d'image par caméra");
    SendMessage(frame->HWindow, WM_MENUSELECT, 0, MAKELPARAM(0xFFFF, 0));
    EXPECT_STREQ(status->GetHintText(), "");
    DestroyMenu(popup);
}

}  // namespace
