/*
 * Runs a dialog by pumping messages until it is finished, its window is gone or the program quits.
 * When the queue is empty the owner hears of it once, then the loop waits for input; if none can
 * come, a scripted answer or a default command acts on the dialog instead. Scripted answers are
 * used up in the order they were added. The time spent in such loops and other ModalWait scopes is
 * added up on the side.
 */
#include "platform/windows/modal_loop.h"

#include "platform/windows/event_source.h"
#include "platform/windows/message_box.h"
#include "platform/windows/window.h"

#include <cstdio>
#include <deque>

namespace platform {

namespace {

// since holds the start of the outermost wait and means something only while depth is above 0.
struct ModalWaits {
    int depth = 0;
    DWORD since = 0;
    DWORD total = 0;
};

ModalWaits& modal_waits()
{
    static ModalWaits waits;
    return waits;
}

std::deque<DialogAnswer>& script()
{
    static std::deque<DialogAnswer> answers;
    return answers;
}

// What happens, in turn, when the dialog waits with nobody there.
void act_unattended(HWND dialog, int& unattended)
{
    if (answer_from_script(dialog))
        return;
    // An unattended program cancels rather than confirms what nobody read, and says so.
    if (std::FILE* report = windows::unattended_report(); report != nullptr) {
        char title[256] = {};
        GetWindowText(dialog, title, sizeof title);
        std::fprintf(report, "dialog \"%s\": Cancel\n", windows::utf8_from_ansi(title).c_str());
        SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
        unattended = 2;
        return;
    }
    // The first call tries OK and the second Cancel; the loop gives up once the count reaches 2.
    SendMessage(dialog, WM_COMMAND, unattended == 0 ? IDOK : IDCANCEL, 0);
    ++unattended;
}

}  // namespace

void script_dialog_answer(DialogAnswer answer)
{
    script().push_back(std::move(answer));
}
void clear_dialog_script()
{
    script().clear();
}
bool answer_from_script(HWND dialog)
{
    if (script().empty())
        return false;
    // Taken off the list before it runs, because the answer may open another dialog that asks for
    // the next one.
    DialogAnswer answer = std::move(script().front());
    script().pop_front();
    answer(dialog);
    return true;
}
std::size_t scripted_dialog_answers_left()
{
    return script().size();
}

ModalWait::ModalWait()
{
    // Only the outermost wait notes the time, so a box opened from a dialog is not counted twice.
    if (modal_waits().depth++ == 0)
        modal_waits().since = clock_now();
}

ModalWait::~ModalWait()
{
    if (--modal_waits().depth == 0)
        modal_waits().total += clock_now() - modal_waits().since;
}

DWORD modal_wait_time()
{
    const ModalWaits& waits = modal_waits();
    return waits.total + (waits.depth > 0 ? clock_now() - waits.since : 0);
}

void run_modal_loop(HWND dialog, HWND owner, const std::function<bool()>& finished)
{
    const ModalWait waiting;
    // Remembered so that an owner that was already disabled stays disabled at the end.
    bool owner_was_enabled = owner != nullptr && IsWindowEnabled(owner);
    if (owner_was_enabled)
        EnableWindow(owner, FALSE);
    bool idle_sent = false;
    int unattended = 0;
    while (IsWindow(dialog) && !finished()) {
        MSG m;
        if (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
            // Any message re-arms the notice, so the owner gets one WM_ENTERIDLE for each idle
            // spell.
            idle_sent = false;
            if (m.message == WM_QUIT) {
                // The outer loop still has to end too, and PeekMessage has cleared the request.
                PostQuitMessage(static_cast<int>(m.wParam));
                break;
            }
            TranslateMessage(&m);
            DispatchMessage(&m);
            continue;
        }
        if (!idle_sent && owner != nullptr) {
            SendMessage(owner, WM_ENTERIDLE, MSGF_DIALOGBOX, MAKELPARAM(static_cast<WORD>(handle_number(dialog)), 0));
            idle_sent = true;
            continue;
        }
        if (wait_for_input())
            continue;
        // Nobody can answer: the script, then OK, then Cancel; a dialog that still will not end is left.
        if (unattended >= 2)
            break;
        act_unattended(dialog, unattended);
    }
    // The owner may have been destroyed while the dialog ran.
    if (owner_was_enabled && IsWindow(owner))
        EnableWindow(owner, TRUE);
}

}  // namespace platform
