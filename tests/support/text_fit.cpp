/*
 * Finds texts too big for their controls by measuring each with GDI in the control's own font.
 * Walking a window's visible TWindow children, it picks a control's text and room by class and
 * records a CutText when either dimension is too large. Sweep adds the driving part: it runs one
 * action, cancels the modal dialogs that action opens, and merges what is cut on them and on the
 * screen afterwards into one list without repeats. The menu sweep feeds it a frame's commands,
 * then the buttons and commands of the windows these opened.
 */
#include "text_fit.h"

#include <gtest/gtest.h>

#include "platform/owl/buttons.h"
#include "platform/owl/combo_box.h"
#include "platform/owl/group_box.h"
#include "platform/windows/event_source.h"
#include "platform/windows/message_box.h"
#include "platform/windows/modal_loop.h"
#include "platform/windows/windows.h"
#include "screen_capture.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <set>

namespace test_support {

namespace {

// The text as drawn: a single '&' marks the next letter and takes no room.
std::string shown(const std::string& caption)
{
    // The character after a '&' is copied without being looked at, so a doubled one leaves a
    // single '&': "&File" gives "File" and "A && B" gives "A & B". A '&' at the very end has no
    // letter to mark and is kept.
    std::string text;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i;
        text += caption[i];
    }
    return text;
}

// Its lines one under the other, as a label breaks its text at its line feeds.
SIZE extent(HWND control, const std::string& text)
{
    HDC dc = CreateCompatibleDC(nullptr);
    // WM_GETFONT answers null for a control that uses the system font, hence the stock font as
    // fallback.
    HGDIOBJ font = handle_from_number<HFONT>(static_cast<std::uintptr_t>(SendMessage(control, WM_GETFONT, 0, 0)));
    HGDIOBJ old = SelectObject(dc, font != nullptr ? font : GetStockObject(SYSTEM_FONT));
    SIZE size{};
    // With "ab\ncd" the lines are 0 to 2 and 3 to 5, and start = 6 ends the loop. The min turns
    // the npos of the last line into the text's end. Widths take the maximum, heights add up.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        SIZE line{};
        GetTextExtentPoint(dc, text.c_str() + start, static_cast<int>(end - start), &line);
        size.cx = std::max(size.cx, line.cx);
        size.cy += line.cy;
        start = end + 1;
    }
    // The font is still the control's, so it is taken out of the context before that goes and is
    // not deleted here.
    SelectObject(dc, old);
    DeleteDC(dc);
    return size;
}

std::string caption_of(HWND window)
{
    // A longer caption is cut at 511 characters and its terminator.
    char text[512] = {};
    GetWindowText(window, text, sizeof text);
    return text;
}

// The window a person reads the control in: its nearest ancestor with a caption.
HWND captioned(HWND window)
{
    // WS_CAPTION is made of two style bits, one of them WS_BORDER, so the whole mask is compared:
    // a control with a plain border would pass a test for non-zero. Without a captioned ancestor
    // the climb ends at the window that has no parent.
    while (GetParent(window) != nullptr && (GetWindowLong(window, GWL_STYLE) & WS_CAPTION) != WS_CAPTION)
        window = GetParent(window);
    return window;
}

// Text that fills its room exactly still fits; one pixel more in either direction makes it a cut.
// Both strings are turned into UTF-8 only when a cut is recorded, since the measuring needs the
// ANSI bytes.
void check(HWND control, const std::string& text, SIZE room, std::vector<CutText>& cuts)
{
    if (text.empty())
        return;
    const SIZE needed = extent(control, text);
    if (needed.cx <= room.cx && needed.cy <= room.cy)
        return;
    cuts.push_back({windows::utf8_from_ansi(caption_of(captioned(control))), windows::utf8_from_ansi(text), needed,
                    room});
}

