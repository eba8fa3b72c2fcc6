#include "platform/owl/dialog.h"

#include "platform/owl/dialog_keys.h"

#include "platform/windows/event_source.h"
#include "platform/windows/message_box.h"
#include "platform/windows/metrics.h"
#include "platform/windows/modal_loop.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// Names and integer ids in one table: an integer id is kept as "#id".
std::string template_key(TResId name)
{
    LPCSTR text = name;
    if (text == nullptr)
        return {};
    if (IS_INTRESOURCE(text))
        return "#" + std::to_string(handle_number(text));
    return text;
}

std::map<std::string, TDialogTemplate>& templates()
{
    static std::map<std::string, TDialogTemplate> table;
    return table;
}

}  // namespace

void RegisterDialogTemplate(TResId name, const TDialogTemplate& dialog)
{
    templates()[template_key(name)] = dialog;
}

TDialog::TDialog(TWindow* parent, TResId resId, TModule* module) : TWindow(parent, nullptr, module)
{
    TDialogTemplate dialog;
    if (auto found = templates().find(template_key(resId)); found != templates().end())
        dialog = found->second;
    Attr.Style = dialog.style;
    if ((dialog.style & DS_MODALFRAME) != 0)
        Attr.ExStyle |= WS_EX_DLGMODALFRAME;
    Attr.W = dialog.cx * 2;
    Attr.H = dialog.cy * 2;
    Attr.X = (GetSystemMetrics(SM_CXSCREEN) - Attr.W) / 2;
    Attr.Y = (GetSystemMetrics(SM_CYSCREEN) - Attr.H) / 2;
    SetCaption(dialog.caption.c_str());
    SetBkgndColor(GetSysColor(COLOR_BTNFACE));
}

bool TDialog::Find(TEventInfo& info)
{
    static const TResponseTable table{OnCommand(IDOK, &TDialog::CmOk), OnCommand(IDCANCEL, &TDialog::CmCancel)};
    return table.Find(*this, info) || TWindow::Find(info);
}

LRESULT TDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ACTIVATE) {
        if (wParam == WA_INACTIVE) {
            const HWND focus = ::GetFocus();
            focus_ = ::IsChild(HWindow, focus) ? focus : nullptr;
        } else if (HIWORD(static_cast<DWORD>(lParam)) == 0 && ::IsChild(HWindow, focus_) &&
                   ::IsWindowEnabled(focus_) && ::IsWindowVisible(focus_)) {
            FocusDialogControl(std::exchange(focus_, nullptr));
            return 0;
        }
    }
    return TWindow::WindowProc(message, wParam, lParam);
}

bool TDialog::Create()
{
    const bool made = HWindow == nullptr;
    if (!TWindow::Create())
        return false;
    // The focus is given once the dialog has set itself up (SetupWindow), so it sees the radio buttons checked,
    // unless the dialog gave it to one of its controls itself.
    if (made && HWindow != nullptr && !::IsChild(HWindow, ::GetFocus()))
        FocusFirstDialogControl(*this);
    return true;
}

int TDialog::Execute()
{
    modal_ = true;
    ended_ = false;
    result_ = IDCANCEL;
    Attr.Style &= ~WS_CHILD;
    Attr.Style |= WS_POPUP | WS_VISIBLE;
    if (!Create()) {
        modal_ = false;
        return -1;
    }
    HWND owner = GetParentO() != nullptr ? GetParentO()->HWindow : nullptr;
    while (owner != nullptr && GetParent(owner) != nullptr && (GetWindowLong(owner, GWL_STYLE) & WS_CHILD) != 0)
        owner = GetParent(owner);
    bool reenable = owner != nullptr && IsWindowEnabled(owner);
    // A modal dialog's loop filters its own keys and nothing else, as the dialog manager's loop does: the
    // application's accelerators (Shift+F1 for help) wait until the dialog is gone.
    std::function<bool(MSG&)> application_filter = platform::set_pretranslate(ProcessDialogKey);
    if (reenable)
        ::EnableWindow(owner, FALSE);
    const platform::ModalWait waiting;
    while (!ended_ && HWindow != nullptr) {
        if (platform::pump_one())
            continue;
        // Only input answers a dialog: the program's timers cannot, and nobody being there, none can come.
        if (platform::wait_for_input() || platform::answer_from_script(HWindow))
            continue;
        // Nothing more can come: the default button answers, else Cancel.
        const int answer = GetDlgItem(HWindow, IDOK) != nullptr ? IDOK : IDCANCEL;
        if (std::FILE* report = windows::unattended_report(); report != nullptr) {
            char title[256] = {};
            ::GetWindowText(HWindow, title, sizeof title);
            std::fprintf(report, "dialog \"%s\": %s\n", windows::utf8_from_ansi(title).c_str(),
                         answer == IDOK ? "OK" : "Cancel");
        }
        SendMessage(WM_COMMAND, answer, 0);
        if (!ended_)
            CloseWindow(IDCANCEL);
    }
    platform::set_pretranslate(std::move(application_filter));
    if (reenable)
        ::EnableWindow(owner, TRUE);
    Destroy();
    modal_ = false;
    return result_;
}

