/*
 * Exercises the life of window objects and the path of commands, using subclasses that append a
 * line to a shared list whenever one of their hooks or handlers runs. Most tests build a frame,
 * start an application on it, send or post messages, and then compare the list or ask whether a
 * handle is still a window. Sent messages are handled before the call returns, while posted ones
 * and keyboard input wait for run_until_idle. The lists are globals, so they must be emptied
 * before each test that reads them. Handles and back pointers are saved beforehand where the
 * object may be deleted by the step under test.
 */
#include "headless_screen.h"
#include "platform/owl/application.h"
#include "platform/owl/dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Shared by the window classes below and cleared in SetUp, so a test sees only its own entries.
std::vector<std::string> journal;

// A window that writes its life into the journal.
class Logged : public TWindow {
public:
    // The base class is initialised before the members, so name.c_str() is read before the string
    // is moved into name_.
    Logged(TWindow* parent, std::string name, Logged** single = nullptr)
        : TWindow(parent, name.c_str()), name_(std::move(name)), single_(single)
    {
        // The caller's pointer is set here and reset to null by the destructor, which lets a test
        // see the deletion without touching the object.
        if (single_ != nullptr)
            *single_ = this;
    }
    ~Logged() override
    {
        journal.push_back("delete " + name_);
        if (single_ != nullptr)
            *single_ = nullptr;
    }
    void SetupWindow() override
    {
        // The base call creates the children, so their setup lines come before this window's own
        // line.
        TWindow::SetupWindow();
        journal.push_back("setup " + name_);
    }
    void CleanupWindow() override
    {
        std::string children;
        // Writes + for a child that still has a window and - for one without. A window with no
        // children leaves just the trailing space, as in "cleanup child ".
        for (TWindow* child : Children())
            children += child->HWindow != nullptr ? "+" : "-";
        journal.push_back("cleanup " + name_ + " " + children);
    }

private:
    std::string name_;
    Logged** single_;
};

class OwlWindowTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    test_support::HeadlessScreen screen;
};

TEST_F(OwlWindowTest, ChildrenMadeBeforeTheirParentAreCreatedWithItAndCleanedUpBeforeIt)
{
    auto* frame = new Logged(nullptr, "frame");
    frame->Attr.X = 10;
    frame->Attr.Y = 10;
    frame->Attr.W = 300;
    frame->Attr.H = 200;
    // Naming the frame as parent is enough to attach the child. It has no window until the frame's
    // Create makes both.
    auto* child = new Logged(frame, "child");
    child->Attr.W = child->Attr.H = 50;
    EXPECT_EQ(child->HWindow, nullptr);
    ASSERT_TRUE(frame->Create());
    ASSERT_NE(child->HWindow, nullptr);
    EXPECT_EQ(GetParent(child->HWindow), frame->HWindow);
    // This deletes the frame and its child, so neither pointer may be used afterwards.
    frame->ShutDownWindow();
    // "cleanup frame +" shows that the child's window still exists when the frame cleans up.
    // "delete frame" precedes "delete child" because the derived destructor's body runs before the
    // base destructor, which deletes the children.
    EXPECT_EQ(journal, (std::vector<std::string>{"setup child", "setup frame", "cleanup frame +", "cleanup child ",
                                                 "delete frame", "delete child"}));
}

