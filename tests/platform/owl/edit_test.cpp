/*
 * Builds real edit controls on a headless screen, feeds them keys, text, mouse moves and pastes,
 * and compares their text, selection, scroll position and pixels with what is expected. The
 * fixture's field makes a focused control under a new parent, run puts a list of steps into the
 * screen and lets the messages drain, and selection reads the outcome back. Input and painting
 * take effect when the screen runs until idle, so that call stands between an action and its
 * check. The clipboard, the beep count and the key pretranslation sit outside the fixture.
 */
#include "headless_screen.h"
#include "platform/owl/controls.h"
#include "platform/owl/dialog_keys.h"
#include "platform/owl/frame_window.h"
#include "platform/windows/clipboard.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// One thing a person does at the keyboard: a key with keys held around it, or text typed.
struct Step {
    // Used when typed is empty; the text steps leave it 0.
    UINT key = 0;
    std::vector<UINT> held;
    // Decides what run does with the step: text that is not empty is typed, and key and held are
    // then ignored.
    std::string typed;
};

Step K(UINT key)
{
    return Step{key, {}, {}};
}
Step Shift(UINT key)
{
    return Step{key, {VK_SHIFT}, {}};
}
Step Ctrl(UINT key)
{
    return Step{key, {VK_CONTROL}, {}};
}
Step T(const std::string& text)
{
    return Step{0, {}, text};
}

struct Case {
    const char* what;
    bool multiline;
    unsigned limit;
    std::string text;
    // The order is handed on as given: one case sets 3, 1 and expects backspace to take "bc" out
    // of "abcd", as 1, 3 would.
    UINT start, end;  // the selection before (start == end: the caret)
    std::vector<Step> steps;
    std::string expected;
    UINT expected_start, expected_end;
};

class EditTest : public ::testing::Test {
protected:
    // A fresh parent holding one field with the focus.
    TEdit* field(const std::string& text, bool multiline = false, unsigned limit = 0, int w = 200, int h = 24)
    {
        // The parent of an earlier call is destroyed here, and its field with it, so a pointer
        // returned before must not be used afterwards.
        parent = std::make_unique<TWindow>(nullptr, "parent");
        parent->Attr.Style |= WS_VISIBLE;
        parent->Attr.X = parent->Attr.Y = 0;
        parent->Attr.W = 400;
        parent->Attr.H = 300;
        auto* edit = new TEdit(parent.get(), 10, "", 10, 10, w, h, limit, multiline);
        // An ASSERT needs a function returning void, so a failure here is recorded and the
        // function goes on.
        EXPECT_TRUE(parent->Create());
        edit->SetText(text.c_str());
        edit->SetFocus();
        return edit;
    }
    // The steps are all put in first and the messages run once after them, so a step cannot rely
    // on the control having handled the one before.
    void run(const std::vector<Step>& steps)
    {
        for (const Step& s : steps)
            if (s.typed.empty())
                screen.key(s.key, s.held);
            else
                screen.type(s.typed);
        // A failure leaves run alone; the calling test still goes on to its own checks.
        ASSERT_TRUE(screen.run_until_idle());
    }
    static std::pair<UINT, UINT> selection(const TEdit& edit)
    {
        UINT start = 0, end = 0;
        edit.GetSelection(start, end);
        return {start, end};
    }

    // Declared before parent so that it is destroyed after it: the windows go while the screen
    // still stands.
    test_support::HeadlessScreen screen;
    std::unique_ptr<TWindow> parent;
};

