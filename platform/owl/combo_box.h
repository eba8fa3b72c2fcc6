#pragma once

// A drop-down combo box: a field showing the selected item, its arrow button at
// the right, and, on a click, F4, Alt+Down or Alt+Up, a list to choose from
// (CBN_SELCHANGE to the parent). The list has the scroll bar, shown when its
// items do not all fit; the closed box has none, whatever its style says. While
// the list is open the box keeps the focus and the mouse: Up and Down move in
// the list, Return or a click on an item chooses, Escape, a click elsewhere, F4,
// Alt+Down or Alt+Up closes it unchanged. Closed, Up and Down choose the item
// above or below. Items carry a 32-bit item data; with CBS_SORT they are kept in
// alphabetical order.

#include "platform/owl/list_box.h"

#include <cstdint>
#include <string>
#include <vector>

constexpr DWORD CBS_SIMPLE = 0x0001;
constexpr DWORD CBS_DROPDOWN = 0x0002;
constexpr DWORD CBS_DROPDOWNLIST = 0x0003;
constexpr DWORD CBS_SORT = 0x0100;
constexpr UINT CBN_SELCHANGE = 1;
constexpr int CB_ERR = -1;

class TComboBox : public TControl {
public:
    TComboBox(TWindow* parent, int id, int x, int y, int w, int h, DWORD style, unsigned textLimit,
              TModule* module = nullptr);
    ~TComboBox() override;

    int AddString(const char* text);
    void ClearList();
    int GetCount() const { return static_cast<int>(items_.size()); }
    int GetSelIndex() const { return selected_; }
    int SetSelIndex(int index);
    std::string GetString(int index) const;
    std::uint32_t GetItemData(int index) const;
    int SetItemData(int index, std::uint32_t data);
    bool IsDroppedDown() const { return list_ != nullptr; }

    void Paint(TDC& dc, bool erase, TRect& rect) override;
    void EvLButtonDown(UINT modKeys, TPoint& point) override;
    // A second click soon after the first is a click too.
    void EvLButtonDblClk(UINT modKeys, TPoint& point) override { EvLButtonDown(modKeys, point); }
    void EvKeyDown(UINT key, UINT repeatCount, UINT flags) override;
    void EvSysKeyDown(UINT key, UINT repeatCount, UINT flags) override;
    void EvSetFocus(HWND lost) override;
    void EvKillFocus(HWND gained) override;
    UINT EvGetDlgCode(const MSG* msg) override;

private:
    void OpenList();
    void CloseList();
    void ToggleList();
    // Shows an item as chosen and tells the parent when the choice changed.
    void Choose(int index);

    struct Item {
        std::string text;
        std::uint32_t data = 0;
    };
    std::vector<Item> items_;
    int selected_ = CB_ERR;
    int lines_;
    TListBox* list_ = nullptr;
};
