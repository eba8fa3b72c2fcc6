#pragma once

// A drop-down combo box: a field showing the selected item, its arrow button at
// the right, and, on a click, F4, Alt+Down or Alt+Up, a list to choose from,
// under the box, or above it when it does not fit below on the screen. The list
// has the scroll bar, shown when its items do not all fit; the closed box has
// none, whatever its style says. While the list is open the box keeps the focus
// and the mouse: Up and Down choose the item above or below, the field showing
// it at once; Return, F4, Alt+Down, Alt+Up, a click on the box or on an item
// close it keeping the choice; Escape closes it with the choice it opened with;
// a click elsewhere or the focus lost closes it as it stands. Closed, Up and
// Down choose the item above or below. Items carry a 32-bit item data; with
// CBS_SORT they are kept in alphabetical order.
//
// The parent hears, as WM_COMMAND: CBN_DROPDOWN as the list opens; CBN_SELCHANGE
// whenever the choice changes by the keyboard or the mouse (never by
// SetSelIndex); CBN_SELENDOK when the list closes on a choice kept,
// CBN_SELENDCANCEL when it closes otherwise, then CBN_CLOSEUP, and after it the
// CBN_SELCHANGE of a click on another item or of Escape going back.

#include "platform/owl/list_box.h"

#include <cstdint>
#include <string>
#include <vector>

constexpr DWORD CBS_SIMPLE = 0x0001;
constexpr DWORD CBS_DROPDOWN = 0x0002;
constexpr DWORD CBS_DROPDOWNLIST = 0x0003;
constexpr DWORD CBS_SORT = 0x0100;
constexpr UINT CBN_SELCHANGE = 1;
constexpr UINT CBN_DROPDOWN = 7;
constexpr UINT CBN_CLOSEUP = 8;
constexpr UINT CBN_SELENDOK = 9;
constexpr UINT CBN_SELENDCANCEL = 10;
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
    // Closes the list, telling the parent whether the choice is kept (CBN_SELENDOK) or not.
    void CloseList(bool kept);
    // Closes the list with no word to the parent: the box is going.
    void DropList();
    void ToggleList();
    // Shows an item as chosen and tells the parent when the choice changed.
    void Choose(int index);

    struct Item {
        std::string text;
        std::uint32_t data = 0;
    };
    std::vector<Item> items_;
    int selected_ = CB_ERR;
    int opened_with_ = CB_ERR;  // the choice when the list opened, which Escape goes back to
    int lines_;
    TListBox* list_ = nullptr;
};
