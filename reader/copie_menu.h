#pragma once

// The copy of a menu's items at the end of another menu.

#include "platform/owl/menu.h"

// Appends to `to` one item per item of `from`, with the same state flags,
// identifier and text (up to 1024 characters); a popup gets a copy of its own.
void CopieMenu(const TMenu& from, TMenu& to);
