#include "platform/display/presenter.h"

#include "platform/display/placement.h"
#include "platform/display/scaled_copy.h"
#include "platform/display/sync_marker.h"
#include "platform/display/x_error_filter.h"
#include "platform/runtime/code_page.h"
#include "platform/windows/bitmap_font.h"
#include "platform/windows/event_source.h"
#include "platform/windows/input.h"
#include "platform/windows/message_box.h"
#include "platform/windows/screen.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cctype>
#include <condition_variable>
#include <cstring>
#include <future>
#include <mutex>
#include <thread>

namespace platform {

namespace {

// The keypad without Num Lock: the cursor keys printed under its digits, as on a PC.
UINT keypad_cursor_key(SDL_Keycode k)
{
    switch (k) {
    case SDLK_KP_0: return VK_INSERT;
    case SDLK_KP_1: return VK_END;
    case SDLK_KP_2: return VK_DOWN;
    case SDLK_KP_3: return VK_NEXT;
    case SDLK_KP_4: return VK_LEFT;
    case SDLK_KP_5: return VK_CLEAR;
    case SDLK_KP_6: return VK_RIGHT;
    case SDLK_KP_7: return VK_HOME;
    case SDLK_KP_8: return VK_UP;
    case SDLK_KP_9: return VK_PRIOR;
    case SDLK_KP_PERIOD: return VK_DELETE;
    default: return 0;
    }
}

bool is_keypad_cursor_key(const SDL_Keysym& keysym)
{
    return (keysym.mod & KMOD_NUM) == 0 && keypad_cursor_key(keysym.sym) != 0;
}

UINT virtual_key(const SDL_Keysym& keysym)
{
    const SDL_Keycode k = keysym.sym;
    if (is_keypad_cursor_key(keysym))
        return keypad_cursor_key(k);
    if (k >= SDLK_a && k <= SDLK_z)
        return static_cast<UINT>('A' + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<UINT>('0' + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return VK_F1 + static_cast<UINT>(k - SDLK_F1);
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9)
        return VK_NUMPAD0 + 1 + static_cast<UINT>(k - SDLK_KP_1);
    switch (k) {
    case SDLK_KP_0: return VK_NUMPAD0;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return VK_RETURN;
    case SDLK_ESCAPE: return VK_ESCAPE;
    case SDLK_BACKSPACE: return VK_BACK;
    case SDLK_TAB: return VK_TAB;
    case SDLK_SPACE: return VK_SPACE;
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_UP: return VK_UP;
    case SDLK_DOWN: return VK_DOWN;
    case SDLK_HOME: return VK_HOME;
    case SDLK_END: return VK_END;
    case SDLK_PAGEUP: return VK_PRIOR;
    case SDLK_PAGEDOWN: return VK_NEXT;
    case SDLK_INSERT: return VK_INSERT;
    case SDLK_DELETE: return VK_DELETE;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return VK_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return VK_CONTROL;
    case SDLK_LALT:
    case SDLK_RALT: return VK_MENU;
    case SDLK_CAPSLOCK: return VK_CAPITAL;
    case SDLK_KP_MULTIPLY: return VK_MULTIPLY;
    case SDLK_KP_PLUS: return VK_ADD;
    case SDLK_KP_MINUS: return VK_SUBTRACT;
    case SDLK_KP_PERIOD: return VK_DECIMAL;
    case SDLK_KP_DIVIDE: return VK_DIVIDE;
    default: return 0;
    }
}

// An SDL cursor for the window system's cursor: the desktop's own for a system id, else its picture.
SDL_Cursor* make_cursor(const CursorImage& image)
{
    struct System {
        LPCSTR id;
        SDL_SystemCursor cursor;
    };
    static const System systems[] = {
        {IDC_ARROW, SDL_SYSTEM_CURSOR_ARROW},       {IDC_IBEAM, SDL_SYSTEM_CURSOR_IBEAM},
        {IDC_WAIT, SDL_SYSTEM_CURSOR_WAIT},         {IDC_CROSS, SDL_SYSTEM_CURSOR_CROSSHAIR},
        {IDC_SIZE, SDL_SYSTEM_CURSOR_SIZEALL},      {IDC_SIZENWSE, SDL_SYSTEM_CURSOR_SIZENWSE},
        {IDC_SIZENESW, SDL_SYSTEM_CURSOR_SIZENESW}, {IDC_SIZEWE, SDL_SYSTEM_CURSOR_SIZEWE},
        {IDC_SIZENS, SDL_SYSTEM_CURSOR_SIZENS}};
    for (const System& s : systems)
        if (image.system_id == s.id)
            return SDL_CreateSystemCursor(s.cursor);
    int height = static_cast<int>(image.picture.rows.size());
    int width = 0;
    for (const std::string& row : image.picture.rows)
        width = std::max(width, static_cast<int>(row.size()));
    if (width == 0 || height == 0)
        return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr)
        return nullptr;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < width; ++x) {
            char c = x < static_cast<int>(image.picture.rows[y].size()) ? image.picture.rows[y][x] : ' ';
            COLORREF color = 0;
            // An inverting pixel shows black: colour cursors cannot invert.
            bool opaque = c == '~' || picture_color(image.picture, c, color);
            row[x] = opaque ? (0xFF000000u | pixel_from_colorref(color)) : 0;
        }
    }
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, image.hot_spot.x, image.hot_spot.y);
    SDL_FreeSurface(surface);
    return cursor;
}

