#include "headless_screen.h"
#include "platform/owl/application.h"
#include "platform/owl/buttons.h"
#include "platform/owl/dialog.h"
#include "platform/windows/message_box.h"
#include "platform/owl/dialog_keys.h"
#include "platform/owl/group_box.h"
#include "platform/owl/list_box.h"
#include "text_fit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <functional>
#include <utility>
#include <vector>

namespace {

class OwlDialogTest : public ::testing::Test {
protected:
    test_support::HeadlessScreen screen;
};

TEST_F(OwlDialogTest, AnInputDialogIsFilledAndConfirmedWithKeys)
{
    char buffer[8] = "x";
    screen.key(VK_BACK);
    screen.type("12.5abcdef\r");
    TInputDialog dialog(nullptr, "Titre", "Valeur :", buffer, sizeof buffer);
    EXPECT_EQ(dialog.Execute(), IDOK);
    EXPECT_STREQ(buffer, "12.5abc");  // the field holds at most 7 characters
    EXPECT_EQ(dialog.HWindow, nullptr);
}

TEST_F(OwlDialogTest, EscapeCancelsAndLeavesTheBuffer)
{
    char buffer[16] = "avant";
    screen.type("zz");
    screen.key(VK_ESCAPE);
    TInputDialog dialog(nullptr, "Titre", "Valeur :", buffer, sizeof buffer);
    EXPECT_EQ(dialog.Execute(), IDCANCEL);
    EXPECT_STREQ(buffer, "avant");
}

TEST_F(OwlDialogTest, WithNoMoreInputTheDefaultButtonAnswers)
{
    char buffer[16] = "42";
    TInputDialog dialog(nullptr, "Titre", "Valeur :", buffer, sizeof buffer);
    EXPECT_EQ(dialog.Execute(), IDOK);
    EXPECT_STREQ(buffer, "42");
}

// A dialog that refuses a value with a box of its own, as the programs' dialogs do.
class NumberDialog : public TInputDialog {
public:
    NumberDialog(char* buffer, int size) : TInputDialog(nullptr, "Titre", "Valeur :", buffer, size) {}
    void CmOk() override
    {
        const std::string text = Edit()->Text();
        if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
            MessageBox("Valeur incorrecte", "Titre", MB_OK);
            return;
        }
        TInputDialog::CmOk();
    }
};

// Once the box is answered, the field that had the focus has it again, its text selected, so what is typed next
// replaces the refused value.
TEST_F(OwlDialogTest, AfterABoxOfItsOwnTheDialogsFieldHasTheFocusAgainItsTextSelected)
{
    char buffer[16] = "";
    screen.type("abc\r");
    screen.key(VK_RETURN);  // answers the box
    screen.type("12\r");
    NumberDialog dialog(buffer, sizeof buffer);
    EXPECT_EQ(dialog.Execute(), IDOK);
    EXPECT_STREQ(buffer, "12");
    EXPECT_EQ(screen.boxes().size(), 1u);
}

TEST_F(OwlDialogTest, TabMovesTheFocusAndSpacePressesTheButton)
{
    char buffer[16] = "";
    screen.type("7");
    screen.key(VK_TAB);  // to OK
    screen.key(VK_TAB);  // to Annuler
    screen.type(" ");
    TInputDialog dialog(nullptr, "Titre", "Valeur :", buffer, sizeof buffer);
    EXPECT_EQ(dialog.Execute(), IDCANCEL);
    EXPECT_STREQ(buffer, "");
}

TEST_F(OwlDialogTest, AClickOnCancelCancels)
{
    char buffer[16] = "5";
    TInputDialog dialog(nullptr, "Titre", "Valeur :", buffer, sizeof buffer);
    // The dialog is placed before it runs: the centre of "Annuler" on the screen.
    RECT frame{0, 0, 0, 0};
    AdjustWindowRectEx(&frame, dialog.Attr.Style, FALSE, dialog.Attr.ExStyle);
    screen.click({dialog.Attr.X - frame.left + 170 + 40, dialog.Attr.Y - frame.top + 62 + 13});
    screen.type("9\r");
    EXPECT_EQ(dialog.Execute(), IDCANCEL);
    EXPECT_STREQ(buffer, "5");
}

