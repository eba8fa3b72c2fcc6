#pragma once

// The clipboard's text, shared by every window of the program (cut, copy and paste of the edit fields).

#include <string>

namespace platform {

void set_clipboard_text(const std::string& text);
const std::string& clipboard_text();

}  // namespace platform
