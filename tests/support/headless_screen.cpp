/*
 * Turns a test's mouse and keyboard actions into queued input events and reads back the pixels
 * that result. Clicks, drags and typed text are built from single moves, presses and key events,
 * which all go through push, so their order in the queue is the order of the calls. Nothing reacts
 * until the queue is run, so a test has to do that before it looks at a pixel. The clock, the
 * scripts and the logs belong to the process, which is why both constructor and destructor reset
 * shared state.
 */
#include "headless_screen.h"

#include "platform/windows/input.h"
#include "platform/windows/message_box_window.h"
#include "platform/windows/screen.h"
#include "platform/windows/shell.h"

#include <cctype>

namespace test_support {

namespace {

using Kind = platform::InputEvent::Kind;

void push(Kind kind, POINT p, int button = 0, UINT key = 0, unsigned char ansi = 0)
{
    platform::InputEvent e;
    e.kind = kind;
    e.screen = p;
    e.button = button;
    e.key = key;
    e.ansi = ansi;
    platform::push_input(e);
}

// The key (and whether Shift is needed) that types an ASCII character on a US keyboard.
bool key_for(char c, UINT& vk, bool& shift)
{
    static const std::string shifted_digits = ")!@#$%^&*(";
    static const std::map<char, std::pair<UINT, bool>> punctuation = {
        {' ', {VK_SPACE, false}},     {'\r', {VK_RETURN, false}},   {'\n', {VK_RETURN, false}},
        {'\t', {VK_TAB, false}},      {'\b', {VK_BACK, false}},     {27, {VK_ESCAPE, false}},
        {';', {VK_OEM_1, false}},     {':', {VK_OEM_1, true}},      {'=', {VK_OEM_PLUS, false}},
        {'+', {VK_OEM_PLUS, true}},   {',', {VK_OEM_COMMA, false}}, {'<', {VK_OEM_COMMA, true}},
        {'-', {VK_OEM_MINUS, false}}, {'_', {VK_OEM_MINUS, true}},  {'.', {VK_OEM_PERIOD, false}},
        {'>', {VK_OEM_PERIOD, true}}, {'/', {VK_OEM_2, false}},     {'?', {VK_OEM_2, true}},
        {'`', {VK_OEM_3, false}},     {'~', {VK_OEM_3, true}},      {'[', {VK_OEM_4, false}},
        {'{', {VK_OEM_4, true}},      {'\\', {VK_OEM_5, false}},    {'|', {VK_OEM_5, true}},
        {']', {VK_OEM_6, false}},     {'}', {VK_OEM_6, true}},      {'\'', {VK_OEM_7, false}},
        {'"', {VK_OEM_7, true}}};
    // The virtual key of a letter is its capital's ASCII code, so 'a' and 'A' give the same key
    // and differ only in Shift.
    if (c >= 'a' && c <= 'z') {
        vk = static_cast<UINT>(std::toupper(c));
        shift = false;
        return true;
    }
    if (c >= 'A' && c <= 'Z') {
        vk = static_cast<UINT>(c);
        shift = true;
        return true;
    }
    if (c >= '0' && c <= '9') {
        vk = static_cast<UINT>(c);
        shift = false;
        return true;
    }
    // The place in the string is the digit on the same key: '@' is at 2, so it becomes the key '2'
    // with Shift.
    if (auto at = shifted_digits.find(c); at != std::string::npos) {
        vk = static_cast<UINT>('0' + at);
        shift = true;
        return true;
    }
    if (auto found = punctuation.find(c); found != punctuation.end()) {
        vk = found->second.first;
        shift = found->second.second;
        return true;
    }
    return false;
}

}  // namespace

// Answers left over from an earlier test would be taken by this one's boxes and dialogs, so
// scripts and the box log are emptied here.
HeadlessScreen::HeadlessScreen()
{
    platform::reset_window_system();
    platform::use_virtual_clock(0);
    platform::set_input_source(false);
    platform::set_outside_programs_logged_only(true);
    platform::set_free_space(3145728);
    windows::clear_message_box_log();
    windows::clear_message_box_script();
    platform::clear_dialog_script();
    platform::use_message_box_windows();
}

HeadlessScreen::~HeadlessScreen()
{
    platform::reset_window_system();
    windows::set_message_box_presenter(nullptr);
    windows::clear_message_box_script();
    platform::clear_dialog_script();
}

void HeadlessScreen::move(POINT p)
{
    push(Kind::mouse_move, p);
}
void HeadlessScreen::press(POINT p, int button)
{
    push(Kind::button_down, p, button);
}
void HeadlessScreen::release(POINT p, int button)
{
    push(Kind::button_up, p, button);
}

// The move comes first so that the pointer is already at the point when the button goes down.
void HeadlessScreen::click(POINT p, int button)
{
    move(p);
    press(p, button);
    release(p, button);
}

void HeadlessScreen::drag(POINT from, POINT to, int steps, int button)
{
    move(from);
    press(from, button);
    // Multiplying before dividing keeps the rounding from adding up: from x 10 to 21 in 4 steps
    // gives 12, 15, 18 and 21. The last step lands exactly on the target; with 0 steps there is no
    // move before the release.
    for (int i = 1; i <= steps; ++i)
        move(POINT{from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
    release(to, button);
}

POINT HeadlessScreen::to_screen(HWND window, POINT client) const
{
    ClientToScreen(window, &client);
    return client;
}

void HeadlessScreen::click_client(HWND window, POINT client, int button)
{
    click(to_screen(window, client), button);
}

void HeadlessScreen::key_down(UINT vk)
{
    push(Kind::key_down, POINT{}, 0, vk);
}
void HeadlessScreen::key_up(UINT vk)
{
    push(Kind::key_up, POINT{}, 0, vk);
}

// Held keys go down in the order given and come up in reverse, so Control and Shift around X end
// with X, Shift, Control released.
void HeadlessScreen::key(UINT vk, std::vector<UINT> held)
{
    for (UINT h : held)
        key_down(h);
    key_down(vk);
    key_up(vk);
    for (auto it = held.rbegin(); it != held.rend(); ++it)
        key_up(*it);
}

void HeadlessScreen::type(const std::string& text)
{
    for (char c : text) {
        UINT vk = 0;
        bool shift = false;
        // 'A' becomes Shift down, A down, A up, Shift up. A character the table lacks, such as an
        // accented letter, is queued as a character event with its byte and no key.
        if (key_for(c, vk, shift))
            key(vk, shift ? std::vector<UINT>{VK_SHIFT} : std::vector<UINT>{});
        else
            push(Kind::character, POINT{}, 0, 0, static_cast<unsigned char>(c));
    }
}

void HeadlessScreen::drop(POINT screen, const std::vector<std::string>& paths)
{
    platform::drop_files(screen, paths);
}

bool HeadlessScreen::run_until_idle()
{
    return platform::run_until_idle();
}

// The result of the run is dropped, so a test that must know whether the queue came to rest calls
// run_until_idle itself.
void HeadlessScreen::advance(DWORD ms)
{
    platform::advance_clock(ms);
    run_until_idle();
}

COLORREF HeadlessScreen::client_pixel(HWND window, int x, int y) const
{
    HDC dc = GetDC(window);
    if (dc == nullptr)
        return CLR_INVALID;
    COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(window, dc);
    return c;
}

// Coordinates count from the window's outer top left corner, so frame and caption can be read too,
// unlike in client_pixel.
COLORREF HeadlessScreen::window_pixel(HWND window, int x, int y) const
{
    HDC dc = GetWindowDC(window);
    if (dc == nullptr)
        return CLR_INVALID;
    COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(window, dc);
    return c;
}

COLORREF HeadlessScreen::screen_pixel(int x, int y) const
{
    // The bounds are checked against the copy's own size, before at is called.
    platform::Surface s = platform::screen_copy();
    if (x < 0 || y < 0 || x >= s.width() || y >= s.height())
        return CLR_INVALID;
    return platform::colorref_from_pixel(s.at(x, y));
}

platform::Surface HeadlessScreen::screen() const
{
    return platform::screen_copy();
}

// Right and bottom are exclusive: an area from (0, 0) to (3, 2) gives two rows of three
// characters. A hidden pixel reads as CLR_INVALID and shows as '?' unless the legend lists that
// value.
std::vector<std::string> HeadlessScreen::client_rows(HWND window, RECT area,
                                                     const std::map<COLORREF, char>& legend) const
{
    std::vector<std::string> rows;
    HDC dc = GetDC(window);
    for (int y = area.top; y < area.bottom; ++y) {
        std::string row;
        for (int x = area.left; x < area.right; ++x) {
            auto found = legend.find(GetPixel(dc, x, y));
            row += found == legend.end() ? '?' : found->second;
        }
        rows.push_back(row);
    }
    ReleaseDC(window, dc);
    return rows;
}

}  // namespace test_support
