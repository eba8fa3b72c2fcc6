/*
 * Drives real message box windows on the emulated screen, using the WindowTest fixture for frames,
 * keys, clicks and a log of window messages. Input is queued before MessageBox is called, or from
 * a handler that catches WM_ENTERIDLE, because the call does not return until the box is answered.
 * The result then shows which source answered: a key, a click, the script or the default button.
 * Pixels and window state are read through the same screen object.
 */
#include "window_fixture.h"

namespace {

// Joins each record as caption|text so that a whole log compares in one assertion; an empty text
// leaves a trailing bar.
std::vector<std::string> captions(const std::vector<windows::MessageBoxRecord>& log)
{
    std::vector<std::string> out;
    for (const auto& b : log)
        out.push_back(b.caption + "|" + b.text);
    return out;
}

}  // namespace

TEST_F(WindowTest, AScriptedBoxIsLoggedAndDisablesItsOwnerWhileShown)
{
    HWND f = frame();
    screen.run_until_idle();
    screen.answer_next_box(IDNO);
    // Drops the messages from creating the frame, so that the WM_ENABLE count below covers the
    // boxes alone.
    log.clear();
    EXPECT_EQ(MessageBox(f, "C:\\IMAGES\\A.IMG", "Impossible d'ouvrir en lecture :", MB_YESNO | MB_ICONEXCLAMATION),
              IDNO);
    EXPECT_EQ(MessageBox(f, "", "Carte d'acquisition absente", MB_OK | MB_ICONEXCLAMATION), IDOK) << "default button";
    EXPECT_EQ(captions(screen.boxes()), (std::vector<std::string>{"Impossible d'ouvrir en lecture :|C:\\IMAGES\\A.IMG",
                                                                  "Carte d'acquisition absente|"}));
    auto enables = of(WM_ENABLE);
    // Two boxes, each disabling the owner and then enabling it again: 2 x 2 = 4 messages, in the
    // order FALSE, TRUE.
    ASSERT_EQ(enables.size(), 4u);
    EXPECT_EQ(enables[0].wParam, FALSE);
    EXPECT_EQ(enables[1].wParam, TRUE);
    EXPECT_TRUE(IsWindowEnabled(f));
    EXPECT_EQ(GetActiveWindow(), f);
}

TEST_F(WindowTest, KeysAnswerTheBoxBeforeTheScript)
{
    HWND f = frame();
    screen.run_until_idle();
    // The script is queued before the key, yet Escape answers the first box and this IDOK stays
    // unused until the third.
    screen.answer_next_box(IDOK);
    screen.key(VK_ESCAPE);
    EXPECT_EQ(MessageBox(f, "texte", "titre", MB_OKCANCEL), IDCANCEL) << "Escape means Cancel";
    screen.key(VK_RETURN);
    EXPECT_EQ(MessageBox(f, "texte", "titre", MB_YESNO | MB_DEFBUTTON2), IDNO) << "Enter takes the default button";
    EXPECT_EQ(MessageBox(f, "texte", "titre", MB_OKCANCEL), IDOK) << "the script is still there for the next box";
}

// "&Oui" and "&Non" answer to their letter, alone or with Alt; Alt does not reach the owner's menu bar.
TEST_F(WindowTest, AButtonsUnderlinedLetterAnswersTheBox)
{
    HMENU bar = CreateMenu();
    AppendMenu(bar, MF_STRING, 100, "&Ouvrir");
    HWND f = frame(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 50, 400, 300}, bar);
    screen.run_until_idle();
    screen.type("n");
    // Yes is the default button here, so IDNO proves that the letter was taken.
    EXPECT_EQ(MessageBox(f, "texte", "titre", MB_YESNO), IDNO);
    screen.key('N', {VK_MENU});
    EXPECT_EQ(MessageBox(f, "texte", "titre", MB_YESNOCANCEL | MB_DEFBUTTON3), IDNO);
    log.clear();
    // Alt+O fits both the box's "&Oui" and the owner's "&Ouvrir"; a WM_COMMAND in the log would
    // mean that the menu had taken it.
    screen.key('O', {VK_MENU});
    EXPECT_EQ(MessageBox(f, "texte", "titre", MB_YESNO | MB_DEFBUTTON2), IDYES);
    EXPECT_TRUE(of(WM_COMMAND).empty());
}

