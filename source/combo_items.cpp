/*
 * Links each combo box entry to a 32-bit value stored as its item data, so callers select and read
 * by value instead of position. Values stay attached to their texts even when the list sorts
 * itself.
 */
#include "source/combo_items.h"

TComboBoxItems::TComboBoxItems(TWindow* parent, int id, int x, int y, int w, int h, unsigned long style,
                               unsigned textLimit, TModule* module)
    : TComboBox(parent, id, x, y, w, h, static_cast<DWORD>(style), textLimit, module)
{
}

TComboBoxItems::TComboBoxItems(TWindow* parent, int id, const TRect& rect, unsigned long style, unsigned textLimit,
                               TModule* module)
    : TComboBoxItems(parent, id, rect.left, rect.top, rect.Width(), rect.Height(), style, textLimit, module)
{
}

long TComboBoxItems::GetSelItem()
{
    int index = GetSelIndex();
    if (index < 0)
        return -1;
    // The signed cast restores negative values: 0xFFFFFFFF reads back as -1, the same answer as no
    // selection.
    return static_cast<std::int32_t>(GetItemData(index));
}

int TComboBoxItems::AddItem(unsigned long value, const char* text)
{
    int index = AddString(text);
    // Uses the index AddString returned, since sorting may place the text anywhere.
    SetItemData(index, static_cast<std::uint32_t>(value));
    return index;
}

int TComboBoxItems::SetSelItem(unsigned long value)
{
    int count = GetCount();
    for (int i = 0; i < count; ++i)
        if (GetItemData(i) == static_cast<std::uint32_t>(value))
            return SetSelIndex(i);
    // With five items and no match the result is -5.
    return count == 0 ? -1 : -count;
}