int button_index(Uint8 b)
{
    return b == SDL_BUTTON_RIGHT ? 1 : b == SDL_BUTTON_MIDDLE ? 2 : 0;
}

// Text the layout typed, as Windows-1252 characters.
std::string ansi_text(const char* utf8_text)
{
    const std::string_view utf8(utf8_text);
    std::string ansi;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        std::uint32_t cp = 0;
        if (runtime::next_code_point(utf8, pos, cp))
            ansi += static_cast<char>(ansi_from_code_point(cp));
    }
    return ansi;
}

void push_characters(const std::string& ansi)
{
    for (char c : ansi) {
        InputEvent e;
        e.kind = InputEvent::Kind::character;
        e.ansi = static_cast<unsigned char>(c);
        push_input(e);
    }
}

// The text SDL sends right after a key's press is what the person's layout types with it (Shift, Caps Lock,
// AltGr and a dead key before it all applied); an input method's text comes later, on its own.
std::string text_of_press()
{
    SDL_Event next;
    if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) != 1 || next.type != SDL_TEXTINPUT)
        return std::string();
    SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
    return ansi_text(next.text.text);
}

// With the right Alt key held, a character other than the key's own (its letter, digit or blank, in either
// case) was typed through AltGr, which Windows treats as Ctrl+Alt: typed, not a menu's Alt combination.
bool typed_through_altgr(const SDL_Keysym& keysym, unsigned char c)
{
    if ((keysym.mod & KMOD_RALT) == 0 || (keysym.mod & KMOD_LALT) != 0 || keysym.sym >= 0x80)
        return false;
    return std::tolower(c) != static_cast<int>(keysym.sym);
}

// A key's press goes with the one character the layout typed with it, which its translation gives (once);
// what it typed otherwise, or with a key the window system has no code for, comes as characters of their own.
void forward_press(const SDL_Keysym& keysym)
{
    std::string typed = text_of_press();
    // A cursor key types nothing, though X gives the keypad's Delete the text of its decimal point.
    if (is_keypad_cursor_key(keysym))
        typed.clear();
    InputEvent in;
    in.kind = InputEvent::Kind::key_down;
    in.key = virtual_key(keysym);
    if (in.key == 0) {
        push_characters(typed);
        return;
    }
    const bool own = typed.size() == 1 && !typed_through_altgr(keysym, static_cast<unsigned char>(typed[0]));
    in.typed = own ? static_cast<unsigned char>(typed[0]) : 0;
    push_input(in);
    if (!own)
        push_characters(typed);
}

// Copies a screen area into the window's surface, each pixel a scale × scale block.
}  // namespace

