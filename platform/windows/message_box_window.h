#pragma once

// The message box drawn on the screen: a modal window with the caption, an
// icon, the text and the buttons, run by its own message loop. The focused
// button is the default one and shows the focus mark; Tab and Shift+Tab (and
// the arrows) move the focus round the buttons. Enter takes the focused button,
// Escape means Cancel; when nobody can answer (no input can come) it takes the
// scripted answer or the default button.

#include "platform/windows/message_box.h"

namespace platform {

int run_message_box_window(const windows::MessageBoxRecord& box);
// Makes MessageBox draw its boxes as windows (installed by the display and the test screen).
void use_message_box_windows();

}  // namespace platform
