#pragma once

// A list box drawn by the class library: lines of text, each with a 32-bit
// item data, one selection; a click selects (LBN_SELCHANGE to the parent), a
// double click also sends LBN_DBLCLK.

#include "platform/owl/controls.h"

#include <cstdint>
#include <string>
#include <vector>

constexpr UINT LBN_SELCHANGE = 1;
constexpr UINT LBN_DBLCLK = 2;

class TListBox : public TControl {
public:
    TListBox(TWindow* parent, int id, int x, int y, int w, int h, TModule* module = nullptr);

    int AddString(const char* text);
    void ClearList();
    int GetCount() const { return static_cast<int>(items_.size()); }
    int GetSelIndex() const { return selected_; }
    int SetSelIndex(int index);
    std::string GetString(int index) const;
    std::uint32_t GetItemData(int index) const;
    bool SetItemData(int index, std::uint32_t data);

    void Paint(TDC& dc, bool erase, TRect& rect) override;
    void EvLButtonDown(UINT modKeys, TPoint& point) override;
    void EvLButtonDblClk(UINT modKeys, TPoint& point) override;
    UINT EvGetDlgCode(const MSG* msg) override;

private:
    struct Item {
        std::string text;
        std::uint32_t data = 0;
    };
    int IndexAt(const TPoint& point) const;

    std::vector<Item> items_;
    int selected_ = -1;
    int top_ = 0;
};
