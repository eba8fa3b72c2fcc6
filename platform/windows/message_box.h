#pragma once

// Message boxes. Every box shown is logged (owner, caption, text, style and
// the answer). Its answer comes from the presenter when one is installed (the
// window system draws boxes on screen that way); headless, from the answer
// script that tests fill, else the box's default button.

#include "platform/windows/types.h"

#include <cstdio>
#include <string>
#include <vector>

constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_OKCANCEL = 0x0001;
constexpr UINT MB_ABORTRETRYIGNORE = 0x0002;
constexpr UINT MB_YESNOCANCEL = 0x0003;
constexpr UINT MB_YESNO = 0x0004;
constexpr UINT MB_RETRYCANCEL = 0x0005;
constexpr UINT MB_ICONHAND = 0x0010;
constexpr UINT MB_ICONSTOP = 0x0010;
constexpr UINT MB_ICONQUESTION = 0x0020;
constexpr UINT MB_ICONEXCLAMATION = 0x0030;
constexpr UINT MB_ICONASTERISK = 0x0040;
constexpr UINT MB_ICONINFORMATION = 0x0040;
constexpr UINT MB_DEFBUTTON1 = 0x0000;
constexpr UINT MB_DEFBUTTON2 = 0x0100;
constexpr UINT MB_DEFBUTTON3 = 0x0200;
constexpr UINT MB_APPLMODAL = 0x0000;
constexpr UINT MB_SYSTEMMODAL = 0x1000;
constexpr UINT MB_TASKMODAL = 0x2000;
constexpr UINT MB_TYPEMASK = 0x000F;
constexpr UINT MB_ICONMASK = 0x00F0;
constexpr UINT MB_DEFMASK = 0x0F00;
constexpr UINT MB_MODEMASK = 0x3000;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Texts are the programs' single-byte texts. A null caption reads "Error".
int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT style);

namespace windows {

struct MessageBoxRecord {
    HWND owner;
    std::string caption;
    std::string text;
    UINT style;
    int answer;
};

// The boxes shown since the log was last cleared, oldest first.
const std::vector<MessageBoxRecord>& message_box_log();
void clear_message_box_log();

// Answers for the next boxes, in order (IDOK, IDYES, ...). An answer that is
// not one of the box's buttons is taken as it is.
void script_message_box_answer(int answer);
void clear_message_box_script();

// The button a box of that style answers with when nobody chooses.
int default_message_box_answer(UINT style);

// The answer of a box nobody answers: the next scripted answer, else the default button.
int unattended_message_box_answer(UINT style);

// A program that runs with nobody at the screen: every box is written on the stream as it is answered
// (caption, text, answer, in UTF-8), and a box or dialog that nobody answers is cancelled (its Cancel
// button, else No, else its only button) instead of confirmed. Null: boxes take their default button.
void set_unattended_report(std::FILE* stream);
std::FILE* unattended_report();
// The text of a single-byte Windows text for the Linux world.
std::string utf8_from_ansi(const std::string& text);

// Shows a box and returns the button chosen; it takes unattended_message_box_answer when nobody is
// there to choose. Null: no box is drawn (the window system installs the modal box).
using MessageBoxPresenter = int (*)(const MessageBoxRecord& box);
void set_message_box_presenter(MessageBoxPresenter presenter);

}  // namespace windows
