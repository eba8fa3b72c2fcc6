/*
 * A message is a marker only when its subsystem, type, format and first word all match; otherwise
 * number keeps its value.
 */
#include "platform/display/sync_marker.h"

#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#endif

namespace platform {

bool sync_marker(const SDL_Event& event, unsigned long& number)
{
#if defined(SDL_VIDEO_DRIVER_X11)
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg == nullptr || event.syswm.msg->subsystem != SDL_SYSWM_X11)
        return false;
    const XEvent& x = event.syswm.msg->msg.x11.event;
    // The format is checked before the data is read, because Xlib delivers format 32 items as
    // longs.
    if (x.type != ClientMessage || x.xclient.message_type != XA_INTEGER || x.xclient.format != 32 ||
        x.xclient.data.l[0] != sync_marker_magic)
        return false;
    number = static_cast<unsigned long>(x.xclient.data.l[1]);
    return true;
#else
    (void)event;
    (void)number;
    return false;
#endif
}

}  // namespace platform
