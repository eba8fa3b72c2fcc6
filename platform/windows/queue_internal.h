#pragma once

// Between the message queue and the input conversion (internal).

#include "platform/windows/messages.h"

#include <deque>

namespace platform {

// Takes raw input events and turns the next one into messages; false when no raw input is left.
bool convert_next_input(std::deque<MSG>& into);
// The WM_CHAR (or WM_SYSCHAR) a key-down message makes, or 0.
unsigned char character_for_key(UINT virtual_key);
// Inserts a message at the head of the posted queue (the character TranslateMessage makes comes next).
void post_first(const MSG& msg);

}  // namespace platform
