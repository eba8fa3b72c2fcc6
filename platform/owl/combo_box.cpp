#include "platform/owl/combo_box.h"

#include "platform/owl/dialog_keys.h"
#include "platform/windows/control_faces.h"
#include "platform/windows/metrics.h"

#include <algorithm>

namespace {

constexpr int kChamp = 24;  // height of the closed field

}  // namespace

TComboBox::TComboBox(TWindow* parent, int id, int x, int y, int w, int h, DWORD style, unsigned, TModule* module)
    : TControl(parent, id, nullptr, x, y, w, kChamp, module), lines_(std::max(1, (h - kChamp) / 16))
{
    // A scroll bar in the style is the dropped list's, which always has one: the closed box shows none.
    Attr.Style |= WS_TABSTOP | WS_BORDER | (style & ~(WS_VSCROLL | WS_HSCROLL));
}

TComboBox::~TComboBox()
{
    DropList();
}

int TComboBox::AddString(const char* text)
{
    Item item{text != nullptr ? text : "", 0};
    auto at = items_.end();
    if ((Attr.Style & CBS_SORT) != 0)
        at = std::upper_bound(items_.begin(), items_.end(), item,
                              [](const Item& a, const Item& b) { return a.text < b.text; });
    int index = static_cast<int>(at - items_.begin());
    items_.insert(at, item);
    if (selected_ >= index)
        ++selected_;
    return index;
}

void TComboBox::ClearList()
{
    items_.clear();
    selected_ = CB_ERR;
    Invalidate();
}

int TComboBox::SetSelIndex(int index)
{
    if (index < -1 || index >= GetCount())
        return CB_ERR;
    selected_ = index;
    Invalidate();
    return index;
}

std::string TComboBox::GetString(int index) const
{
    return index >= 0 && index < GetCount() ? items_[static_cast<std::size_t>(index)].text : std::string();
}

std::uint32_t TComboBox::GetItemData(int index) const
{
    return index >= 0 && index < GetCount() ? items_[static_cast<std::size_t>(index)].data
                                            : static_cast<std::uint32_t>(CB_ERR);
}

int TComboBox::SetItemData(int index, std::uint32_t data)
{
    if (index < 0 || index >= GetCount())
        return CB_ERR;
    items_[static_cast<std::size_t>(index)].data = data;
    return 0;
}

