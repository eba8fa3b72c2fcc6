/*
 * Answers message boxes and keeps a record of them. MessageBox builds a record, takes its answer
 * from the installed presenter or, without one, from unattended_message_box_answer, then logs the
 * record and writes it to the report stream if one is set. The log, script, presenter and stream
 * are file-wide state, so an answer must be scripted, or a presenter installed, before the box
 * that needs it.
 */
#include "platform/windows/message_box.h"

#include "platform/windows/bitmap_font.h"
#include "platform/windows/modal_loop.h"
#include "platform/runtime/code_page.h"

#include <deque>

namespace windows {

namespace {

std::vector<MessageBoxRecord> log;
// Consumed from the front, one answer for each call of unattended_message_box_answer; a presenter
// that never calls it leaves the script untouched.
std::deque<int> script;
MessageBoxPresenter presenter = nullptr;
std::FILE* report = nullptr;

// The button that leaves things as they are: Cancel, else No, else the box's first.
int cancelling_answer(UINT style)
{
    switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL:
    case MB_YESNOCANCEL:
    case MB_RETRYCANCEL: return IDCANCEL;
    case MB_YESNO: return IDNO;
    case MB_ABORTRETRYIGNORE: return IDABORT;
    default: return IDOK;
    }
}

const char* answer_name(int answer)
{
    static const char* const names[] = {"?", "OK", "Cancel", "Abort", "Retry", "Ignore", "Yes", "No"};
    return answer >= 1 && answer <= 7 ? names[answer] : names[0];
}

}  // namespace

const std::vector<MessageBoxRecord>& message_box_log()
{
    return log;
}

void clear_message_box_log()
{
    log.clear();
}

void script_message_box_answer(int answer)
{
    script.push_back(answer);
}

void clear_message_box_script()
{
    script.clear();
}

int default_message_box_answer(UINT style)
{
    static constexpr int kButtons[][3] = {
        {IDOK, IDOK, IDOK},             // MB_OK
        {IDOK, IDCANCEL, IDCANCEL},     // MB_OKCANCEL
        {IDABORT, IDRETRY, IDIGNORE},   // MB_ABORTRETRYIGNORE
        {IDYES, IDNO, IDCANCEL},        // MB_YESNOCANCEL
        {IDYES, IDNO, IDNO},            // MB_YESNO
        {IDRETRY, IDCANCEL, IDCANCEL},  // MB_RETRYCANCEL
    };
    UINT type = style & MB_TYPEMASK;
    if (type > MB_RETRYCANCEL)
        type = MB_OK;
    // MB_YESNOCANCEL | MB_DEFBUTTON2 is 0x0103: type 3, button 0x0100 >> 8 = 1, so IDNO. A button
    // number above 2 falls back to the first column, which keeps the index inside the table.
    UINT button = (style & MB_DEFMASK) >> 8;
    return kButtons[type][button > 2 ? 0 : button];
}

int unattended_message_box_answer(UINT style)
{
    // A scripted answer wins even with a report stream set; the stream only changes the fallback.
    if (script.empty())
        return report != nullptr ? cancelling_answer(style) : default_message_box_answer(style);
    int answer = script.front();
    script.pop_front();
    return answer;
}

void set_unattended_report(std::FILE* stream)
{
    report = stream;
}

std::FILE* unattended_report()
{
    return report;
}

std::string utf8_from_ansi(const std::string& text)
{
    std::string out;
    for (unsigned char c : text)
        runtime::append_utf8(out, platform::code_point_from_ansi(c));
    return out;
}

void set_message_box_presenter(MessageBoxPresenter installed)
{
    presenter = installed;
}

}  // namespace windows

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT style)
{
    windows::MessageBoxRecord box{owner, caption != nullptr ? caption : "Error", text != nullptr ? text : "", style, 0};
    {
        const platform::ModalWait waiting;
        box.answer =
            windows::presenter != nullptr ? windows::presenter(box) : windows::unattended_message_box_answer(style);
    }
    // Logged once answered, so a box raised while this one waits comes before it in the log.
    windows::log.push_back(box);
    if (windows::report != nullptr)
        std::fprintf(windows::report, "box \"%s\" \"%s\": %s\n", windows::utf8_from_ansi(box.caption).c_str(),
                     windows::utf8_from_ansi(box.text).c_str(), windows::answer_name(box.answer));
    return box.answer;
}
