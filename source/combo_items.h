#pragma once

// A combo box whose items carry a 32-bit value. Windows build only.

#include "platform/owl/combo_box.h"

class TComboBoxItems : public TComboBox {
public:
    TComboBoxItems(TWindow* parent, int id, int x, int y, int w, int h, unsigned long style, unsigned textLimit,
                   TModule* module = nullptr);
    TComboBoxItems(TWindow* parent, int id, const TRect& rect, unsigned long style, unsigned textLimit,
                   TModule* module = nullptr);

    // The value of the selected item; -1 when none is selected.
    virtual long GetSelItem();
    // Adds the text (sorted or not, as the style says) with its value; the item's index.
    virtual int AddItem(unsigned long value, const char* text);
    // Selects the first item holding the value and returns its index; when none
    // does, minus the item count (-1 for an empty list) and the selection stays.
    virtual int SetSelItem(unsigned long value);
};
