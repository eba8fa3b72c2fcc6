#pragma once

// Sizes of the non-client parts, in screen pixels (internal).

namespace platform {

constexpr int thick_frame = 4;
constexpr int dialog_frame = 4;
constexpr int thin_border = 1;
constexpr int caption_height = 19;   // title rows and the line under them (the top border is shared)
constexpr int menu_bar_height = 19;  // item rows and the line under them
constexpr int caption_button = 18;
constexpr int icon_box = 36;
constexpr int screen_width = 640;
constexpr int screen_height = 480;

}  // namespace platform
