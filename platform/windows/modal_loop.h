#pragma once

// The nested message loop of a modal window (a dialog of the class
// library): its owner is disabled while it runs, the owner hears
// WM_ENTERIDLE (MSGF_DIALOGBOX) whenever the loop waits, and when nobody can
// answer (no input can come) the next scripted answer acts on the window;
// with none left the window gets its default button (IDOK), then Cancel; in an unattended program
// (windows::set_unattended_report) it is cancelled at once.

#include "platform/windows/types.h"

#include <cstddef>
#include <functional>

namespace platform {

// Acts on the waiting dialog as a person would: fills fields, sends a command.
using DialogAnswer = std::function<void(HWND dialog)>;
void script_dialog_answer(DialogAnswer answer);
void clear_dialog_script();
// Runs the next scripted answer on the dialog; false when none is left.
bool answer_from_script(HWND dialog);
std::size_t scripted_dialog_answers_left();

// Runs until `finished` is true or the window is gone.
void run_modal_loop(HWND dialog, HWND owner, const std::function<bool()>& finished);

// While one lives, the program waits for the answer of a box or a modal dialog.
class ModalWait {
public:
    ModalWait();
    ~ModalWait();
    ModalWait(const ModalWait&) = delete;
    ModalWait& operator=(const ModalWait&) = delete;
};
// The clock time, in milliseconds, that the program has spent so far waiting for such answers (a box
// shown from a dialog counts once): what a measure of the program's own work leaves out.
DWORD modal_wait_time();

}  // namespace platform
