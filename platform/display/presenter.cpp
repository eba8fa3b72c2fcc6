#include "platform/display/presenter.h"

#include "platform/windows/bitmap_font.h"
#include "platform/windows/event_source.h"
#include "platform/windows/input.h"
#include "platform/windows/screen.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <atomic>
#include <future>
#include <thread>

namespace platform {

namespace {

UINT virtual_key(SDL_Keycode k)
{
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

// Decodes UTF-8 text input into Windows-1252 bytes; letters, digits and blanks come from their keys instead.
void push_text(const char* text)
{
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        std::uint32_t cp = *p;
        int extra = cp < 0x80 ? 0 : (cp >> 5) == 6 ? 1 : (cp >> 4) == 14 ? 2 : 3;
        cp = extra == 0 ? cp : cp & (0x3F >> extra);
        ++p;
        for (int i = 0; i < extra && (*p & 0xC0) == 0x80; ++i, ++p)
            cp = (cp << 6) | (*p & 0x3F);
        if (cp < 0x80 && (std::isalnum(static_cast<int>(cp)) || cp == ' '))
            continue;
        InputEvent e;
        e.kind = InputEvent::Kind::character;
        e.ansi = ansi_from_code_point(cp);
        push_input(e);
    }
}

}  // namespace

struct Presenter::State {
    std::thread thread;
    std::atomic<bool> stop{false};
    std::atomic<bool> running{false};
    std::atomic<long> frames{0};
    int scale = 2;

    void run(std::promise<std::string>& ready)
    {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            ready.set_value(SDL_GetError());
            return;
        }
        Surface first = screen_copy();
        SDL_Window* window = SDL_CreateWindow("Vorn", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                              first.width() * scale, first.height() * scale, 0);
        SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
        SDL_Texture* texture = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                            SDL_TEXTUREACCESS_STREAMING, first.width(), first.height())
                                        : nullptr;
        if (texture == nullptr) {
            std::string error = SDL_GetError();
            if (renderer)
                SDL_DestroyRenderer(renderer);
            if (window)
                SDL_DestroyWindow(window);
            SDL_Quit();
            ready.set_value(error.empty() ? "no window" : error);
            return;
        }
        SDL_RenderSetLogicalSize(renderer, first.width(), first.height());
        SDL_StartTextInput();
        running = true;
        ready.set_value(std::string());
        unsigned cursor_serial = 0;
        SDL_Cursor* cursor = nullptr;
        while (!stop) {
            ShownCursor shown = shown_cursor();
            if (shown.serial != cursor_serial) {
                cursor_serial = shown.serial;
                SDL_Cursor* next = shown.image ? make_cursor(*shown.image) : nullptr;
                if (next != nullptr) {
                    SDL_SetCursor(next);
                    if (cursor != nullptr)
                        SDL_FreeCursor(cursor);
                    cursor = next;
                }
            }
            SDL_Event e;
            if (SDL_WaitEventTimeout(&e, 16)) {
                do
                    forward(e);
                while (SDL_PollEvent(&e));
            }
            read_screen([&](const Surface& s, const RECT& changed) {
                if (changed.IsEmpty() || s.width() != first.width() || s.height() != first.height())
                    return;
                SDL_Rect r{changed.left, changed.top, changed.Width(), changed.Height()};
                SDL_UpdateTexture(texture, &r, s.row(changed.top) + changed.left, s.width() * 4);
            });
            SDL_RenderClear(renderer);
            SDL_RenderCopy(renderer, texture, nullptr, nullptr);
            SDL_RenderPresent(renderer);
            ++frames;
        }
        SDL_StopTextInput();
        if (cursor != nullptr)
            SDL_FreeCursor(cursor);
        SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_Quit();
        running = false;
    }

    void forward(const SDL_Event& e)
    {
        InputEvent in;
        switch (e.type) {
        case SDL_QUIT: in.kind = InputEvent::Kind::close_request; break;
        case SDL_MOUSEMOTION:
            in.kind = InputEvent::Kind::mouse_move;
            in.screen = POINT{e.motion.x / scale, e.motion.y / scale};
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            in.kind = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::button_down : InputEvent::Kind::button_up;
            in.screen = POINT{e.button.x / scale, e.button.y / scale};
            in.button = button_index(e.button.button);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            in.kind = e.type == SDL_KEYDOWN ? InputEvent::Kind::key_down : InputEvent::Kind::key_up;
            in.key = virtual_key(e.key.keysym.sym);
            if (in.key == 0)
                return;
            break;
        case SDL_TEXTINPUT: push_text(e.text.text); return;
        case SDL_DROPFILE: {
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            in.kind = InputEvent::Kind::drop;
            in.screen = POINT{x / scale, y / scale};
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

bool Presenter::start(int scale, std::string& error)
{
    if (running())
        return true;
    state_->scale = std::clamp(scale, 1, 4);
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
    set_input_source(true);
    set_compose_while_drawing(true);
    return true;
}

void Presenter::stop()
{
    if (!state_->thread.joinable())
        return;
    state_->stop = true;
    state_->thread.join();
    set_input_source(false);
    set_compose_while_drawing(false);
}

bool Presenter::running() const
{
    return state_->running;
}
long Presenter::frames() const
{
    return state_->frames;
}

}  // namespace platform
