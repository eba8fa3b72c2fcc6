/*
 * Runs modal loops with nobody at the keyboard and checks how they end: through a scripted
 * callback, the default button, Cancel, or the dialog's destruction. The fixture's handler stands
 * in for the dialog procedure, and its log shows which commands the loop sent. run_modal_loop
 * blocks, so scripts, handlers and the unattended report are set up before it is called. Other
 * tests cover what is on the screen during the wait, the program's timers, and the count of time
 * spent waiting.
 */
#include "platform/windows/modal_loop.h"

#include <cstdio>
#include <string>

#include "platform/windows/message_box.h"
#include "platform/windows/message_box_window.h"
#include "platform/windows/screen.h"
#include "window_fixture.h"

TEST_F(WindowTest, AModalLoopTakesScriptedAnswersThenTheDefaultButton)
{
    HWND owner = frame();
    HWND dialog = CreateWindow("Logged", "Dialogue", WS_POPUP | WS_CAPTION | WS_VISIBLE, 100, 100, 200, 100, owner,
                               nullptr, nullptr, nullptr);
    screen.run_until_idle();
    int result = 0;
    std::string field;
    handler = [&](HWND w, UINT m, WPARAM wp, LPARAM, LRESULT& r) {
        if (w != dialog || m != WM_COMMAND)
            return false;
        // The comma expression sets the message result and then returns true, meaning handled. An
        // OK with an empty field leaves result at 0, so the loop's end condition stays false.
        if (wp == IDOK && field.empty())
            return r = 0, true;  // refuses to close while the field is empty
        result = wp;
        return r = 0, true;
    };
    bool owner_disabled_while_waiting = false;
    // The script only fills the field and presses nothing; the loop itself sends the IDOK that
    // follows, which the handler now accepts.
    platform::script_dialog_answer([&](HWND d) {
        EXPECT_EQ(d, dialog);
        // Must be sampled during the wait, because the owner is enabled again once the loop
        // returns.
        owner_disabled_while_waiting = !IsWindowEnabled(owner);
        field = "12";
    });
    platform::run_modal_loop(dialog, owner, [&] { return result != 0; });
    EXPECT_TRUE(owner_disabled_while_waiting);
    EXPECT_EQ(result, IDOK) << "after the script filled the field, the default button closed it";
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_FALSE(of(WM_ENTERIDLE).empty());
    EXPECT_EQ(of(WM_ENTERIDLE)[0].wParam, MSGF_DIALOGBOX);
}

