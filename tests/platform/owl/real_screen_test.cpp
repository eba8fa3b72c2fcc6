// The class library's controls, menus and file dialogs at a real screen: what needs a button held down, and
// what a person sees and types.

#include "file_bytes.h"
#include "platform/owl/application.h"
#include "platform/owl/combo_box.h"
#include "platform/owl/dialog.h"
#include "platform/owl/file_dialog.h"
#include "platform/owl/scroll_bar.h"
#include "platform/windows/menu_layout.h"
#include "platform/windows/screen.h"
#include "real_screen.h"
#include "temp_folder.h"
#include "typing_cases.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// A frame of its own as the program's main window at the real screen; null when the program could not start.
template <typename Frame>
Frame* run_frame(test_support::RealScreen& screen, const char* application_name)
{
    Frame* frame = nullptr;
    // The frame is captured by reference, so it must be written before run returns. The tests then
    // use it while the program's message loop is still going.
    const bool started = screen.run([&frame, application_name] {
        TApplication application(application_name);
        frame = new Frame;
        application.SetMainWindow(frame);
        application.Run();
    });
    return started ? frame : nullptr;
}

// A frame with its own vertical bar and a scroll-bar control, counting what each tells it.
class Counting : public TFrameWindow {
public:
    Counting() : TFrameWindow(nullptr, "Barres")
    {
        // WS_VSCROLL gives the frame a bar of its own, beside the separate control made below.
        Attr.Style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_VSCROLL;
        Attr.X = 100;
        Attr.Y = 50;
        Attr.W = 300;
        Attr.H = 300;
        control = new TScrollBar(this, 7, 20, 20, 0, 200, false);
    }
    // The ranges wait for the base class's set-up, because both calls need windows that already
    // exist.
    void SetupWindow() override
    {
        TFrameWindow::SetupWindow();
        SetScrollRange(HWindow, SB_VERT, 0, 1000, FALSE);
        control->SetRange(0, 1000);
    }
    // The last argument is null when the frame's own bar speaks and the control's handle
    // otherwise, which picks the map. A code seen for the first time starts from 0.
    void EvVScroll(UINT code, UINT, HWND from) override
    {
        ++(from == nullptr ? own : of_control)[code];
        // A window's own bar does not move its thumb by itself on a line step, so the frame does
        // it.
        if (from == nullptr && code == SB_LINEDOWN)
            SetScrollPos(HWindow, SB_VERT, GetScrollPos(HWindow, SB_VERT) + 1, TRUE);
    }
    TScrollBar* control;
    std::map<UINT, int> own;
    std::map<UINT, int> of_control;
};

TEST(OwlAtARealScreen, AHeldArrowRepeatsUntilItIsReleased)
{
    test_support::RealScreen screen(2);
    Counting* frame = run_frame<Counting>(screen, "barres");
    ASSERT_NE(frame, nullptr);
    RECT client{};
    GetClientRect(frame->HWindow, &client);
    // The frame's bar lies outside the client area, just right of it: 8 pixels right and 8 up from
    // this corner falls inside its bottom arrow.
    POINT corner{client.right, client.bottom};
    ClientToScreen(frame->HWindow, &corner);
    POINT own_arrow{corner.x + 8, corner.y - 8};  // the down arrow of the frame's bar
    // The control runs from y 20 to 220, so its down arrow is hit at (28, 212) in client
    // coordinates.
    POINT control_arrow{20 + 8, 20 + 200 - 8};    // the control's down arrow
    ClientToScreen(frame->HWindow, &control_arrow);

    for (auto [arrow, counts] : {std::pair{own_arrow, &frame->own}, std::pair{control_arrow, &frame->of_control}}) {
        screen.press(arrow);
        EXPECT_EQ((*counts)[SB_LINEDOWN], 1) << "at once";
        screen.advance(300);
        EXPECT_EQ((*counts)[SB_LINEDOWN], 1) << "a short press is one step";
        // Seven steps of 100 after the 300 already passed make one second since the press.
        for (int i = 0; i < 7; ++i)
            screen.advance(100);
        // The count at release is kept, so that any step arriving afterwards shows up as a
        // difference.
        int held = (*counts)[SB_LINEDOWN];
        EXPECT_GE(held, 5) << "a second held: steps after the pause, ten a second";
        screen.release();
        screen.advance(1000);
        EXPECT_EQ((*counts)[SB_LINEDOWN], held) << "released: no more";
        EXPECT_EQ((*counts)[SB_ENDSCROLL], 1);
        screen.advance(1000);  // the next press is no double click
    }
    screen.close();
}

