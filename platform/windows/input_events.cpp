// Raw input (from the presenter's thread or the test harness) turned into
// mouse and keyboard messages on the program's thread: hit-testing,
// capture, activation by click, WM_SETCURSOR, double clicks and key state.

#include "platform/windows/event_source.h"
#include "platform/windows/input.h"
#include "platform/windows/queue_internal.h"
#include "platform/windows/shell.h"
#include "platform/windows/window_system.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <mutex>
#include <optional>

namespace platform {

void notify_input_waiter();                    // message_queue.cpp
void take_input_marker(unsigned long marker);  // message_queue.cpp

namespace {

// The lock covers only the event queue. The keyboard state below has no lock, because it changes
// when events are converted, not when they are pushed.
struct RawInput {
    std::mutex lock;
    std::deque<InputEvent> events;
};

RawInput& raw()
{
    static RawInput r;
    return r;
}

// In each state byte, 0x80 means the key is down and bit 0 is the toggle. The click fields
// remember the last press for the double-click test; a message of 0 means there is none to pair
// with.
struct Keyboard {
    std::array<BYTE, 256> state{};
    // What the layout typed with each key's last press, when the key came from a keyboard with a layout.
    std::array<std::optional<unsigned char>, 256> typed{};
    UINT last_click_message = 0;
    HWND last_click_window = nullptr;
    DWORD last_click_time = 0;
    POINT last_click_point{};
};

Keyboard& keyboard()
{
    static Keyboard k;
    return k;
}

bool down(UINT vk)
{
    return (keyboard().state[vk & 0xFF] & 0x80) != 0;
}

// The toggle flips only when the key goes from up to down, so auto-repeat leaves it alone.
// Starting from 0x00, a press gives 0x81, the release 0x01, the next press 0x80 and its release
// 0x00.
void set_key(UINT vk, bool is_down)
{
    BYTE& s = keyboard().state[vk & 0xFF];
    if (is_down && !(s & 0x80))
        s ^= 1;  // the toggle flips on each press
    s = static_cast<BYTE>(is_down ? (s | 0x80) : (s & ~0x80));
}

// Read after set_key has run for the event, so a button's own press includes its flag and its
// release does not.
WPARAM mouse_keys()
{
    WPARAM k = 0;
    if (down(VK_LBUTTON))
        k |= MK_LBUTTON;
    if (down(VK_RBUTTON))
        k |= MK_RBUTTON;
    if (down(VK_MBUTTON))
        k |= MK_MBUTTON;
    if (down(VK_SHIFT))
        k |= MK_SHIFT;
    if (down(VK_CONTROL))
        k |= MK_CONTROL;
    return k;
}

MSG make(HWND window, UINT message, WPARAM wParam, LPARAM lParam, POINT pt)
{
    return MSG{window, message, wParam, lParam, clock_now(), pt};
}

// Puts x in the low word and y in the high word. Negative coordinates survive as 16-bit values, so
// they must be read back as signed.
LPARAM pack(POINT p)
{
    return MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y));
}

// A disabled parent blocks its children too. The walk stops at the top-level window and doesn't go
// on to its owner.
bool blocked_by_disabled(HWND window)
{
    for (Window* w = find_window(window); w != nullptr; w = is_top_level(*w) ? nullptr : find_window(w->parent))
        if (w->style & WS_DISABLED)
            return true;
    return false;
}