struct Presenter::State {
    std::thread thread;
    std::atomic<bool> stop{false};
    std::atomic<bool> running{false};
    std::atomic<long> frames{0};
    std::atomic<bool> wake_pending{false};
    Uint32 wake_event = static_cast<Uint32>(-1);
    int scale = 0;
    std::string title;       // given, fixed
    std::string shown_title;  // what the window's title shows
    SDL_Window* window = nullptr;
    Placement placement;
    unsigned cursor_serial = 0;
    SDL_Cursor* cursor = nullptr;

    mutable std::mutex shown_lock;
    mutable std::condition_variable shown_changed;
    unsigned long shown = 0;

    // Any thread: the presenter's loop wakes (once, however often it is asked before it wakes).
    void wake()
    {
        if (wake_event == static_cast<Uint32>(-1) || wake_pending.exchange(true))
            return;
        SDL_Event e{};
        e.type = wake_event;
        SDL_PushEvent(&e);
    }

    void run(std::promise<std::string>& ready)
    {
        // The screen goes straight into the window's own surface: no GL stack is loaded for that copy (lighter,
        // and no driver is unloaded under the leak check with memory it still holds).
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // SIGTERM and SIGINT are the program's own to handle (it closes as its person would).
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // SDL drops a press that comes within moments of the window's getting the keyboard's focus (the click
        // that focused it, or one right after the window opened); the window system decides, as Windows does
        // with WM_MOUSEACTIVATE, whether a click that activates a window also acts.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        drop_events_to_gone_windows();
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            ready.set_value(SDL_GetError());
            return;
        }
        wake_event = SDL_RegisterEvents(1);
        SIZE screen{};
        read_screen([&](const Surface& s, const RECT&) { screen = SIZE{s.width(), s.height()}; });
        if (scale == 0) {
            SDL_Rect room{0, 0, screen.cx, screen.cy};
            SDL_GetDisplayUsableBounds(0, &room);
            scale = fitting_scale(screen, SIZE{room.w, room.h}, 2);
        }
        shown_title = wanted_title();
        window = SDL_CreateWindow(shown_title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  screen.cx * scale, screen.cy * scale, SDL_WINDOW_RESIZABLE);
        if (window == nullptr || SDL_GetWindowSurface(window) == nullptr) {
            std::string error = SDL_GetError();
            if (window != nullptr)
                SDL_DestroyWindow(window);
            SDL_Quit();
            ready.set_value(error.empty() ? "no window" : error);
            return;
        }
        SDL_SetWindowMinimumSize(window, screen.cx, screen.cy);
        SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);  // the drivers' markers come as window-system messages
        SDL_StartTextInput();
        present(true);
        running = true;
        ready.set_value(std::string());
        while (!stop) {
            SDL_Event e;
            if (!SDL_WaitEvent(&e))
                continue;
            bool whole = false;
            do
                handle(e, whole);
            while (SDL_PollEvent(&e));
            show_cursor();
            present(whole);
        }
        SDL_StopTextInput();
        if (cursor != nullptr)
            SDL_FreeCursor(cursor);
        SDL_DestroyWindow(window);
        SDL_Quit();
        running = false;
        shown_changed.notify_all();
    }

    void handle(const SDL_Event& e, bool& whole)
    {
        if (e.type == wake_event) {
            wake_pending = false;
            return;
        }
        if (e.type == SDL_WINDOWEVENT) {
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                whole = true;
            return;
        }
        forward(e);
    }

    void show_cursor()
    {
        ShownCursor wanted = shown_cursor();
        if (wanted.serial == cursor_serial)
            return;
        cursor_serial = wanted.serial;
        SDL_Cursor* next = wanted.image ? make_cursor(*wanted.image) : nullptr;
        if (next == nullptr)
            return;
        SDL_SetCursor(next);
        if (cursor != nullptr)
            SDL_FreeCursor(cursor);
        cursor = next;
    }

    // The title given, else the main window's caption, else the program's name (UTF-8).
    std::string wanted_title() const
    {
        if (!title.empty())
            return title;
        const std::string caption = screen_title();
        return caption.empty() ? std::string(program_invocation_short_name) : windows::utf8_from_ansi(caption);
    }

    void show_title()
    {
        std::string wanted = wanted_title();
        if (wanted == shown_title)
            return;
        shown_title = std::move(wanted);
        SDL_SetWindowTitle(window, shown_title.c_str());
    }

    // Copies what changed of the screen (all of it when whole) to the window.
    void present(bool whole)
    {
        show_title();
        SDL_Surface* target = SDL_GetWindowSurface(window);
        if (target == nullptr)
            return;
        RECT update{};
        unsigned long serial = 0;
        read_screen([&](const Surface& s, const RECT& changed) {
            placement = place_screen(SIZE{target->w, target->h}, SIZE{s.width(), s.height()});
            serial = screen_serial();
            RECT area = whole ? s.bounds() : changed.Intersection(s.bounds());
            if (area.IsEmpty())
                return;
            if (whole)
                SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
            draw_scaled(s, area, target, placement);
            update = whole ? RECT{0, 0, target->w, target->h} : placement.to_window(area);
        });
        if (!update.IsEmpty()) {
            SDL_Rect r{update.left, update.top, update.Width(), update.Height()};
            SDL_UpdateWindowSurfaceRects(window, &r, 1);
            ++frames;
        }
        std::lock_guard<std::mutex> guard(shown_lock);
        shown = serial;
        shown_changed.notify_all();
    }

    POINT screen_point(int x, int y) const { return placement.to_screen(POINT{x, y}); }

    void forward(const SDL_Event& e)
    {
        InputEvent in;
        switch (e.type) {
        case SDL_QUIT: in.kind = InputEvent::Kind::close_request; break;
        case SDL_MOUSEMOTION:
            in.kind = InputEvent::Kind::mouse_move;
            in.screen = screen_point(e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            in.kind = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::button_down : InputEvent::Kind::button_up;
            in.screen = screen_point(e.button.x, e.button.y);
            in.button = button_index(e.button.button);
            break;
        case SDL_KEYDOWN: forward_press(e.key.keysym); return;
        case SDL_KEYUP:
            in.kind = InputEvent::Kind::key_up;
            in.key = virtual_key(e.key.keysym);
            if (in.key == 0)
                return;
            break;
        case SDL_TEXTINPUT: push_characters(ansi_text(e.text.text)); return;
        case SDL_SYSWMEVENT:
            if (!sync_marker(e, in.marker))
                return;
            in.kind = InputEvent::Kind::marker;
            break;
        case SDL_DROPFILE: {
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            in.kind = InputEvent::Kind::drop;
            in.screen = screen_point(x, y);
            in.files.push_back(e.drop.file);
            SDL_free(e.drop.file);
            break;
        }
        default: return;
        }
        push_input(in);
    }
};