// The room each kind of control leaves its text, after its own drawing (box, frame, arrow button).
void check_control(TWindow& control, std::vector<CutText>& cuts)
{
    // A control of a class not tested for below, such as an edit field, is not measured. The order
    // of the tests matters: a check box that is also a TButton must be met before the button
    // branch, or it would get the button's wider room.
    const RECT client = control.GetClientRect();
    const int w = client.right - client.left, h = client.bottom - client.top;
    const std::string text = shown(control.GetCaption() != nullptr ? control.GetCaption() : "");
    if (auto* combo = dynamic_cast<TComboBox*>(&control)) {
        // Items are measured as they are, without shown(), because a '&' in a list item is an
        // ordinary character. With a client width of 100 and a scroll bar of 17, an item has 80
        // pixels.
        for (int k = 0; k < combo->GetCount(); ++k)
            check(control, combo->GetString(k), SIZE{w - GetSystemMetrics(SM_CXVSCROLL) - 3, h}, cuts);
    } else if (dynamic_cast<TCheckBox*>(&control) != nullptr || dynamic_cast<TGroupBox*>(&control) != nullptr) {
        // After the box, or in the frame's top line after its corner.
        check(control, text, SIZE{w - 16, h}, cuts);
    } else if (dynamic_cast<TButton*>(&control) != nullptr) {
        check(control, text, SIZE{w - 4, h - 2}, cuts);
    } else if (dynamic_cast<TStatic*>(&control) != nullptr) {
        check(control, text, SIZE{w, h}, cuts);
    }
}

// A hidden child is left out with everything below it, so the pages or panels not on display add
// no cuts. The window passed in is not measured itself, only its descendants.
void walk(TWindow& window, std::vector<CutText>& cuts)
{
    for (TWindow* child : window.Children()) {
        if (child->HWindow == nullptr || !IsWindowVisible(child->HWindow))
            continue;
        check_control(*child, cuts);
        walk(*child, cuts);
    }
}

}  // namespace

std::vector<CutText> cut_texts(HWND root)
{
    // A handle with no TWindow behind it gives an empty list, the same answer as a window where
    // every text fits.
    std::vector<CutText> cuts;
    if (TWindow* window = TWindow::FromHandle(root))
        walk(*window, cuts);
    return cuts;
}

std::vector<CutText> cut_texts_on_screen()
{
    std::vector<CutText> cuts;
    for (HWND w = GetTopWindow(nullptr); w != nullptr; w = GetWindow(w, GW_HWNDNEXT))
        if (IsWindowVisible(w))
            for (CutText& cut : cut_texts(w))
                cuts.push_back(std::move(cut));
    return cuts;
}

namespace {

// Goes down into submenus and lists their ids in menu order; an id used twice is listed twice. A
// separator has id 0 and is dropped, as is the all-ones value that stands for no command. A null
// menu has a count of -1, so the loop does not start.
void commands_of(HMENU menu, std::vector<UINT>& ids)
{
    for (int k = 0; k < GetMenuItemCount(menu); ++k) {
        if (HMENU sub = GetSubMenu(menu, k))
            commands_of(sub, ids);
        else if (const UINT id = GetMenuItemID(menu, k); id != 0 && id != 0xFFFFFFFFu)
            ids.push_back(id);
    }
}

void windows_under(HWND window, std::set<HWND>& found)
{
    found.insert(window);
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
        windows_under(child, found);
}

// A snapshot of every window at every depth, hidden ones too. Comparing one taken before a command
// with one taken after it tells which windows the command opened.
std::set<HWND> all_windows()
{
    std::set<HWND> found;
    for (HWND w = GetTopWindow(nullptr); w != nullptr; w = GetWindow(w, GW_HWNDNEXT))
        windows_under(w, found);
    return found;
}

// Runs an action as a person's, each modal dialog it opens looked at and cancelled, then looks at the screen.
// With SUITE_TEST_CAPTURES set, each screen looked at is saved there, for a person to look at too.
class Sweep {
public:
    void act(const std::function<void()>& action)
    {
        // The answers are queued before the action because a modal dialog keeps the action from
        // returning until it is closed. Twenty leaves room for dialogs that follow one another.
        for (int k = 0; k < 20; ++k)
            platform::script_dialog_answer([this](HWND dialog) {
                add(cut_texts(dialog));
                capture();
                // Posted rather than sent, so the cancel is handled after this callback has
                // returned.
                PostMessage(dialog, WM_COMMAND, IDCANCEL, 0);
            });
        action();
        // Pending messages are handled first, so that the screen is looked at in its settled
        // state. Answers left over are then dropped; otherwise they would pile up from one action
        // to the next.
        platform::run_until_idle();
        platform::clear_dialog_script();
        add(cut_texts_on_screen());
        capture();
    }
    // Gathered over all the actions of this sweep.
    std::vector<CutText> cuts;

private:
    void capture()
    {
        // There is no current test outside a running one, and the name then starts with "sweep".
        // The first capture of a suite Foo is "Foo-001".
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        char number[16];
        std::snprintf(number, sizeof number, "%03d", ++captures_);
        capture_screen(std::string(test != nullptr ? test->test_suite_name() : "sweep") + "-" + number);
    }
    int captures_ = 0;