TEST_F(EditTest, KeysChangeTheTextAndTheSelectionAsTheEditControlDid)
{
    // Positions count both characters of a line end. In "abcd" a return at 2 therefore leaves the
    // caret at 4, and left from there goes back to 2 without stopping between them. In
    // "abc\r\ndefgh" position 9 is column 4; up is held to 3 by the shorter line, yet down returns
    // to 9, so the wanted column outlives the short line. In "un deux trois" words start at 0, 3
    // and 8, hence 13 to 8 to 3 for two moves left.
    const Case cases[] = {
        {"typing goes in at the caret", false, 0, "abc", 1, 1, {T("X")}, "aXbc", 2, 2},
        {"left twice", false, 0, "abcd", 4, 4, {K(VK_LEFT), K(VK_LEFT), T("-")}, "ab-cd", 3, 3},
        {"home", false, 0, "abcd", 2, 2, {K(VK_HOME), T(">")}, ">abcd", 1, 1},
        {"end", false, 0, "abcd", 0, 0, {K(VK_END), T("!")}, "abcd!", 5, 5},
        {"right stops at the end", false, 0, "ab", 1, 1, {K(VK_RIGHT), K(VK_RIGHT), K(VK_RIGHT)}, "ab", 2, 2},
        {"shift and left select", false, 0, "abcd", 4, 4, {Shift(VK_LEFT), Shift(VK_LEFT)}, "abcd", 2, 4},
        {"typing replaces the selection",
         false,
         0,
         "abcd",
         4,
         4,
         {Shift(VK_LEFT), Shift(VK_LEFT), T("Z")},
         "abZ",
         3,
         3},
        {"shift and home", false, 0, "abcd", 2, 2, {Shift(VK_HOME)}, "abcd", 0, 2},
        {"shift and end, then back", false, 0, "abcd", 1, 1, {Shift(VK_END), Shift(VK_LEFT)}, "abcd", 1, 3},
        {"a move without shift drops the selection", false, 0, "abcd", 1, 3, {K(VK_LEFT)}, "abcd", 2, 2},
        {"delete", false, 0, "abcd", 1, 1, {K(VK_DELETE)}, "acd", 1, 1},
        {"delete at the end", false, 0, "abcd", 4, 4, {K(VK_DELETE)}, "abcd", 4, 4},
        {"delete takes the selection", false, 0, "abcd", 1, 3, {K(VK_DELETE)}, "ad", 1, 1},
        {"backspace", false, 0, "abcd", 1, 1, {K(VK_BACK)}, "bcd", 0, 0},
        {"backspace at the start", false, 0, "abcd", 0, 0, {K(VK_BACK)}, "abcd", 0, 0},
        {"backspace takes the selection", false, 0, "abcd", 3, 1, {K(VK_BACK)}, "ad", 1, 1},
        {"ctrl C and ctrl V", false, 0, "abcd", 0, 2, {Ctrl('C'), K(VK_END), Ctrl('V')}, "abcdab", 6, 6},
        {"ctrl X and ctrl V", false, 0, "abcd", 1, 3, {Ctrl('X'), K(VK_END), Ctrl('V')}, "adbc", 4, 4},
        {"shift del and shift ins",
         false,
         0,
         "abcd",
         0,
         1,
         {Shift(VK_DELETE), K(VK_END), Shift(VK_INSERT)},
         "bcda",
         4,
         4},
        {"ctrl ins copies", false, 0, "abcd", 2, 4, {Ctrl(VK_INSERT), K(VK_HOME), Shift(VK_INSERT)}, "cdabcd", 2, 2},
        {"ctrl and left go by words",
         false,
         0,
         "un deux trois",
         13,
         13,
         {Ctrl(VK_LEFT), Ctrl(VK_LEFT)},
         "un deux trois",
         3,
         3},
        {"ctrl and right go by words",
         false,
         0,
         "un deux trois",
         0,
         0,
         {Ctrl(VK_RIGHT), Shift(VK_END)},
         "un deux trois",
         3,
         13},
        {"the limit leaves the rest out", false, 5, "abcd", 4, 4, {T("xyz")}, "abcdx", 5, 5},
        {"return is no text in one line", false, 0, "ab", 2, 2, {K(VK_RETURN)}, "ab", 2, 2},
        {"return ends a line", true, 0, "abcd", 2, 2, {K(VK_RETURN)}, "ab\r\ncd", 4, 4},
        {"up and down keep the column",
         true,
         0,
         "abc\r\ndefgh",
         9,
         9,
         {K(VK_UP), K(VK_DOWN), T("^")},
         "abc\r\ndefg^h",
         10,
         10},
        {"up keeps to a shorter line's end", true, 0, "abc\r\ndefgh", 10, 10, {K(VK_UP)}, "abc\r\ndefgh", 3, 3},
        {"left steps over a line end", true, 0, "ab\r\ncd", 4, 4, {K(VK_LEFT)}, "ab\r\ncd", 2, 2},
        {"backspace joins two lines", true, 0, "ab\r\ncd", 4, 4, {K(VK_BACK)}, "abcd", 2, 2},
        {"home and end of a line", true, 0, "ab\r\ncde", 5, 5, {K(VK_HOME), Shift(VK_END)}, "ab\r\ncde", 4, 7},
        {"ctrl home and ctrl end", true, 0, "ab\r\ncd", 5, 5, {Ctrl(VK_HOME), Shift(VK_DOWN)}, "ab\r\ncd", 0, 4},
        {"shift ctrl end", true, 0, "ab\r\ncd", 1, 1, {Step{VK_END, {VK_SHIFT, VK_CONTROL}, {}}}, "ab\r\ncd", 1, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TEdit* edit = field(c.text, c.multiline, c.limit, 200, c.multiline ? 60 : 24);
        // Set after field has given the focus, so that the case starts from its own selection
        // whatever taking the focus did.
        edit->SetSelection(c.start, c.end);
        run(c.steps);
        EXPECT_EQ(edit->Text(), c.expected);
        EXPECT_EQ(selection(*edit), std::make_pair(c.expected_start, c.expected_end));
    }
}

TEST_F(EditTest, PastingIntoOneLineTakesTheFirstLineAndTheLimitBeeps)
{
    TEdit* edit = field("ab", false, 4);
    platform::set_clipboard_text("xy\r\nz");
    edit->SetSelection(2, 2);
    // The count runs on from whatever came before, so the difference is what is checked.
    int beeps = platform::beep_count();
    // The first line "xy" brings the text to 2 + 2 = 4, exactly the limit, and the "!" finds no
    // room: one beep for the two steps.
    run({Ctrl('V'), T("!")});
    EXPECT_EQ(edit->Text(), "abxy");
    EXPECT_EQ(platform::beep_count(), beeps + 1);
}

TEST_F(EditTest, TheMouseSetsTheCaretAndSelects)
{
    TEdit* edit = field("bonjour le monde");
    // The gap before column n is 2 + 8 n pixels in; a click goes to the nearest gap.
    auto at = [&](int column) { return screen.to_screen(edit->HWindow, POINT{2 + 8 * column + 1, 8}); };
    screen.click(at(3));
    ASSERT_TRUE(screen.run_until_idle());
    EXPECT_EQ(selection(*edit), std::make_pair(3u, 3u));
    // The pause keeps the next press from being paired with the last click as a double click.
    screen.advance(1000);
    screen.drag(at(3), at(10));
    ASSERT_TRUE(screen.run_until_idle());
    EXPECT_EQ(selection(*edit), std::make_pair(3u, 10u));
    screen.advance(1000);
    screen.key_down(VK_SHIFT);
    // The drag from 3 to 10 left the anchor at 3, so this click at 1 selects backwards from 1 to
    // 3.
    screen.click(at(1));
    screen.key_up(VK_SHIFT);
    ASSERT_TRUE(screen.run_until_idle());
    EXPECT_EQ(selection(*edit), std::make_pair(1u, 3u)) << "shift and a click reach from the anchor";
    screen.advance(1000);
    // No time passes between these two clicks, which makes them a double click. Column 13 is
    // inside "monde", which runs from 11 to 16.
    screen.click(at(13));
    screen.click(at(13));
    ASSERT_TRUE(screen.run_until_idle());
    EXPECT_EQ(selection(*edit), std::make_pair(11u, 16u)) << "a double click takes the word";
}

TEST_F(EditTest, TheCaretAndTheSelectionShowOnlyWithTheFocus)
{
    TEdit* edit = field("abcd");
    edit->SetSelection(1, 3);
    ASSERT_TRUE(screen.run_until_idle());
    // The top row of a character cell has no ink: it shows the background.
    EXPECT_EQ(screen.client_pixel(edit->HWindow, 2 + 8 + 3, 1), GetSysColor(COLOR_HIGHLIGHT));
    // An empty selection at the end takes the highlight off "b" and puts the caret at x = 2 + 4 *
    // 8 = 34, past the last letter, where no ink can be mistaken for it.
    edit->SetSelection(4, 4);
    ASSERT_TRUE(screen.run_until_idle());
    EXPECT_EQ(screen.client_pixel(edit->HWindow, 2 + 8 + 3, 1), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(screen.client_pixel(edit->HWindow, 2 + 4 * 8, 8), GetSysColor(COLOR_WINDOWTEXT)) << "the caret";
    parent->SetFocus();
    ASSERT_TRUE(screen.run_until_idle());
    EXPECT_EQ(screen.client_pixel(edit->HWindow, 2 + 4 * 8, 8), GetSysColor(COLOR_WINDOW));
}

TEST_F(EditTest, AFieldScrollsToKeepTheCaretInView)
{
    // Ten characters show in a field 84 pixels wide.
    TEdit* line = field("", false, 0, 84 + 2, 24);
    run({T("abcdefghijklmno")});
    // Fifteen characters put the caret at 15; with ten in view the first is 15 - 10 = 5, and the
    // caret stands at the tenth gap.
    EXPECT_EQ(line->GetFirstVisibleColumn(), 5);
    EXPECT_EQ(screen.client_pixel(line->HWindow, 2 + 10 * 8, 8), GetSysColor(COLOR_WINDOWTEXT)) << "the caret";
    run({K(VK_HOME)});
    EXPECT_EQ(line->GetFirstVisibleColumn(), 0);

    // Three lines show in a field 49 pixels high.
    TEdit* lines = field("", true, 0, 200, 49 + 2);
    run({T("un\rdeux\rtrois\rquatre\rcinq")});
    EXPECT_EQ(lines->GetFirstVisibleLine(), 2);
    run({K(VK_UP), K(VK_UP), K(VK_UP)});
    EXPECT_EQ(lines->GetFirstVisibleLine(), 1);
    run({Ctrl(VK_END)});
    EXPECT_EQ(lines->GetFirstVisibleLine(), 2);
}

TEST_F(EditTest, TabIntoAFieldSelectsItsWholeText)
{
    auto* frame = new TFrameWindow(nullptr, "Cadre");
    frame->Attr.X = frame->Attr.Y = 0;
    frame->Attr.W = 300;
    frame->Attr.H = 200;
    frame->Attr.Style |= WS_VISIBLE;
    frame->EnableKBHandler();
    auto* first = new TEdit(frame, 11, "un", 10, 10, 100, 24);
    auto* second = new TEdit(frame, 12, "deux", 10, 40, 100, 24);
    ASSERT_TRUE(frame->Create());
    first->SetFocus();
    // Tab has to reach the dialog key handling before the focused field does. The hook is global,
    // so it is taken off again before the checks.
    platform::set_pretranslate(ProcessDialogKey);
    run({K(VK_TAB)});
    platform::set_pretranslate(nullptr);
    EXPECT_EQ(GetFocus(), second->HWindow);
    EXPECT_EQ(selection(*second), std::make_pair(0u, 4u));
    // Deleted last, since the checks read the second field and its window.
    delete frame;
}

}  // namespace
