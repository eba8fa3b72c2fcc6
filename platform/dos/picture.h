#pragma once

// What the PC's monitor shows, as a 640 x 480 picture: the 16-colour screen
// through the palette and the DAC, the 320 x 200 mode and the text mode
// doubled to 640 x 400 between black bands, and the mouse pointer when it
// shows. The real screen's window and the screenshots are made from it.

#include "platform/windows/surface.h"

#include <string>

namespace dos {

platform::Surface screen_picture();
bool save_screen_png(const std::string& path);

}  // namespace dos