void TDialog::CloseWindow(int retVal)
{
    if (!modal_) {
        TWindow::CloseWindow(retVal);
        return;
    }
    result_ = retVal;
    ended_ = true;
}

void TDialog::EvClose()
{
    CmCancel();
}

void TDialog::CmOk()
{
    if (CanClose())
        CloseWindow(IDOK);
}

void TDialog::CmCancel()
{
    CloseWindow(IDCANCEL);
}

namespace {

constexpr int kInputWidth = 320;  // the dialog's width for a short prompt
constexpr int kInputMargins = 30;  // the prompt's room is the dialog's width less these

int SystemTextWidth(const std::string& text)
{
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, GetStockObject(SYSTEM_FONT));
    SIZE size{};
    GetTextExtentPoint(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    DeleteDC(dc);
    return size.cx;
}

// The prompt broken at its spaces into lines of at most `room` pixels; a word longer than that stands alone.
std::vector<std::string> PromptLines(const std::string& prompt, int room)
{
    std::vector<std::string> lines(1);
    std::size_t at = 0;
    while (at < prompt.size()) {
        const std::size_t space = prompt.find(' ', at);
        const std::size_t end = space == std::string::npos ? prompt.size() : space;
        const std::string word = prompt.substr(at, end - at);
        const std::string longer = lines.back().empty() ? word : lines.back() + ' ' + word;
        if (lines.back().empty() || SystemTextWidth(longer) <= room)
            lines.back() = longer;
        else
            lines.push_back(word);
        at = end + 1;
    }
    return lines;
}

}  // namespace

// As wide as the prompt needs within the screen, and a prompt wider still is broken into lines, as the dialog
// manager's label wrapped it: the whole question shows.
TInputDialog::TInputDialog(TWindow* parent, const char* title, const char* prompt, char* buffer, int bufferSize,
                           TModule* module)
    : TDialog(parent, TResId(), module), buffer_(buffer), size_(bufferSize)
{
    const std::string text = prompt != nullptr ? prompt : "";
    const int screen = GetSystemMetrics(SM_CXSCREEN);
    const std::vector<std::string> lines = PromptLines(text, screen - kInputMargins);
    int widest = 0;
    for (const std::string& line : lines)
        widest = std::max(widest, SystemTextWidth(line));
    const int extra = static_cast<int>(lines.size() - 1) * 16;
    Attr.Style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    Attr.W = std::min(screen, std::max(kInputWidth, widest + kInputMargins));
    Attr.H = 130 + extra;
    Attr.X = (screen - Attr.W) / 2;
    Attr.Y = (GetSystemMetrics(SM_CYSCREEN) - Attr.H) / 2;
    SetCaption(title);
    const int room = Attr.W - kInputMargins;
    for (std::size_t k = 0; k < lines.size(); ++k)
        new TStatic(this, -1, lines[k].c_str(), 10, 8 + static_cast<int>(k) * 16, room, 16);
    edit_ = new TEdit(this, 101, buffer != nullptr ? buffer : "", 10, 28 + extra, room, 24,
                      bufferSize > 0 ? static_cast<unsigned>(bufferSize - 1) : 0);
    const int shift = (Attr.W - kInputWidth) / 2;
    new TButton(this, IDOK, "OK", 60 + shift, 62 + extra, 80, 26, true);
    new TButton(this, IDCANCEL, "Annuler", 170 + shift, 62 + extra, 80, 26);
}

void TInputDialog::CmOk()
{
    if (buffer_ != nullptr && size_ > 0) {
        std::string text = edit_->Text();
        std::size_t n = std::min<std::size_t>(text.size(), static_cast<std::size_t>(size_ - 1));
        text.copy(buffer_, n);
        buffer_[n] = '\0';
    }
    TDialog::CmOk();
}