TEST_F(OwlDialogTest, AnInputDialogShowsItsWholePromptWithinTheScreen)
{
    // A prompt wider than the usual dialog widens it; one wider than the screen is broken into lines.
    std::string long_prompt;
    for (int k = 0; k < 12; ++k)
        long_prompt += "mot" + std::to_string(k) + " de la question, ";
    long_prompt += "fin ?";
    for (const std::string& prompt :
         {std::string("Facteur de qualité (0 : standard <->20 : faible) ?"), long_prompt}) {
        SCOPED_TRACE(prompt);
        char buffer[16] = "0";
        std::string shown;
        RECT placed{};
        std::vector<test_support::CutText> cuts{{"not looked at", "", {}, {}}};
        screen.answer_next_dialog([&](HWND dialog) {
            GetWindowRect(dialog, &placed);
            cuts = test_support::cut_texts(dialog);
            for (TWindow* child : TWindow::FromHandle(dialog)->Children())
                if (dynamic_cast<TStatic*>(child) != nullptr)
                    shown += (shown.empty() ? "" : " ") + std::string(child->GetCaption());
            PostMessage(dialog, WM_COMMAND, IDCANCEL, 0);
        });
        TInputDialog dialog(nullptr, "Titre", prompt.c_str(), buffer, sizeof buffer);
        EXPECT_EQ(dialog.Execute(), IDCANCEL);
        EXPECT_TRUE(cuts.empty()) << ::testing::PrintToString(cuts);
        EXPECT_EQ(shown, prompt);
        EXPECT_GE(placed.left, 0);
        EXPECT_LE(placed.right, GetSystemMetrics(SM_CXSCREEN));
    }
}

int timer_fired = 0;
TDialog* waiting = nullptr;

// Ends the dialog that let the timer fire, as the person who is not there would have.
void timer_ends_the_wait(HWND, UINT, UINT, DWORD)
{
    ++timer_fired;
    if (waiting != nullptr && waiting->HWindow != nullptr)
        waiting->SendMessage(WM_COMMAND, IDCANCEL, 0);
}

TEST_F(OwlDialogTest, WithNobodyThereTheProgramsTimersNeverKeepADialogWaiting)
{
    // A program on the real clock whose main window keeps a timer; it comes long after the answer should,
    // so a wait for it shows however loaded the machine.
    platform::use_real_clock();
    TWindow principale(nullptr, "Principale");
    ASSERT_TRUE(principale.Create());
    ASSERT_NE(SetTimer(principale.HWindow, 1, 5000, timer_ends_the_wait), 0u);
    std::FILE* report = std::tmpfile();
    ASSERT_NE(report, nullptr);
    windows::set_unattended_report(report);
    timer_fired = 0;
    char buffer[16] = "42";
    TInputDialog dialog(&principale, "Fréquence", "Valeur :", buffer, sizeof buffer);
    waiting = &dialog;
    const int answer = dialog.Execute();
    waiting = nullptr;
    windows::set_unattended_report(nullptr);
    KillTimer(principale.HWindow, 1);
    platform::use_virtual_clock(0);
    EXPECT_EQ(timer_fired, 0);
    EXPECT_EQ(answer, IDOK);
    std::rewind(report);
    char line[128] = {};
    ASSERT_NE(std::fgets(line, sizeof line, report), nullptr);
    EXPECT_EQ(std::string(line), "dialog \"Fr\xC3\xA9quence\": OK\n");
    std::fclose(report);
}

// A check box, a labelled field and two buttons, each with its mnemonic.
class MnemonicDialog : public TDialog {
public:
    MnemonicDialog() : TDialog(nullptr, TResId())
    {
        Attr.Style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
        Attr.X = 100;
        Attr.Y = 100;
        Attr.W = 320;
        Attr.H = 140;
        SetCaption("Choix");
        trace = new TCheckBox(this, 101, "&Trace", 10, 8, 120, 20);
        new TStatic(this, -1, "&Valeur :", 10, 36, 80, 16);
        value = new TEdit(this, 102, "", 100, 34, 120, 24);
        new TListBox(this, 104, 10, 100, 120, 30);
        new AllKeysField(this);
        new TButton(this, IDOK, "&Oui", 60, 70, 80, 26, true);
        new TButton(this, IDCANCEL, "&Non", 170, 70, 80, 26);
    }
    // A field that asks for every key, as the numeric fields do.
    struct AllKeysField : TEdit {
        explicit AllKeysField(TWindow* parent) : TEdit(parent, 103, "", 230, 34, 60, 24) {}
        UINT EvGetDlgCode(const MSG*) override { return DLGC_WANTALLKEYS; }
    };
    TCheckBox* trace;
    TEdit* value;
};

