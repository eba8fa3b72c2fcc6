/*
 * An Xlib error handler is installed that drops one harmless kind of error and hands the others to
 * the handler it replaced.
 */
#include "platform/display/x_error_filter.h"

#include <SDL.h>

#include <dlfcn.h>

#include <mutex>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#endif

namespace platform {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

using ErrorHandler = int (*)(Display*, XErrorEvent*);
using SetErrorHandler = ErrorHandler (*)(ErrorHandler);

ErrorHandler earlier = nullptr;

int filter(Display* display, XErrorEvent* error)
{
    // The window can vanish before an event sent to it arrives; Xlib's default handler would end
    // the program over that.
    if (error->error_code == BadWindow && error->request_code == X_SendEvent)
        return 0;
    return earlier != nullptr ? earlier(display, error) : 0;
}

}  // namespace

void drop_events_to_gone_windows()
{
    // Installing twice would make filter its own earlier handler, and it would call itself without
    // end.
    static std::once_flag once;
    std::call_once(once, [] {
        // The library SDL itself opens (the same one, loaded once): the handler is Xlib's, for every connection.
        void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
        if (xlib == nullptr)
            return;
        auto set = reinterpret_cast<SetErrorHandler>(dlsym(xlib, "XSetErrorHandler"));
        if (set != nullptr)
            earlier = set(filter);
    });
}

#else

void drop_events_to_gone_windows() {}

#endif

}  // namespace platform