void TComboBox::Paint(TDC& dc, bool, TRect&)
{
    SelectFont(dc);
    const TRect client = GetClientRect();
    const int button = GetSystemMetrics(SM_CXVSCROLL);
    platform::draw_arrow_box(dc, RECT{client.right - button, 0, client.right, client.bottom}, platform::Arrow::down);
    // The text stops before the button; with the focus it shows selected.
    const TRect field(0, 0, client.right - button, client.bottom);
    const bool focused = ::GetFocus() == HWindow;
    if (focused)
        dc.FillRect(field.InflatedBy(-1, -1), TBrush(GetSysColor(COLOR_HIGHLIGHT)));
    dc.SaveDC();
    IntersectClipRect(dc, field.left, field.top, field.right - 1, field.bottom);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(focused ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    dc.TextOut(2, (client.Height() - 16) / 2, GetString(selected_).c_str());
    dc.RestoreDC();
}

void TComboBox::OpenList()
{
    if (list_ != nullptr || HWindow == nullptr)
        return;
    // The parent may fill the list as it opens.
    Notify(CBN_DROPDOWN);
    const int height = lines_ * 16 + 2;
    RECT box{};
    ::GetWindowRect(HWindow, &box);
    int top = box.bottom;
    if (top + height > GetSystemMetrics(SM_CYSCREEN) && box.top - height >= 0)
        top = box.top - height;
    list_ = new TListBox(this, 0, box.left, top, Attr.W, height);
    list_->Attr.Style = WS_POPUP | WS_BORDER | WS_VSCROLL;
    for (const Item& item : items_)
        list_->AddString(item.text.c_str());
    list_->Create();
    list_->SetSelIndex(selected_);
    opened_with_ = selected_;
    // The list shows without taking the activation or the focus from the box, which follows the mouse.
    ::ShowWindow(list_->HWindow, SW_SHOWNA);
    ::SetCapture(HWindow);
}

void TComboBox::CloseList(bool kept)
{
    if (list_ == nullptr)
        return;
    Notify(kept ? CBN_SELENDOK : CBN_SELENDCANCEL);
    DropList();
    Notify(CBN_CLOSEUP);
}

void TComboBox::DropList()
{
    if (list_ == nullptr)
        return;
    TListBox* list = list_;
    list_ = nullptr;
    if (::GetCapture() == HWindow)
        ::ReleaseCapture();
    list->ShutDownWindow();
}

void TComboBox::Choose(int index)
{
    // -1, no choice, is where Escape may go back to.
    if (index == selected_ || index < -1 || index >= GetCount())
        return;
    SetSelIndex(index);
    if (list_ != nullptr)
        list_->SetSelIndex(index);
    Notify(CBN_SELCHANGE);
}

void TComboBox::EvLButtonDown(UINT, TPoint& point)
{
    if (list_ == nullptr) {
        SetFocus();
        OpenList();
        return;
    }
    TPoint screen = point;
    ClientToScreen(screen);
    RECT in_list{};
    ::GetWindowRect(list_->HWindow, &in_list);
    if (!in_list.Contains(screen)) {
        RECT in_box{};
        ::GetWindowRect(HWindow, &in_box);
        CloseList(in_box.Contains(screen));
        return;
    }
    const LRESULT hit = ::SendMessage(list_->HWindow, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
    if (hit != HTCLIENT) {
        // The list's scroll bar follows the mouse itself, then the box has it again.
        ::SendMessage(list_->HWindow, WM_NCLBUTTONDOWN, static_cast<WPARAM>(hit), MAKELPARAM(screen.x, screen.y));
        return;
    }
    TPoint at = screen;
    list_->ScreenToClient(at);
    const int index = list_->IndexAt(at);
    CloseList(true);
    if (index >= 0)
        Choose(index);
}

void TComboBox::EvKeyDown(UINT key, UINT repeatCount, UINT flags)
{
    const bool open = list_ != nullptr;
    switch (key) {
    case VK_UP:
    case VK_DOWN:
        if (GetCount() > 0)
            Choose(std::clamp(selected_ + (key == VK_UP ? -1 : 1), 0, GetCount() - 1));
        return;
    case VK_F4: ToggleList(); return;
    case VK_RETURN:
        if (open) {
            CloseList(true);
            return;
        }
        break;
    case VK_ESCAPE:
        if (open) {
            const int back = opened_with_;
            CloseList(false);
            Choose(back);
            return;
        }
        break;
    default: break;
    }
    TControl::EvKeyDown(key, repeatCount, flags);
}

void TComboBox::EvSysKeyDown(UINT key, UINT repeatCount, UINT flags)
{
    // Alt+Up and Alt+Down open and close the list as F4 does; the key still goes on to the system, so the
    // Alt released after it opens no menu.
    if ((key == VK_UP || key == VK_DOWN) && ::GetKeyState(VK_MENU) < 0)
        ToggleList();
    TControl::EvSysKeyDown(key, repeatCount, flags);
}

void TComboBox::ToggleList()
{
    if (list_ != nullptr)
        CloseList(true);
    else
        OpenList();
}

void TComboBox::EvSetFocus(HWND lost)
{
    TControl::EvSetFocus(lost);
    Invalidate();
}

void TComboBox::EvKillFocus(HWND gained)
{
    CloseList(false);
    TControl::EvKillFocus(gained);
    Invalidate();
}

UINT TComboBox::EvGetDlgCode(const MSG*)
{
    // Open, Return and Escape are the list's, not the dialog's; letters are the box's.
    return DLGC_WANTARROWS | DLGC_WANTCHARS | (list_ != nullptr ? DLGC_WANTALLKEYS : 0);
}