Presenter::Presenter() : state_(std::make_unique<State>()) {}
Presenter::~Presenter()
{
    stop();
}

bool Presenter::start(int scale, std::string& error, const std::string& title)
{
    if (running())
        return true;
    state_->scale = scale == 0 ? 0 : std::clamp(scale, 1, 4);
    state_->title = title;
    state_->stop = false;
    // The first picture is composed here, on the program's thread, before the presenter reads it.
    compose_screen();
    std::promise<std::string> ready;
    std::future<std::string> result = ready.get_future();
    state_->thread = std::thread([this, &ready] { state_->run(ready); });
    error = result.get();
    if (!error.empty()) {
        state_->thread.join();
        return false;
    }
    set_screen_listener([state = state_.get()] { state->wake(); });
    set_input_source(true);
    set_compose_while_drawing(true);
    return true;
}

void Presenter::stop()
{
    if (!state_->thread.joinable())
        return;
    set_screen_listener(nullptr);
    state_->stop = true;
    state_->wake();
    state_->thread.join();
    set_input_source(false);
    set_compose_while_drawing(false);
}

bool Presenter::running() const
{
    return state_->running;
}

int Presenter::scale() const
{
    return state_->scale;
}

long Presenter::frames() const
{
    return state_->frames;
}

unsigned long Presenter::shown_serial() const
{
    std::lock_guard<std::mutex> guard(state_->shown_lock);
    return state_->shown;
}

void Presenter::wait_until_shown(unsigned long serial) const
{
    std::unique_lock<std::mutex> guard(state_->shown_lock);
    state_->shown_changed.wait(guard, [&] { return state_->shown >= serial || !state_->running; });
}

}  // namespace platform