// The cursor position and button state are updated before a target is sought, so they stay right
// even when the event yields no message. The sends below run window procedures directly, which may
// destroy windows or change the activation; hence the repeated checks on the target.
void convert_mouse(const InputEvent& e, std::deque<MSG>& into)
{
    auto& ws = window_system();
    ws.cursor_pos = e.screen;
    static constexpr UINT button_keys[3] = {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON};
    static constexpr UINT downs[3] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
    static constexpr UINT ups[3] = {WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP};
    int b = std::clamp(e.button, 0, 2);
    UINT message = WM_MOUSEMOVE;
    if (e.kind == InputEvent::Kind::button_down) {
        set_key(button_keys[b], true);
        message = downs[b];
    } else if (e.kind == InputEvent::Kind::button_up) {
        set_key(button_keys[b], false);
        message = ups[b];
    }
    // A captured mouse goes straight to its window with no hit test or WM_SETCURSOR. The hit stays
    // HTCLIENT, so that window gets client messages even for points outside it.
    HWND target = ws.capture != nullptr ? ws.capture : WindowFromPoint(e.screen);
    if (target == nullptr)
        return;
    int hit = HTCLIENT;
    if (ws.capture == nullptr) {
        // The result is narrowed to 16 signed bits so that negative codes such as HTTRANSPARENT
        // (-1) compare correctly.
        hit = static_cast<int>(static_cast<std::int16_t>(send(target, WM_NCHITTEST, 0, pack(e.screen))));
        if (hit == HTNOWHERE || hit == HTTRANSPARENT)
            return;
        send(target, WM_SETCURSOR, static_cast<WPARAM>(handle_number(target)),
             MAKELPARAM(static_cast<WORD>(hit), static_cast<WORD>(message)));
    }
    // Tested after WM_SETCURSOR, so a disabled window still gets to choose the cursor but receives
    // no mouse message.
    if (!IsWindow(target) || blocked_by_disabled(target))
        return;
    if (message == downs[b] && ws.capture == nullptr) {
        Window* root = root_of(find_window(target));
        if (root != nullptr && ws.active != root->handle) {
            // The window under the cursor decides whether the click activates its top-level
            // window. MA_NOACTIVATE leaves the activation as it is, and MA_ACTIVATEANDEAT
            // activates but drops the press.
            LRESULT how = send(target, WM_MOUSEACTIVATE, static_cast<WPARAM>(handle_number(root->handle)),
                               MAKELPARAM(static_cast<WORD>(hit), static_cast<WORD>(message)));
            if (how != MA_NOACTIVATE)
                activate(root->handle, WA_CLICKACTIVE);
            if (how == MA_ACTIVATEANDEAT || !IsWindow(target))
                return;
        }
    }
    Window* w = find_window(target);
    if (w == nullptr)
        return;
    // A second press soon after and near the first is a double click, for classes that ask for them.
    Keyboard& k = keyboard();
    if (message == downs[b]) {
        // The second press must be the same button in the same window, within 500 milliseconds and
        // 4 pixels each way.
        bool twice = (w->class_style & CS_DBLCLKS) && k.last_click_message == message &&
                     k.last_click_window == target && clock_now() - k.last_click_time <= 500 &&
                     std::abs(e.screen.x - k.last_click_point.x) <= 4 &&
                     std::abs(e.screen.y - k.last_click_point.y) <= 4;
        if (twice) {
            // The distance from down to double-click is the same for the three buttons:
            // WM_RBUTTONDOWN, 0x204, becomes 0x206.
            message += WM_LBUTTONDBLCLK - WM_LBUTTONDOWN;
            // Forgetting the press makes a third quick click a new single click, not another
            // double.
            k.last_click_message = 0;
        } else {
            k.last_click_message = message;
            k.last_click_window = target;
            k.last_click_time = clock_now();
            k.last_click_point = e.screen;
        }
    }
    if (hit == HTCLIENT) {
        POINT c = e.screen;
        ScreenToClient(target, &c);
        into.push_back(make(target, message, mouse_keys(), pack(c), e.screen));
    } else {
        // Non-client messages lie in the same order as the client ones, so shifting the base
        // converts them: WM_LBUTTONDOWN, 0x201, becomes 0xA1, WM_NCLBUTTONDOWN. They carry the hit
        // code and screen coordinates instead of key flags and client coordinates.
        into.push_back(
            make(target, message - WM_MOUSEMOVE + WM_NCMOUSEMOVE, static_cast<WPARAM>(hit), pack(e.screen), e.screen));
    }
}