TEST_F(OwlWindowTest, ClosingFromTheSystemMenuDeletesTheObjectAndAnOwnedPopupDiesWithItsOwner)
{
    TApplication application("test");
    auto* frame = new TFrameWindow(nullptr, "Cadre");
    application.SetMainWindow(frame);
    application.Start();
    Logged* tool = nullptr;
    auto* made = new Logged(frame, "tool", &tool);
    made->Attr.Style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE;
    made->Attr.W = made->Attr.H = 100;
    ASSERT_TRUE(made->Create());
    ::SendMessage(tool->HWindow, WM_SYSCOMMAND, SC_CLOSE, 0);
    // The object is already deleted when SendMessage returns, and its destructor has reset this
    // pointer. From here made dangles.
    EXPECT_EQ(tool, nullptr);
    EXPECT_TRUE(IsWindow(frame->HWindow));

    Logged* second = nullptr;
    auto* popup = new Logged(frame, "popup", &second);
    popup->Attr.Style = WS_POPUP | WS_CAPTION | WS_VISIBLE;
    popup->Attr.W = popup->Attr.H = 100;
    ASSERT_TRUE(popup->Create());
    HWND popup_window = popup->HWindow;
    ::SendMessage(frame->HWindow, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_FALSE(IsWindow(popup_window));
    // Closing the owner destroys the popup's window but not its object, so it can still be read
    // through second and must show a null handle.
    EXPECT_EQ(second->HWindow, nullptr);
}

// A client that closes itself from one of its own commands, as a program's "quit" command does.
class ClosingClient : public Logged {
public:
    using Logged::Logged;
    bool Find(TEventInfo& info) override
    {
        static const TResponseTable table{OnCommand(603, &ClosingClient::CmQuit)};
        return table.Find(*this, info) || Logged::Find(info);
    }
    void CmQuit()
    {
        // The handler goes on using its own members after this call, so the object must not be
        // deleted until the handler has returned.
        CloseWindow(0);
        journal.push_back(HWindow == nullptr ? "client gone" : "client stays");
    }
};

TEST_F(OwlWindowTest, AFrameClosesOnceItsClientClosedItselfAndTheProgramEnds)
{
    TApplication application("test");
    auto* client = new ClosingClient(nullptr, "client");
    auto* frame = new TFrameWindow(nullptr, "Cadre", client);
    application.SetMainWindow(frame);
    application.Start();
    // Saved now because the frame is expected to close later, and its object should not be needed
    // to ask about the window.
    HWND frame_window = frame->HWindow;
    ::SendMessage(client->HWindow, WM_COMMAND, 603, 0);
    // The client's object outlives the handler that closed it; the frame waits for the queue.
    const auto gone = std::find(journal.begin(), journal.end(), "client gone");
    ASSERT_NE(gone, journal.end());
    // The search starts at "client gone", so it succeeds only if the deletion was logged after the
    // handler's last line.
    EXPECT_NE(std::find(gone, journal.end(), "delete client"), journal.end());
    EXPECT_TRUE(IsWindow(frame_window));
    EXPECT_EQ(frame->GetClientWindow(), nullptr);
    // The frame is still a window before this call and closes only when the queue is worked
    // through.
    screen.run_until_idle();
    EXPECT_FALSE(IsWindow(frame_window));
}

// The route: frame, focus window (or client) and its parents, application.
class Tool : public TWindow {
public:
    using TWindow::TWindow;
    bool Find(TEventInfo& info) override
    {
        static const TResponseTable table{OnCommand(500, &Tool::CmOutil)};
        return table.Find(*this, info) || TWindow::Find(info);
    }
    void CmOutil() { journal.push_back("tool 500"); }
};

class Client : public TWindow {
public:
    using TWindow::TWindow;
    bool Find(TEventInfo& info) override
    {
        // Both this class and Frame answer 24310, so the test can tell which of them is asked
        // first.
        static const TResponseTable table{OnCommand(400, &Client::CmClient), OnCommand(24310, &Client::CmClient)};
        return table.Find(*this, info) || TWindow::Find(info);
    }
    void CmClient() { journal.push_back("client"); }
};

class Frame : public TDecoratedFrame {
public:
    using TDecoratedFrame::TDecoratedFrame;
    bool Find(TEventInfo& info) override
    {
        static const TResponseTable table{OnCommand(24310, &Frame::CmExit)};
        return table.Find(*this, info) || TDecoratedFrame::Find(info);
    }
    void CmExit() { journal.push_back("frame exit"); }
};

class App : public TApplication {
public:
    App() : TApplication("route") {}
    bool Find(TEventInfo& info) override
    {
        static const TResponseTable table{OnCommand(600, &App::CmApp)};
        return table.Find(*this, info) || TApplication::Find(info);
    }
    void CmApp() { journal.push_back("application"); }
};

TEST_F(OwlWindowTest, CommandsFollowTheRouteAndEnablingAsksIt)
{
    App application;
    auto* client = new Client(nullptr);
    auto* frame = new Frame(nullptr, "Cadre", client, true);
    frame->Attr.X = frame->Attr.Y = 0;
    frame->Attr.W = 640;
    frame->Attr.H = 480;
    HMENU bar = CreateMenu();
    HMENU popup = CreatePopupMenu();
    // Handlers exist for 400, 500 and 600 but for no 700, which stands for a command that nobody
    // on the route answers.
    for (UINT id : {400u, 500u, 600u, 700u})
        AppendMenu(popup, MF_STRING, id, "item");
    // With MF_POPUP the third argument carries the submenu's handle instead of a command id.
    AppendMenu(bar, MF_POPUP, handle_number(popup), "&Menu");
    application.SetMainWindow(frame);
    application.Start();
    SetMenu(frame->HWindow, bar);
    // The frame is already running, so the tool has to be created explicitly. The field is
    // attached before that and gets its window along with the tool.
    auto* tool = new Tool(client, "outil");
    tool->Attr.Style = WS_CHILD | WS_VISIBLE | WS_CAPTION;
    tool->Attr.W = tool->Attr.H = 100;
    auto* field = new TWindow(tool);
    field->Attr.W = field->Attr.H = 20;
    ASSERT_TRUE(tool->Create());

    // With the focus on the frame itself the route goes through the client, which never reaches
    // the tool below it: 400 and 600 are found, 500 is not.
    frame->SetFocus();
    EXPECT_TRUE(frame->RouteHandlesCommand(400));
    EXPECT_TRUE(frame->RouteHandlesCommand(600));
    EXPECT_FALSE(frame->RouteHandlesCommand(500));
    // Opening the menu makes the frame look up each item along the route and grey those without a
    // handler.
    SendMessage(frame->HWindow, WM_INITMENUPOPUP, handle_number(popup), 0);
    EXPECT_EQ(GetMenuState(popup, 500, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);
    EXPECT_EQ(GetMenuState(popup, 400, MF_BYCOMMAND) & MF_GRAYED, 0u);

    // The route now climbs from the field through the tool to the client, so 500 gains a handler
    // and its item is enabled again.
    field->SetFocus();
    EXPECT_TRUE(frame->RouteHandlesCommand(500));
    SendMessage(frame->HWindow, WM_INITMENUPOPUP, handle_number(popup), 0);
    EXPECT_EQ(GetMenuState(popup, 500, MF_BYCOMMAND) & MF_GRAYED, 0u);
    EXPECT_EQ(GetMenuState(popup, 700, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);

    for (WPARAM id : {500, 400, 600, 24310, 700})
        SendMessage(frame->HWindow, WM_COMMAND, id, 0);
    // 24310 stops at the frame although the client handles it too, and 700 leaves no entry.
    EXPECT_EQ(journal, (std::vector<std::string>{"tool 500", "client", "application", "frame exit"}));
}

TEST_F(OwlWindowTest, TheExitCommandClosesTheMainFrameAndEndsTheProgram)
{
    TApplication application("exit");
    auto* frame = new TFrameWindow(nullptr, "Cadre", new TWindow(nullptr));
    application.SetMainWindow(frame);
    application.Start();
    HWND frame_window = frame->HWindow;
    EXPECT_TRUE(frame->RouteHandlesCommand(CM_EXIT)) << "its menu item is enabled";
    ::PostMessage(frame_window, WM_COMMAND, CM_EXIT, 0);
    screen.run_until_idle();
    EXPECT_FALSE(IsWindow(frame_window));
    MSG quit{};
    // run_until_idle leaves WM_QUIT in the queue. The filter looks for that message alone, and
    // PM_REMOVE takes it out.
    EXPECT_TRUE(PeekMessage(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

TEST_F(OwlWindowTest, DecoratedFrameStacksItsBarsAroundTheClient)
{
    auto* client = new TWindow(nullptr);
    TDecoratedFrame frame(nullptr, "Cadre", client);
    // A popup without border or caption has a client area as large as the window, so the full 300
    // x 200 is shared out.
    frame.Attr.Style = WS_POPUP | WS_VISIBLE;
    frame.Attr.X = frame.Attr.Y = 0;
    frame.Attr.W = 300;
    frame.Attr.H = 200;
    auto* top = new TWindow(nullptr);
    top->Attr.H = 30;
    auto* bottom = new TWindow(nullptr);
    bottom->Attr.H = 20;
    frame.Insert(*top, TDecoratedFrame::Top);
    frame.Insert(*bottom, TDecoratedFrame::Bottom);
    ASSERT_TRUE(frame.Create());
    // Gives a window's client area in screen coordinates. The frame sits at 0, 0, so these equal
    // positions inside the frame.
    auto place = [&](TWindow* w) {
        TPoint origin(0, 0);
        w->ClientToScreen(origin);
        return TRect(origin, w->GetClientRect().Size());
    };
    EXPECT_EQ(place(top), TRect(0, 0, 300, 30));
    // The client gets what the bars leave: 200 - 30 - 20 = 150 rows, from 30 to 180.
    EXPECT_EQ(place(client), TRect(0, 30, 300, 180));
    EXPECT_EQ(place(bottom), TRect(0, 180, 300, 200));
}

}  // namespace

namespace {

// Filled by the drop and help handlers below, and emptied by Start instead of the fixture.
std::vector<std::string> dropped;

class DropApp : public TApplication {
public:
    DropApp() : TApplication("drop") {}
    bool Find(TEventInfo& info) override
    {
        static const TResponseTable table{OnMessage(WM_DROPFILES, &DropApp::EvDropFiles),
                                          OnCommand(302, &DropApp::CmHelpIndex)};
        return table.Find(*this, info) || TApplication::Find(info);
    }
    LRESULT EvDropFiles(WPARAM wParam, LPARAM)
    {
        TDropInfo drop(handle_from_number<HDROP>(wParam));
        // The length does not count the terminating zero, hence the extra byte. Only the first
        // file of the drop is read.
        std::vector<char> name(drop.DragQueryFileNameLen(0) + 1);
        drop.DragQueryFile(0, name.data(), static_cast<UINT>(name.size()));
        dropped.push_back(name.data());
        drop.DragFinish();
        return 0;
    }
    void CmHelpIndex() { dropped.push_back("302"); }
};

// The application started on a frame of 400 x 300 at the top left, Shift+F1 its accelerator for 302.
TFrameWindow* Start(DropApp& application)
{
    dropped.clear();
    auto* frame = new TFrameWindow(nullptr, "Cadre", new TWindow(nullptr));
    frame->Attr.Style |= WS_VISIBLE;
    frame->Attr.X = frame->Attr.Y = 0;
    frame->Attr.W = 400;
    frame->Attr.H = 300;
    application.SetMainWindow(frame);
    application.Start();
    ACCEL shift_f1{FVIRTKEY | FSHIFT, VK_F1, 302};
    // The table stays with the caller, and both tests destroy it at their end.
    application.HAccTable = CreateAcceleratorTable(&shift_f1, 1);
    return frame;
}

TEST_F(OwlWindowTest, TheApplicationAnswersTheMainWindowsDropsAndItsAccelerators)
{
    DropApp application;
    TFrameWindow* frame = Start(application);
    DragAcceptFiles(frame->HWindow, TRUE);
    screen.drop({100, 100}, {"/tmp/a.img", "/tmp/b.img"});
    screen.key(VK_F1, {VK_SHIFT});
    ASSERT_TRUE(screen.run_until_idle());
    // Two files were dropped but the handler records only the first, followed by the command that
    // Shift+F1 was translated to.
    EXPECT_EQ(dropped, (std::vector<std::string>{"/tmp/a.img", "302"}));
    DestroyAcceleratorTable(application.HAccTable);
}

TEST_F(OwlWindowTest, TheApplicationsAcceleratorsWaitWhileAModalDialogIsOpen)
{
    // The dialog manager's loop knows nothing of the application's accelerators: Shift+F1 under a
    // modal dialog opened no help on Windows.
    DropApp application;
    TFrameWindow* frame = Start(application);
    char buffer[8] = "";
    // Both keys are queued before Execute because that call blocks in its own loop. Escape is what
    // ends the dialog and gives IDCANCEL.
    screen.key(VK_F1, {VK_SHIFT});
    screen.key(VK_ESCAPE);
    TInputDialog dialog(frame, "Titre", "Valeur :", buffer, sizeof buffer);
    EXPECT_EQ(dialog.Execute(), IDCANCEL);
    ASSERT_TRUE(screen.run_until_idle());
    EXPECT_TRUE(dropped.empty());
    // The same key works again once the dialog has closed, so the empty list above was not due to
    // a broken table.
    screen.key(VK_F1, {VK_SHIFT});
    ASSERT_TRUE(screen.run_until_idle());
    EXPECT_EQ(dropped, (std::vector<std::string>{"302"}));
    DestroyAcceleratorTable(application.HAccTable);
}

}  // namespace