POINT centre(RECT r)
{
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

RECT window_rect(HWND window)
{
    RECT r{};
    GetWindowRect(window, &r);
    return r;
}

// A frame at the bottom of the screen: a menu with two items of one letter, and a combo box whose list does not
// fit below it.
class Bottom : public TFrameWindow {
public:
    Bottom() : TFrameWindow(nullptr, "En bas")
    {
        Attr.Style = WS_POPUP | WS_VISIBLE | WS_CAPTION;
        Attr.X = 100;
        Attr.Y = 330;
        Attr.W = 400;
        Attr.H = 140;
        // The height of a drop-down combo box includes its list: 24 for the box and three lines of
        // 16, 72 in all.
        combo = new TComboBox(this, 7, 20, 60, 200, 24 + 3 * 16, CBS_DROPDOWNLIST, 0);
    }
    void SetupWindow() override
    {
        TFrameWindow::SetupWindow();
        // Built here because SetMenu needs the window. Two items share the letter S and one alone
        // has N, which is what the menu test needs.
        HMENU tools = CreatePopupMenu();
        AppendMenu(tools, MF_STRING, 200, "&Seuillage");
        AppendMenu(tools, MF_STRING, 201, "&Négatif");
        AppendMenu(tools, MF_STRING, 202, "&Seuillage automatique");
        HMENU bar = CreateMenu();
        AppendMenu(bar, MF_POPUP, menu_id(tools), "&Outils");
        SetMenu(HWindow, bar);
        for (const char* item : {"Pas de recalage", "Voisinage sélectif", "Premier recul"})
            combo->AddString(item);
        combo->SetSelIndex(0);
    }
    bool Find(TEventInfo& info) override
    {
        // All three commands share one handler, which tells them apart by the id it receives.
        static const TResponseTable table{OnCommandAndId(200, &Bottom::Run), OnCommandAndId(201, &Bottom::Run),
                                          OnCommandAndId(202, &Bottom::Run)};
        return table.Find(*this, info) || TFrameWindow::Find(info);
    }
    void Run(UINT id) { commands.push_back(id); }
    TComboBox* combo;
    std::vector<UINT> commands;
};

TEST(OwlAtARealScreen, AComboBoxListOpensAboveAndKeepsTheChoiceOfTheKeys)
{
    test_support::RealScreen screen(2);
    Bottom* frame = run_frame<Bottom>(screen, "en bas");
    ASSERT_NE(frame, nullptr);
    const RECT box = window_rect(frame->combo->HWindow);
    screen.click(POINT{box.left + 20, box.top + 10});
    ASSERT_TRUE(frame->combo->IsDroppedDown());
    // The list is found by what lies 8 pixels above the box, so no handle to it is needed; a list
    // opened below would give another window here.
    const RECT list = window_rect(WindowFromPoint(POINT{box.left + 20, box.top - 8}));
    EXPECT_EQ(list.bottom, box.top) << "the list opens above the box";
    EXPECT_EQ(screen.window_unlike_screen(), "");
    screen.key("Down");
    EXPECT_EQ(frame->combo->GetSelIndex(), 1);
    EXPECT_EQ(screen.window_unlike_screen(), "") << "the field shows the choice";
    // Alt+Up closes the list and keeps the line the Down key reached.
    screen.key("Up", {"Alt_L"});
    EXPECT_FALSE(frame->combo->IsDroppedDown());
    EXPECT_EQ(frame->combo->GetSelIndex(), 1) << "Alt+Up keeps the choice";
    screen.key("F4");
    // Moves from choice 1 to 2 first, so that Escape has something to undo; otherwise the check
    // for 1 would show nothing.
    screen.key("Down");
    screen.key("Escape");
    EXPECT_EQ(frame->combo->GetSelIndex(), 1) << "Escape goes back";
    EXPECT_EQ(screen.window_unlike_screen(), "");
    screen.close();
}

TEST(OwlAtARealScreen, AMenuLetterOfTwoItemsHighlightsTheNextAndReturnRunsIt)
{
    test_support::RealScreen screen(2);
    Bottom* frame = run_frame<Bottom>(screen, "en bas");
    ASSERT_NE(frame, nullptr);
    HWND window = frame->HWindow;
    HMENU tools = GetSubMenu(GetMenu(window), 0);
    screen.key("o", {"Alt_L"});
    // S belongs to the items at positions 0 and 2. The opened menu starts on the first, so the
    // letter moves the highlight to position 2 and runs nothing.
    screen.type("s");
    const POINT origin = platform::menu_bar_popup_origin(window, 0);
    const RECT automatic = platform::popup_item_rect(tools, origin, 2);
    // Two pixels in from the item's corner, where the background is read rather than a letter.
    EXPECT_EQ(platform::screen_as_composed().at(automatic.left + 2, automatic.top + 2),
              platform::pixel_from_colorref(GetSysColor(COLOR_HIGHLIGHT)))
        << "\"Seuillage automatique\" highlighted";
    EXPECT_TRUE(frame->commands.empty());
    EXPECT_EQ(screen.window_unlike_screen(), "");
    screen.key("Return");
    EXPECT_EQ(frame->commands, std::vector<UINT>{202});
    screen.key("o", {"Alt_L"});
    // N belongs to one item only, so no Return is needed, and 201 joins the 202 already recorded.
    screen.type("n");
    EXPECT_EQ(frame->commands, (std::vector<UINT>{202, 201})) << "a letter of one item runs it";
    screen.close();
}

// The open dialog: its own box answered, the name typed next replaces the refused one; the types chosen with
// the mouse and a pattern typed list their files.
TEST(OwlAtARealScreen, TheFileDialogsNameFieldTakesTheKeysAfterItsBoxAndItsTypesFilter)
{
    // The files are written by bare name and later expected under this path, so the temporary
    // folder has to be the current one.
    test_support::TempFolder folder;
    for (const char* name : {"a.img", "c.bmp", "rec1.snb"})
        test_support::write_bytes(name, "x");
    char start[260] = {};
    // copy adds no terminator; the zeroed array and the byte held back supply it.
    folder.path().string().copy(start, sizeof start - 1);
    // Each filter is a title and a pattern separated by bars, and filters are numbered from 1.
    TOpenSaveDialog::TData data(OFN_FILEMUSTEXIST, "Images (*.IMG)|*.IMG|Images (*.BMP)|*.BMP|");
    data.InitialDir = start;
    int answer = 0;
    HWND dialog = nullptr;
    test_support::RealScreen screen(1);
    ASSERT_TRUE(screen.run([&] {
        TFileOpenDialog opened(nullptr, data);
        // The answer is set only when the dialog closes, so it must not be read before the program
        // has ended.
        answer = opened.Execute();
    }));
    dialog = GetActiveWindow();
    auto files = [&] {
        // A missing or different control gives null and an empty result, so the comparison fails
        // instead of crashing. Lines starting with a bracket are left out, since they are not
        // files.
        const auto* list = dynamic_cast<const TListBox*>(TWindow::FromHandle(GetDlgItem(dialog, 1120)));
        std::vector<std::string> shown;
        for (int i = 0; list != nullptr && i < list->GetCount(); ++i)
            if (list->GetString(i).front() != '[')
                shown.push_back(list->GetString(i));
        return shown;
    };
    EXPECT_EQ(files(), std::vector<std::string>{"a.img"});
    EXPECT_EQ(screen.window_unlike_screen(), "");

    const RECT types = window_rect(GetDlgItem(dialog, 1136));
    screen.click(POINT{types.left + 20, types.top + 10});
    // The list opens below the box with lines of 16 pixels: 16 + 8 is the middle of the second
    // one.
    screen.click(POINT{types.left + 20, types.bottom + 16 + 8});  // the second line of the list
    EXPECT_EQ(files(), std::vector<std::string>{"c.bmp"});
    EXPECT_EQ(screen.window_unlike_screen(), "");
    screen.click(centre(window_rect(GetDlgItem(dialog, 1152))));
    // End, then Shift+Home, selects the whole field, so the pattern typed next replaces it.
    screen.key("End");
    screen.key("Home", {"Shift_L"});
    screen.type("*.snb");
    screen.key("Return");
    EXPECT_EQ(files(), std::vector<std::string>{"rec1.snb"});
    EXPECT_EQ(screen.window_unlike_screen(), "");

    // No selecting keys this time: the name must replace the pattern left in the field by itself.
    screen.type("nul.img");
    screen.key("Return");
    EXPECT_NE(GetActiveWindow(), dialog) << "the box about the missing file";
    // This Return answers the message box, after which the dialog must be active again with the
    // focus in its name field.
    screen.key("Return");
    EXPECT_EQ(GetActiveWindow(), dialog);
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, 1152));
    EXPECT_EQ(screen.window_unlike_screen(), "");
    screen.type("a.img");
    screen.key("Return");
    ASSERT_TRUE(screen.program_ended());
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(std::string(data.FileName), (folder.path() / "a.img").string());
    // The second filter, chosen with the mouse, is still the one reported, although a pattern was
    // typed since.
    EXPECT_EQ(data.FilterIndex, 2);
    screen.close();
}