void convert_key(const InputEvent& e, std::deque<MSG>& into)
{
    auto& ws = window_system();
    bool is_down = e.kind == InputEvent::Kind::key_down;
    // Must be read before set_key overwrites it; it tells an auto-repeat from a first press.
    bool was_down = down(e.key);
    set_key(e.key, is_down);
    if (is_down)
        keyboard().typed[e.key & 0xFF] = e.typed;
    // Without a focus window the active window gets the key, as a system key.
    HWND target = ws.focus != nullptr ? ws.focus : ws.active;
    if (target == nullptr || blocked_by_disabled(target))
        return;
    if (e.kind == InputEvent::Kind::character) {
        into.push_back(make(target, WM_CHAR, e.ansi, 1, ws.cursor_pos));
        return;
    }
    // Read after set_key, so pressing Alt sees itself as held. On its release this is false, and
    // the VK_MENU test keeps the message a system key. Ctrl with Alt makes ordinary keys.
    bool alt = down(VK_MENU);
    // Alt, F10, or no window with the focus make system keys, as the menu keys they are.
    bool system = (alt && !down(VK_CONTROL)) || e.key == VK_F10 || e.key == VK_MENU || ws.focus == nullptr;
    UINT message = is_down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
    // The low word is a repeat count of 1, and bits 16 to 23 hold the virtual-key code. Bit 29
    // means Alt is held, bit 30 that the key was already down, bit 31 a release. A repeated A
    // without Alt gives 0x40410001.
    LPARAM flags = 1 | (static_cast<LPARAM>(e.key & 0xFF) << 16);
    if (alt)
        flags |= 1L << 29;
    if (!is_down)
        flags |= (1L << 30) | (1L << 31);
    else if (was_down)
        flags |= 1L << 30;
    into.push_back(make(target, message, static_cast<WPARAM>(e.key), flags, ws.cursor_pos));
}

// What a US keyboard types with a key and the keys held.
unsigned char us_character(UINT vk)
{
    bool shift = down(VK_SHIFT);
    bool ctrl = down(VK_CONTROL);
    bool caps = (keyboard().state[VK_CAPITAL] & 1) != 0;
    if (vk >= 'A' && vk <= 'Z') {
        // Ctrl+C gives 3, whatever Shift and Caps Lock say.
        if (ctrl)
            return static_cast<unsigned char>(vk - 'A' + 1);
        // Shift and Caps Lock cancel each other. The key code is itself the capital letter.
        return static_cast<unsigned char>((shift != caps) ? vk : std::tolower(static_cast<int>(vk)));
    }
    if (ctrl)
        return 0;
    // The string is indexed by digit, so it starts with the character above 0; Shift+2 gives '@'.
    if (vk >= '0' && vk <= '9')
        return static_cast<unsigned char>(shift ? ")!@#$%^&*("[vk - '0'] : vk);
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9)
        return static_cast<unsigned char>('0' + (vk - VK_NUMPAD0));
    switch (vk) {
    case VK_SPACE: return ' ';
    case VK_RETURN: return '\r';
    case VK_ESCAPE: return 27;
    case VK_BACK: return 8;
    case VK_TAB: return '\t';
    case VK_MULTIPLY: return '*';
    case VK_ADD: return '+';
    case VK_SUBTRACT: return '-';
    case VK_DECIMAL: return '.';
    case VK_DIVIDE: return '/';
    case VK_OEM_1: return shift ? ':' : ';';
    case VK_OEM_PLUS: return shift ? '+' : '=';
    case VK_OEM_COMMA: return shift ? '<' : ',';
    case VK_OEM_MINUS: return shift ? '_' : '-';
    case VK_OEM_PERIOD: return shift ? '>' : '.';
    case VK_OEM_2: return shift ? '?' : '/';
    case VK_OEM_3: return shift ? '~' : '`';
    case VK_OEM_4: return shift ? '{' : '[';
    case VK_OEM_5: return shift ? '|' : '\\';
    case VK_OEM_6: return shift ? '}' : ']';
    case VK_OEM_7: return shift ? '"' : '\'';
    default: return 0;
    }
}

}  // namespace