TEST_F(WindowTest, AModalLoopThatNobodyCanEndGivesUpAfterCancel)
{
    HWND dialog =
        CreateWindow("Logged", "Dialogue", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
    // The end condition never holds and the window ignores both commands, so the loop tries OK,
    // then Cancel, and returns instead of hanging.
    platform::run_modal_loop(dialog, nullptr, [] { return false; });
    std::vector<WPARAM> commands;
    for (const Logged& l : of(WM_COMMAND))
        commands.push_back(l.wParam);
    EXPECT_EQ(commands, (std::vector<WPARAM>{IDOK, IDCANCEL}));
}

TEST_F(WindowTest, AnUnattendedProgramCancelsADialogAndSaysSo)
{
    std::FILE* report = std::tmpfile();
    ASSERT_NE(report, nullptr);
    windows::set_unattended_report(report);
    HWND dialog =
        CreateWindow("Logged", "Fréquence", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
    platform::run_modal_loop(dialog, nullptr, [] { return false; });
    // The report is unset before the stream is closed below, so nothing can write to a closed
    // file.
    windows::set_unattended_report(nullptr);
    std::vector<WPARAM> commands;
    for (const Logged& l : of(WM_COMMAND))
        commands.push_back(l.wParam);
    // Unlike the attended case, OK is never tried: an unattended dialog goes straight to Cancel.
    EXPECT_EQ(commands, (std::vector<WPARAM>{IDCANCEL}));
    std::rewind(report);
    char line[128] = {};
    ASSERT_NE(std::fgets(line, sizeof line, report), nullptr);
    EXPECT_EQ(std::string(line), "dialog \"Fr\xC3\xA9quence\": Cancel\n");
    std::fclose(report);
}

TEST_F(WindowTest, TheScreenShowsWhatAModalLoopDrewBeforeItWaits)
{
    HWND owner = frame();
    screen.run_until_idle();
    HWND dialog =
        CreateWindow("Logged", "Dialogue", WS_POPUP | WS_VISIBLE, 100, 100, 200, 100, owner, nullptr, nullptr, nullptr);
    // Paints the whole dialog red, a colour the test can recognise on the screen.
    handler = [&](HWND w, UINT m, WPARAM, LPARAM, LRESULT& r) {
        if (w != dialog || m != WM_PAINT)
            return false;
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(w, &ps);
        RECT all{0, 0, 200, 100};
        HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
        FillRect(dc, &all, red);
        DeleteObject(red);
        EndPaint(w, &ps);
        r = 0;
        return true;
    };
    COLORREF shown = CLR_INVALID;
    platform::script_dialog_answer([&](HWND) {
        // Read as the presenter does, without composing first.
        platform::read_screen(
            [&](const platform::Surface& s, const RECT&) { shown = platform::colorref_from_pixel(s.at(150, 150)); });
        // Destroying the dialog ends the loop, although its end condition stays false.
        DestroyWindow(dialog);
    });
    platform::run_modal_loop(dialog, owner, [] { return false; });
    EXPECT_EQ(shown, RGB(255, 0, 0));
}

namespace {

// File scope, because a TIMERPROC is a plain function and cannot capture a local.
int timer_fired = 0;

// Ends the wait of whatever loop let the timer fire, as the person who is not there would have.
void timer_ends_the_wait(HWND, UINT, UINT, DWORD)
{
    ++timer_fired;
    // Without this a loop that does wait could hang the test; with it the wait ends and the count
    // above tells of it.
    PostQuitMessage(0);
}

}  // namespace

TEST_F(WindowTest, AnUnattendedBoxOrDialogNeverWaitsForTheProgramsTimers)
{
    // A program on the real clock whose main window keeps a timer, with nobody at the screen; the timer
    // comes long after the answers should, so a wait for it shows however loaded the machine.
    platform::use_real_clock();
    HWND owner = frame();
    screen.run_until_idle();
    // The real clock needs a delay far longer than the two answers take: if either waited for
    // messages, the timer would fire after 5 seconds and timer_fired would not be 0.
    ASSERT_NE(SetTimer(owner, 1, 5000, timer_ends_the_wait), 0u);
    std::FILE* report = std::tmpfile();
    ASSERT_NE(report, nullptr);
    windows::set_unattended_report(report);
    timer_fired = 0;
    const int answer = MessageBox(owner, "Fichier incorrect", "Séquence", MB_OKCANCEL);
    HWND dialog =
        CreateWindow("Logged", "Dialogue", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, owner, nullptr, nullptr, nullptr);
    platform::run_modal_loop(dialog, owner, [] { return false; });
    windows::set_unattended_report(nullptr);
    KillTimer(owner, 1);
    // The clock is shared too, so the virtual one is put back for the tests that follow.
    platform::use_virtual_clock(0);
    EXPECT_EQ(timer_fired, 0);
    EXPECT_EQ(answer, IDCANCEL);
    std::vector<WPARAM> commands;
    // The owner writes to the same log, so only the dialog's commands are kept.
    for (const Logged& l : of(WM_COMMAND))
        if (l.window == dialog)
            commands.push_back(l.wParam);
    EXPECT_EQ(commands, (std::vector<WPARAM>{IDCANCEL}));
    std::rewind(report);
    char line[128] = {};
    ASSERT_NE(std::fgets(line, sizeof line, report), nullptr);
    EXPECT_EQ(std::string(line), "box \"S\xC3\xA9quence\" \"Fichier incorrect\": Cancel\n");
    ASSERT_NE(std::fgets(line, sizeof line, report), nullptr);
    EXPECT_EQ(std::string(line), "dialog \"Dialogue\": Cancel\n");
    std::fclose(report);
}

TEST_F(WindowTest, TheTimeSpentWaitingForAnswersIsCountedOnce)
{
    // The wait time is a running total that earlier tests may have raised, so only the difference
    // is compared.
    const DWORD before = platform::modal_wait_time();
    // Each box takes its reader 700 ms; the dialog's user takes 300 ms, then a box from the dialog.
    windows::set_message_box_presenter([](const windows::MessageBoxRecord&) {
        platform::advance_clock(700);
        return IDOK;
    });
    HWND dialog =
        CreateWindow("Logged", "Dialogue", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
    // The nested box opens while the dialog is still waiting, so its 700 ms fall inside the
    // dialog's own wait.
    platform::script_dialog_answer([](HWND) {
        platform::advance_clock(300);
        MessageBox(nullptr, "depuis le dialogue", "Question", MB_OK);
    });
    platform::run_modal_loop(dialog, nullptr, [] { return false; });
    MessageBox(nullptr, "seule", "Erreur", MB_OK);
    // Puts the window-based boxes back in place of the presenter set above.
    platform::use_message_box_windows();
    // The dialog counts 300 + 700 and the lone box 700, which makes 1700; adding the nested box a
    // second time would give 2400.
    EXPECT_EQ(platform::modal_wait_time() - before, 1700u);
}