TEST_F(WindowTest, TheBoxIsDrawnOnTheScreenAndAClickOnAButtonAnswersIt)
{
    HWND f = frame();
    screen.run_until_idle();
    RECT box_rect{};
    COLORREF caption_pixel = 0;
    handler = [&](HWND, UINT m, WPARAM w, LPARAM l, LRESULT&) {
        // WM_ENTERIDLE can arrive more than once while a box waits; a filled box_rect marks the
        // first as handled, so only one click is sent.
        if (m != WM_ENTERIDLE || w != MSGF_DIALOGBOX || box_rect.right != 0)
            return false;
        // For a dialog box, lParam of WM_ENTERIDLE carries the handle of the box, which the caller
        // of MessageBox never gets otherwise.
        HWND box = handle_from_number<HWND>(LOWORD(static_cast<DWORD>(l)));
        GetWindowRect(box, &box_rect);
        caption_pixel = screen.screen_pixel(box_rect.left + 30, box_rect.top + 8);
        RECT client;
        GetClientRect(box, &client);
        // Two buttons of 72 x 24, 12 apart, centred, 12 above the bottom: click the second.
        int left = (client.right - (2 * 72 + 12)) / 2 + 84;
        // The offset 84 is one button plus one gap (72 + 12), and 36 is half a button. With a
        // client width of 300, left is 72 + 84 = 156 and the click lands at x = 192, in the middle
        // of Cancel.
        screen.click_client(box, {left + 36, client.bottom - 12 - 12});
        return false;
    };
    EXPECT_EQ(MessageBox(f, "Placer le blanc de référence sous la caméra", "Acquisition", MB_OKCANCEL), IDCANCEL);
    EXPECT_GT(box_rect.Width(), 160);
    EXPECT_EQ(caption_pixel, GetSysColor(COLOR_ACTIVECAPTION));
    // Once the box is gone, the point at its centre belongs to no window or to the owner.
    EXPECT_FALSE(
        IsWindow(WindowFromPoint({(box_rect.left + box_rect.right) / 2, (box_rect.top + box_rect.bottom) / 2})) &&
        WindowFromPoint({(box_rect.left + box_rect.right) / 2, (box_rect.top + box_rect.bottom) / 2}) != f);
}

// The focused button shows the dotted focus mark and is the default; Tab and Shift+Tab move it round the buttons.
TEST_F(WindowTest, TabAndShiftTabMoveTheFocusMarkRoundTheBoxsButtons)
{
    HWND f = frame();
    screen.run_until_idle();
    // The XOR inverts all three colour bytes, as a focus mark drawn by inversion does: a face of
    // 0xC0C0C0 would give dots of 0x3F3F3F.
    const COLORREF mark = GetSysColor(COLOR_BTNFACE) ^ 0xFFFFFF;
    // Which of the three buttons (72 x 24, 12 apart, centred, 12 above the bottom) show the mark's dots.
    auto marked = [&](HWND box) {
        RECT client;
        GetClientRect(box, &client);
        const int left = (client.right - (3 * 72 + 2 * 12)) / 2, top = client.bottom - 12 - 24;
        std::vector<int> out;
        for (int i = 0; i < 3; ++i) {
            int dots = 0;
            // Three pixels are skipped on each side so that the button's border cannot be counted
            // as dots.
            for (int y = top + 3; y < top + 24 - 3; ++y)
                for (int x = left + i * 84 + 3; x < left + i * 84 + 72 - 3; ++x)
                    dots += screen.client_pixel(box, x, y) == mark ? 1 : 0;
            if (dots > 0)
                out.push_back(i);
        }
        return out;
    };
    // The path goes round in both directions: from button 0, Tab gives 1, Shift+Tab gives 0, then
    // wraps to 2, and Tab wraps back to 0 and ends on 1.
    struct Step {
        std::vector<UINT> held;
        std::vector<int> marked;  // after the key
    } steps[] = {{{}, {1}}, {{VK_SHIFT}, {0}}, {{VK_SHIFT}, {2}}, {{}, {0}}, {{}, {1}}};
    std::vector<std::vector<int>> seen;
    std::size_t next = 0;
    handler = [&](HWND, UINT m, WPARAM w, LPARAM l, LRESULT&) {
        if (m != WM_ENTERIDLE || w != MSGF_DIALOGBOX)
            return false;
        HWND box = handle_from_number<HWND>(LOWORD(static_cast<DWORD>(l)));
        // The mark is read before the next key is sent, so each entry shows the effect of the
        // previous key and the first shows the opening state. Five steps therefore give six
        // entries.
        seen.push_back(marked(box));
        if (next < std::size(steps))
            screen.key(VK_TAB, steps[next++].held);
        else
            screen.key(VK_RETURN);
        return false;
    };
    // The last Tab leaves the focus on button 1, which is No, while the style's own default is
    // Yes.
    EXPECT_EQ(MessageBox(f, "Enregistrer les modifications ?", "Image", MB_YESNOCANCEL), IDNO)
        << "Return answers the focused button";
    std::vector<std::vector<int>> expected{{0}};
    for (const Step& s : steps)
        expected.push_back(s.marked);
    EXPECT_EQ(seen, expected);
}
