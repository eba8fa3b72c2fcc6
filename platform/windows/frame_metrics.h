#pragma once

// Sizes of the non-client parts, in screen pixels, from the system metrics (internal).

#include "platform/windows/metrics.h"

namespace platform {

inline int thick_frame()
{
    return GetSystemMetrics(SM_CXFRAME);
}
inline int dialog_frame()
{
    return GetSystemMetrics(SM_CXDLGFRAME);
}
inline int thin_border()
{
    return GetSystemMetrics(SM_CXBORDER);
}
// The caption's top line is the window's border, so it adds one border less than its metric.
inline int caption_height()
{
    return GetSystemMetrics(SM_CYCAPTION) - GetSystemMetrics(SM_CYBORDER);
}
// The menu bar's rows and the line under them.
inline int menu_bar_height()
{
    return GetSystemMetrics(SM_CYMENU) + GetSystemMetrics(SM_CYBORDER);
}
inline int caption_button()
{
    return GetSystemMetrics(SM_CXSIZE);
}
inline int vertical_bar_width()
{
    return GetSystemMetrics(SM_CXVSCROLL);
}
inline int horizontal_bar_height()
{
    return GetSystemMetrics(SM_CYHSCROLL);
}
inline int screen_width()
{
    return GetSystemMetrics(SM_CXSCREEN);
}
inline int screen_height()
{
    return GetSystemMetrics(SM_CYSCREEN);
}
constexpr int icon_box = 36;

}  // namespace platform