void push_input(const InputEvent& event)
{
    {
        std::lock_guard<std::mutex> guard(raw().lock);
        raw().events.push_back(event);
    }
    // Called once the lock is released, so a woken thread can take the event straight away.
    notify_input_waiter();
}

bool input_pending()
{
    std::lock_guard<std::mutex> guard(raw().lock);
    return !raw().events.empty();
}

// Takes one event off the queue and appends the messages it leads to, possibly none. True means an
// event was consumed, not that a message was added.
bool convert_next_input(std::deque<MSG>& into)
{
    InputEvent e;
    {
        // The lock is dropped before conversion, because the window procedures called there may
        // come back to this queue, and the mutex can't be locked twice by one thread.
        std::lock_guard<std::mutex> guard(raw().lock);
        if (raw().events.empty())
            return false;
        e = raw().events.front();
        raw().events.pop_front();
    }
    switch (e.kind) {
    case InputEvent::Kind::mouse_move:
    case InputEvent::Kind::button_down:
    case InputEvent::Kind::button_up: convert_mouse(e, into); break;
    case InputEvent::Kind::close_request: {
        // The presenter's window was closed: the first frame is asked to close, as its system menu would.
        const auto& tops = window_system().top_level;
        // Owned windows and hidden ones are passed over, and only the first match is asked to
        // close.
        for (auto it = tops.rbegin(); it != tops.rend(); ++it)
            if (Window* w = find_window(*it); w && w->owner == nullptr && (w->style & WS_VISIBLE)) {
                into.push_back(make(*it, WM_SYSCOMMAND, SC_CLOSE, 0, window_system().cursor_pos));
                break;
            }
        break;
    }
    case InputEvent::Kind::drop: drop_files(e.screen, e.files); break;
    case InputEvent::Kind::marker: take_input_marker(e.marker); break;
    // Key presses, key releases and ready-made characters.
    default: convert_key(e, into); break;
    }
    return true;
}

// A key from a keyboard with a layout gives what the layout typed with it, never a second character from the
// US keyboard's table; the keys the layout types nothing with keep their control characters (Return, Escape,
// Backspace, Tab), and Ctrl, without Alt, gives the control characters of the letters and nothing else.
unsigned char character_for_key(UINT vk)
{
    const unsigned char us = us_character(vk);
    const std::optional<unsigned char>& typed = keyboard().typed[vk & 0xFF];
    // With no typed value recorded, the US table decides. Ctrl and Alt together go on to the
    // layout's character, as AltGr needs.
    if (!typed || (down(VK_CONTROL) && !down(VK_MENU)))
        return us;
    if (*typed != 0)
        return *typed;
    // A key the layout typed nothing with keeps Return (13) but loses a letter such as 'a' (97),
    // which becomes 0.
    return us < 0x20 ? us : 0;
}

void reset_input()
{
    {
        std::lock_guard<std::mutex> guard(raw().lock);
        raw().events.clear();
    }
    keyboard() = Keyboard{};
}

}  // namespace platform

// Bit 15 makes the result negative while the key is down: a state of 0x81 gives 0x8001, or -32767.
std::int16_t GetKeyState(int vk)
{
    BYTE s = platform::keyboard().state[vk & 0xFF];
    return static_cast<std::int16_t>(((s & 0x80) ? 0x8000 : 0) | (s & 1));
}

// Reflects the events converted so far, so a press still waiting in the raw queue doesn't show.
std::int16_t GetAsyncKeyState(int vk)
{
    return GetKeyState(vk);
}

void GetKeyboardState(BYTE* states)
{
    std::copy(platform::keyboard().state.begin(), platform::keyboard().state.end(), states);
}
