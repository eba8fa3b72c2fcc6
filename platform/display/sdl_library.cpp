// The SDL2 functions the presenter calls, each handing the call on to the library, which is loaded
// the first time one of them runs. A program that stays headless never loads SDL2 and the fifty
// libraries it brings (sound, X11, Wayland, D-Bus), whose loading and relocation took a headless
// start longer than all its own work. A function the presenter starts to call needs its line here.

#include <SDL.h>
#include <dlfcn.h>

namespace {

void* library()
{
    static void* handle = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    return handle;
}

template <typename F>
F symbol(const char* name)
{
    void* handle = library();
    return handle != nullptr ? reinterpret_cast<F>(dlsym(handle, name)) : nullptr;
}

}  // namespace

// Each line defines one function: its own pointer into the library, found once, then the call.
#define SUITE_SDL_CALL(result, name, parameters, arguments)                                                            \
    result name parameters                                                                                             \
    {                                                                                                                  \
        static const auto function = symbol<decltype(&name)>(#name);                                                   \
        return function arguments;                                                                                     \
    }

extern "C" {

// Called before the library is known to load: without it, the start fails with its message.
SDL_bool SDL_SetHint(const char* name, const char* value)
{
    static const auto function = symbol<decltype(&SDL_SetHint)>("SDL_SetHint");
    return function != nullptr ? function(name, value) : SDL_FALSE;
}

int SDL_Init(Uint32 flags)
{
    static const auto function = symbol<decltype(&SDL_Init)>("SDL_Init");
    return function != nullptr ? function(flags) : -1;
}

const char* SDL_GetError(void)
{
    static const auto function = symbol<decltype(&SDL_GetError)>("SDL_GetError");
    return function != nullptr ? function() : "libSDL2-2.0.so.0 cannot be loaded";
}

SUITE_SDL_CALL(void, SDL_Quit, (void), ())
SUITE_SDL_CALL(SDL_Cursor*, SDL_CreateColorCursor, (SDL_Surface * surface, int hot_x, int hot_y),
               (surface, hot_x, hot_y))
SUITE_SDL_CALL(SDL_Surface*, SDL_CreateRGBSurfaceWithFormat,
               (Uint32 flags, int width, int height, int depth, Uint32 format), (flags, width, height, depth, format))
SUITE_SDL_CALL(SDL_Cursor*, SDL_CreateSystemCursor, (SDL_SystemCursor id), (id))
SUITE_SDL_CALL(SDL_Window*, SDL_CreateWindow, (const char* title, int x, int y, int w, int h, Uint32 flags),
               (title, x, y, w, h, flags))
SUITE_SDL_CALL(void, SDL_DestroyWindow, (SDL_Window * window), (window))
SUITE_SDL_CALL(Uint8, SDL_EventState, (Uint32 type, int state), (type, state))
SUITE_SDL_CALL(int, SDL_FillRect, (SDL_Surface * dst, const SDL_Rect* rect, Uint32 color), (dst, rect, color))
SUITE_SDL_CALL(void, SDL_FreeCursor, (SDL_Cursor * cursor), (cursor))
SUITE_SDL_CALL(void, SDL_FreeSurface, (SDL_Surface * surface), (surface))
SUITE_SDL_CALL(int, SDL_GetDisplayUsableBounds, (int displayIndex, SDL_Rect* rect), (displayIndex, rect))
SUITE_SDL_CALL(Uint32, SDL_GetMouseState, (int* x, int* y), (x, y))
SUITE_SDL_CALL(SDL_Surface*, SDL_GetWindowSurface, (SDL_Window * window), (window))
SUITE_SDL_CALL(int, SDL_LockSurface, (SDL_Surface * surface), (surface))
SUITE_SDL_CALL(Uint32, SDL_MapRGB, (const SDL_PixelFormat* format, Uint8 r, Uint8 g, Uint8 b), (format, r, g, b))
SUITE_SDL_CALL(int, SDL_PeepEvents,
               (SDL_Event * events, int numevents, SDL_eventaction action, Uint32 minType, Uint32 maxType),
               (events, numevents, action, minType, maxType))
SUITE_SDL_CALL(int, SDL_PollEvent, (SDL_Event * event), (event))
SUITE_SDL_CALL(int, SDL_PushEvent, (SDL_Event * event), (event))
SUITE_SDL_CALL(Uint32, SDL_RegisterEvents, (int numevents), (numevents))
SUITE_SDL_CALL(void, SDL_SetCursor, (SDL_Cursor * cursor), (cursor))
SUITE_SDL_CALL(void, SDL_SetWindowTitle, (SDL_Window * window, const char* title), (window, title))
SUITE_SDL_CALL(void, SDL_SetWindowMinimumSize, (SDL_Window * window, int min_w, int min_h), (window, min_w, min_h))
SUITE_SDL_CALL(void, SDL_StartTextInput, (void), ())
SUITE_SDL_CALL(void, SDL_StopTextInput, (void), ())
SUITE_SDL_CALL(void, SDL_UnlockSurface, (SDL_Surface * surface), (surface))
SUITE_SDL_CALL(int, SDL_UpdateWindowSurfaceRects, (SDL_Window * window, const SDL_Rect* rects, int numrects),
               (window, rects, numrects))
SUITE_SDL_CALL(int, SDL_WaitEvent, (SDL_Event * event), (event))
SUITE_SDL_CALL(void, SDL_free, (void* mem), (mem))

}  // extern "C"
