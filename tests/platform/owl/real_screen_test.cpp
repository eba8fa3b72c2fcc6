// The class library's controls at a real screen: what needs a button held down.

#include "platform/owl/application.h"
#include "platform/owl/dialog.h"
#include "platform/owl/file_dialog.h"
#include "platform/owl/scroll_bar.h"
#include "real_screen.h"
#include "temp_folder.h"
#include "typing_cases.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

// A frame with its own vertical bar and a scroll-bar control, counting what each tells it.
class Counting : public TFrameWindow {
public:
    Counting() : TFrameWindow(nullptr, "Barres")
    {
        Attr.Style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_VSCROLL;
        Attr.X = 100;
        Attr.Y = 50;
        Attr.W = 300;
        Attr.H = 300;
        control = new TScrollBar(this, 7, 20, 20, 0, 200, false);
    }
    void SetupWindow() override
    {
        TFrameWindow::SetupWindow();
        SetScrollRange(HWindow, SB_VERT, 0, 1000, FALSE);
        control->SetRange(0, 1000);
    }
    void EvVScroll(UINT code, UINT, HWND from) override
    {
        ++(from == nullptr ? own : of_control)[code];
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
    Counting* frame = nullptr;
    ASSERT_TRUE(screen.run([&] {
        TApplication application("barres");
        frame = new Counting;
        application.SetMainWindow(frame);
        application.Run();
    }));
    RECT client{};
    GetClientRect(frame->HWindow, &client);
    POINT corner{client.right, client.bottom};
    ClientToScreen(frame->HWindow, &corner);
    POINT own_arrow{corner.x + 8, corner.y - 8};  // the down arrow of the frame's bar
    POINT control_arrow{20 + 8, 20 + 200 - 8};    // the control's down arrow
    ClientToScreen(frame->HWindow, &control_arrow);

    for (auto [arrow, counts] : {std::pair{own_arrow, &frame->own}, std::pair{control_arrow, &frame->of_control}}) {
        screen.press(arrow);
        EXPECT_EQ((*counts)[SB_LINEDOWN], 1) << "at once";
        screen.advance(300);
        EXPECT_EQ((*counts)[SB_LINEDOWN], 1) << "a short press is one step";
        for (int i = 0; i < 7; ++i)
            screen.advance(100);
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
        const HWND field = GetFocus();
        ASSERT_NE(field, nullptr);
        std::vector<test_support::TypingCase> cases = test_support::typing_cases(screen);
        cases.push_back(caret);
        for (const test_support::TypingCase& c : cases) {
            SCOPED_TRACE(c.name);
            screen.key("Home");
            screen.key("End", {"Shift_L"});
            screen.key("Delete");
            ASSERT_EQ(text_of(field), "");
            test_support::strike(screen, c.strokes);
            EXPECT_EQ(text_of(field), test_support::typed_in(c, runtime::CodePage::windows_1252));
        }
        screen.key("Escape");
        EXPECT_TRUE(screen.program_ended());
        screen.close();
    }
}

}  // namespace
