#include "headless_screen.h"
#include "platform/owl/application.h"
#include "platform/owl/gadgets.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

std::vector<UINT> commands;

class Client : public TWindow {
public:
    Client() : TWindow(nullptr) {}
    bool Find(TEventInfo& info) override
    {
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
        platform::define_bitmap(instance, MAKEINTRESOURCE(202),
                                {std::vector<std::string>(20, std::string(20, '#')), {}});
        platform::define_bitmap(instance, MAKEINTRESOURCE(205),
                                {std::vector<std::string>(20, std::string(20, '#')), {}});
        platform::define_string(instance, 202, "Acquisition d'image par caméra");
        frame = new TDecoratedFrame(nullptr, "Cadre", new Client, true);
        frame->Attr.Style = WS_POPUP | WS_VISIBLE;
        frame->Attr.X = frame->Attr.Y = 0;
        frame->Attr.W = 640;
        frame->Attr.H = 480;
        status = new TStatusBar(frame, TGadget::Embossed);
        pZ1 = new TTextGadget(0, TGadget::Embossed, TTextGadget::Left, 10);
        pZ0 = new TTextGadget(0, TGadget::Embossed, TTextGadget::Right, 40);
        status->Insert(*pZ1);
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
        ASSERT_TRUE(screen.run_until_idle());
    }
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
    const int right = pZ1->GetBounds().right;
    pZ1->SetText("X=255   Y=255");  // thirteen characters in a gadget of ten
    screen.run_until_idle();
    EXPECT_EQ(pZ1->GetBounds().right, right) << "the last gadget stays at the end";
    EXPECT_EQ(pZ1->GetBounds().Width(), 13 * 6 + 4);
    EXPECT_EQ(pZ0->GetBounds().right, pZ1->GetBounds().left) << "the others move over";
    // The last character is drawn inside the gadget: ink in its cell, the thirteenth.
    const TRect& b = pZ1->GetBounds();
    std::vector<std::string> rows = screen.client_rows(status->HWindow, RECT{b.left, b.top + 2, b.right, b.bottom - 2},
                                                       {{GetSysColor(COLOR_BTNTEXT), '#'}});
    int rightmost = -1;
    for (const std::string& row : rows)
        rightmost = std::max(rightmost, static_cast<int>(row.rfind('#')));
    EXPECT_GE(rightmost, 2 + 12 * 6);
    EXPECT_LT(rightmost, b.Width() - 1);
    pZ1->SetText("X=1   Y=1");
    screen.run_until_idle();
    EXPECT_EQ(pZ1->GetBounds().Width(), 13 * 6 + 4) << "no narrower again: the row does not jump";
}

TEST_F(GadgetsTest, AHintLongerThanTheMessageAreaStaysInIt)
{
    const TRect file = pZ0->GetBounds();
    const std::map<COLORREF, char> legend{{GetSysColor(COLOR_BTNTEXT), '#'}};
    RECT inside{file.left + 1, file.top + 1, file.right - 1, file.bottom - 1};
    std::vector<std::string> before = screen.client_rows(status->HWindow, inside, legend);
    status->SetHintText(std::string(200, 'W').c_str());
    screen.run_until_idle();
    EXPECT_EQ(screen.client_rows(status->HWindow, inside, legend), before);
    EXPECT_LE(status->MessageArea().right, file.left);
}

TEST_F(GadgetsTest, ButtonsWithoutAHandlerAreGreyedAndHintsShowInTheStatusBar)
{
    EXPECT_TRUE(acquisition->IsEnabled());
    EXPECT_FALSE(transfer->IsEnabled());
    TPoint on_acquisition = acquisition->GetBounds().TopLeft();
    TPoint on_transfer = transfer->GetBounds().TopLeft();
    screen.move(screen.to_screen(bar->HWindow, {on_acquisition.x + 5, on_acquisition.y + 5}));
    ASSERT_TRUE(screen.run_until_idle());
    EXPECT_STREQ(status->GetHintText(), "Acquisition d'image par caméra");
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
    void Cm() {}
};

TEST_F(GadgetsTest, AButtonFollowsCommandEnablingWhenTheQueueRunsDry)
{
    const TRect& face = transfer->GetBounds();
    // The greyed face's first dotted pixel.
    auto dotted = [&] { return screen.client_pixel(bar->HWindow, face.left + 1 + ((face.top + 1) & 1), face.top + 1); };
    EXPECT_EQ(dotted(), GetSysColor(COLOR_BTNSHADOW));
    auto* tool = new Transfer(frame->GetClientWindow(), "outil");
    tool->Attr.W = tool->Attr.H = 20;
    ASSERT_TRUE(tool->Create());
    tool->SetFocus();  // neither a paint of the bar nor a click
    ASSERT_TRUE(screen.run_until_idle());
    EXPECT_TRUE(transfer->IsEnabled());
    EXPECT_NE(dotted(), GetSysColor(COLOR_BTNSHADOW)) << "drawn again, no longer greyed";
}

TEST_F(GadgetsTest, TheHintOfTheSelectedMenuItemShowsUntilTheMenuCloses)
{
    HMENU popup = CreatePopupMenu();
    AppendMenu(popup, MF_STRING, 202, "&Acquisition");
    SendMessage(frame->HWindow, WM_MENUSELECT, 202, MAKELPARAM(0, static_cast<WORD>(handle_number(popup))));
    EXPECT_STREQ(status->GetHintText(), "Acquisition d'image par caméra");
    SendMessage(frame->HWindow, WM_MENUSELECT, 0, MAKELPARAM(0xFFFF, 0));
    EXPECT_STREQ(status->GetHintText(), "");
    DestroyMenu(popup);
}

}  // namespace
