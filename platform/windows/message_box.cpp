#include "platform/windows/message_box.h"

#include <deque>

namespace windows {

namespace {

std::vector<MessageBoxRecord> log;
std::deque<int> script;
MessageBoxPresenter presenter = nullptr;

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
    UINT button = (style & MB_DEFMASK) >> 8;
    return kButtons[type][button > 2 ? 0 : button];
}

int unattended_message_box_answer(UINT style)
{
    if (script.empty())
        return default_message_box_answer(style);
    int answer = script.front();
    script.pop_front();
    return answer;
}

void set_message_box_presenter(MessageBoxPresenter installed)
{
    presenter = installed;
}

}  // namespace windows

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT style)
{
    windows::MessageBoxRecord box{owner, caption != nullptr ? caption : "Error", text != nullptr ? text : "", style, 0};
    box.answer =
        windows::presenter != nullptr ? windows::presenter(box) : windows::unattended_message_box_answer(style);
    windows::log.push_back(box);
    return box.answer;
}
