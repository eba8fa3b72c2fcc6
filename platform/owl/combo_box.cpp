#include "platform/owl/combo_box.h"

#include "platform/owl/dialog_keys.h"

#include <algorithm>

namespace {

constexpr int kIdListe = 1000;
constexpr int kChamp = 24;  // height of the closed field

}  // namespace

TComboBox::TComboBox(TWindow* parent, int id, int x, int y, int w, int h, DWORD style, unsigned, TModule* module)
    : TControl(parent, id, nullptr, x, y, w, kChamp, module), lines_(std::max(1, (h - kChamp) / 16))
{
    Attr.Style |= WS_TABSTOP | WS_BORDER | style;
}

TComboBox::~TComboBox()
{
    CloseList();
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

bool TComboBox::Find(TEventInfo& info)
{
    static const TResponseTable table{OnChildNotify(kIdListe, &TComboBox::EvListe)};
    return table.Find(*this, info) || TControl::Find(info);
}

void TComboBox::Paint(TDC& dc, bool, TRect&)
{
    TRect client = GetClientRect();
    TBrush outline(GetSysColor(COLOR_WINDOWFRAME));
    TRect arrow(client.right - 17, 0, client.right, client.bottom);
    dc.FrameRect(arrow, outline);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    dc.TextOut(2, (client.Height() - 16) / 2, GetString(selected_).c_str());
}

void TComboBox::EvLButtonDown(UINT, TPoint&)
{
    SetFocus();
    if (list_ != nullptr) {
        CloseList();
        return;
    }
    TPoint below(0, Attr.H);
    ClientToScreen(below);
    list_ = new TListBox(this, kIdListe, below.x, below.y, Attr.W, lines_ * 16 + 2);
    list_->Attr.Style = WS_POPUP | WS_BORDER | WS_VISIBLE;
    for (const Item& item : items_)
        list_->AddString(item.text.c_str());
    list_->SetSelIndex(selected_);
    list_->Create();
}

void TComboBox::EvListe(UINT code)
{
    if (code != LBN_SELCHANGE || list_ == nullptr)
        return;
    int chosen = list_->GetSelIndex();
    CloseList();
    SetSelIndex(chosen);
    Notify(CBN_SELCHANGE);
}

void TComboBox::CloseList()
{
    if (list_ == nullptr)
        return;
    TListBox* list = list_;
    list_ = nullptr;
    list->ShutDownWindow();
}

UINT TComboBox::EvGetDlgCode(const MSG*)
{
    return DLGC_WANTARROWS;
}
