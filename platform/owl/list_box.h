#pragma once

// A list box drawn by the class library: lines of text, each with a 32-bit
// item data, one selection; a click selects (LBN_SELCHANGE to the parent), a
// double click also sends LBN_DBLCLK. Its window scroll bar shows when the
// lines do not all fit and scrolls them.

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

    int GetTopIndex() const { return top_; }
    // The line under a client point, -1 when none.
    int IndexAt(const TPoint& point) const;

    void SetupWindow() override;
    void Paint(TDC& dc, bool erase, TRect& rect) override;
    void EvVScroll(UINT scrollCode, UINT thumbPos, HWND control) override;
    void EvLButtonDown(UINT modKeys, TPoint& point) override;
    void EvLButtonDblClk(UINT modKeys, TPoint& point) override;
    void EvSetFocus(HWND lost) override;
    void EvKillFocus(HWND gained) override;
    UINT EvGetDlgCode(const MSG* msg) override;

private:
    struct Item {
        std::string text;
        std::uint32_t data = 0;
    };
    int VisibleLines() const;
    // Keeps the top line within the list and the scroll bar in step with it.
    void SetTop(int top);

    std::vector<Item> items_;
    int selected_ = -1;
    int top_ = 0;
};