    // A cut is known by its window's caption and its text alone. The same text met again with
    // other sizes is dropped, and the first measurement stays.
    void add(std::vector<CutText> found)
    {
        for (CutText& cut : found)
            if (std::none_of(cuts.begin(), cuts.end(),
                             [&](const CutText& c) { return c.window == cut.window && c.text == cut.text; }))
                cuts.push_back(std::move(cut));
    }
};

}  // namespace

std::vector<CutText> cut_texts_of_commands(HWND frame, const std::vector<UINT>& skipped, const WindowCommands& more)
{
    // The ids are read once, before any command runs, so changes that commands make to the menu do
    // not disturb the loop.
    std::vector<UINT> ids;
    commands_of(GetMenu(frame), ids);
    Sweep sweep;
    for (UINT id : ids) {
        // A command may close the frame itself; from then on the remaining ids are passed over.
        if (std::find(skipped.begin(), skipped.end(), id) != skipped.end() || !IsWindow(frame))
            continue;
        const std::set<HWND> before = all_windows();
        sweep.act([&] { SendMessage(frame, WM_COMMAND, id, 0); });
        // The push buttons of the windows it opened, each pressed in turn while its window stays, then the
        // windows' own commands.
        std::vector<HWND> opened;
        // The snapshot reaches child windows, so this list holds the buttons as well as the
        // windows around them. It is complete before the first press: windows that a press opens
        // are looked at by the sweep, but their buttons are not pressed.
        for (HWND w : all_windows())
            if (before.count(w) == 0 && IsWindowVisible(w))
                opened.push_back(w);
        // An earlier press may have closed, hidden or disabled this button's window, so its state
        // is asked anew just before each press.
        for (HWND button : opened)
            if (dynamic_cast<TButton*>(TWindow::FromHandle(button)) != nullptr && IsWindow(button) &&
                IsWindowVisible(button) && IsWindowEnabled(button) && IsWindow(frame))
                sweep.act([&] {
                    // The parent gets what a click would send it: the button's id in wParam, and
                    // in lParam the low word of its handle with BN_CLICKED above it.
                    SendMessage(GetParent(button), WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(button)),
                                MAKELPARAM(static_cast<WORD>(handle_number(button)), BN_CLICKED));
                });
        // Calling an empty std::function would throw.
        if (!more)
            continue;
        // The commands are asked for after the presses, from the windows that are still there, and
        // each command may close its window before the next.
        for (HWND window : opened)
            for (UINT command : IsWindow(window) ? more(window) : std::vector<UINT>{})
                if (IsWindow(window) && IsWindow(frame))
                    sweep.act([&] { SendMessage(window, WM_COMMAND, command, 0); });
    }
    return sweep.cuts;
}

// GoogleTest finds this overload by argument-dependent lookup and uses it to print a CutText in a
// failure message.
void PrintTo(const CutText& cut, std::ostream* out)
{
    *out << '"' << cut.window << "\": \"" << cut.text << "\" needs " << cut.needed.cx << " x " << cut.needed.cy
         << ", has " << cut.room.cx << " x " << cut.room.cy;
}

}  // namespace test_support