std::string text_of(HWND window)
{
    char text[512] = "";
    GetWindowText(window, text, sizeof text);
    return text;
}

// Each character a key or a key combination types arrives once in the field with the focus, whatever the dialog.
TEST(OwlAtARealScreen, EveryCharacterTypedArrivesOnceInATextField)
{
    test_support::TempFolder folder;
    // Each entry runs as a whole program, and its buffers live on its own stack until Execute
    // returns.
    const std::pair<const char*, std::function<void()>> dialogs[] = {
        {"an input dialog's field",
         [] {
             char text[512] = "";
             TInputDialog(nullptr, "Saisie", "Texte :", text, sizeof text).Execute();
         }},
        {"a file dialog's name field",
         [&folder] {
             std::string where = folder.path().string();
             TOpenSaveDialog::TData data(OFN_HIDEREADONLY, "Images (*.IMG)|*.IMG|", nullptr, where.data());
             TFileOpenDialog(nullptr, data).Execute();
         }},
    };
    // The keypad's cursor keys move the caret between what is typed.
    test_support::TypingCase caret{"a keypad's cursor key without Num Lock", {{"a", {}}, {"b", {}}, {"KP_4", {}}, {"c", {}}},
                                   U"acb"};
    for (const auto& [what, dialog] : dialogs) {
        SCOPED_TRACE(what);
        test_support::RealScreen screen(1);
        ASSERT_TRUE(screen.run(dialog));
        // The test relies on each dialog opening with the focus in its text field.
        const HWND field = GetFocus();
        ASSERT_NE(field, nullptr);
        std::vector<test_support::TypingCase> cases = test_support::typing_cases(screen);
        // After a and b, the keypad's 4 moves the caret left one place, so c lands between them:
        // "acb".
        cases.push_back(caret);
        for (const test_support::TypingCase& c : cases) {
            SCOPED_TRACE(c.name);
            // Home, Shift+End and Delete empty the field, and the assertion below makes sure that
            // no character of one case is counted in the next.
            screen.key("Home");
            screen.key("End", {"Shift_L"});
            screen.key("Delete");
            ASSERT_EQ(text_of(field), "");
            test_support::strike(screen, c.strokes);
            // The expected characters are converted to Windows-1252, the form in which the field's
            // text is compared.
            EXPECT_EQ(text_of(field), test_support::typed_in(c, runtime::CodePage::windows_1252));
        }
        // Escape ends Execute and with it the program, which has to be over before the next dialog
        // gets a new screen.
        screen.key("Escape");
        EXPECT_TRUE(screen.program_ended());
        screen.close();
    }
}

}  // namespace