// Letters marked with '&' work as in Windows' dialogs: alone while the focused control takes no
// characters, with Alt always.
TEST_F(OwlDialogTest, MnemonicsPressButtonsAndMoveTheFocus)
{
    struct Case {
        const char* keys;
        std::function<void()> type;
        int result;
        UINT checked;
        const char* value;
    } cases[] = {
        {"n: the button Non", [&] { screen.type("n"); }, IDCANCEL, BF_UNCHECKED, ""},
        {"t, Alt+O: the check box, then Oui",
         [&] {
             screen.type("t");
             screen.key('O', {VK_MENU});
         },
         IDOK, BF_CHECKED, ""},
        {"Alt+V, 12n, Alt+O: the label gives the field, which keeps its letters",
         [&] {
             screen.key('V', {VK_MENU});
             screen.type("12n");
             screen.key('O', {VK_MENU});
         },
         IDOK, BF_UNCHECKED, "12n"},
        {"Tab, Tab, n, Tab, n: a list and a field that asks for every key keep their letters",
         [&] {
             screen.key(VK_TAB);
             screen.key(VK_TAB);
             screen.type("n");
             screen.key(VK_TAB);
             screen.type("n");
         },
         IDOK, BF_UNCHECKED, ""},
    };
    for (const Case& c : cases) {
        c.type();
        MnemonicDialog dialog;
        EXPECT_EQ(dialog.Execute(), c.result) << c.keys;
        EXPECT_EQ(dialog.trace->GetCheck(), c.checked) << c.keys;
        EXPECT_EQ(dialog.value->Text(), c.value) << c.keys;
    }
}

// Three radio buttons in a frame, the middle one checked by the dialog once it is set up, then a check box and
// OK, as the magnifier's options are laid out.
class RadioDialog : public TDialog {
public:
    RadioDialog() : TDialog(nullptr, TResId())
    {
        Attr.Style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
        Attr.X = 100;
        Attr.Y = 100;
        Attr.W = 260;
        Attr.H = 160;
        SetCaption("Loupe");
        new TGroupBox(this, 10, "Point d'action", 8, 4, 180, 80);
        radios[0] = new TRadioButton(this, 11, "Supérieur gauche", 16, 22, 160, 18);
        radios[1] = new TRadioButton(this, 12, "Centre", 16, 40, 160, 18);
        radios[2] = new TRadioButton(this, 13, "Inférieur droit", 16, 58, 160, 18);
        new TCheckBox(this, 20, "Viseur", 16, 90, 160, 18);
        new TButton(this, IDOK, "OK", 16, 112, 80, 26, true);
    }
    void SetupWindow() override
    {
        TDialog::SetupWindow();
        radios[1]->Check();
    }
    TRadioButton* radios[3] = {};
};

// The focus starts on the checked radio button of the first group; Tab and Shift+Tab take the group as one
// stop, entered at its checked button; the arrows go round the group and check the button they reach.
TEST_F(OwlDialogTest, ARadioGroupIsEnteredAtItsCheckedButtonAndTheArrowsMoveWithinIt)
{
    struct Step {
        int focus;  // the id of the control with the focus
        int checked;
        UINT then;  // the key pressed next, 0 for none
        std::vector<UINT> held;
    } steps[] = {
        {12, 12, VK_TAB, {}},  {20, 12, VK_TAB, {VK_SHIFT}}, {12, 12, VK_DOWN, {}},
        {13, 13, VK_DOWN, {}}, {11, 11, VK_UP, {}},          {13, 13, VK_TAB, {}},
        {20, 13, VK_TAB, {}},  {IDOK, 13, VK_TAB, {}},       {13, 13, 0, {}},
    };
    RadioDialog dialog;
    std::vector<std::pair<int, int>> seen, expected;
    for (const Step& s : steps) {
        expected.emplace_back(s.focus, s.checked);
        screen.answer_next_dialog([&, s](HWND) {
            int checked = 0;
            for (const TRadioButton* r : dialog.radios)
                if (r->GetCheck() == BF_CHECKED)
                    checked = r->Attr.Id;
            seen.emplace_back(GetDlgCtrlID(GetFocus()), checked);
            if (s.then != 0)
                screen.key(s.then, s.held);
        });
    }
    // With the script used up, the dialog ends as its default button would.
    EXPECT_EQ(dialog.Execute(), IDOK);
    EXPECT_EQ(seen, expected);
}

}  // namespace
