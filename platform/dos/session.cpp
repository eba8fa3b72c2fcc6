/*
 * Shows the program in two windows, the PC's screen and the board's monitor, and turns their
 * messages into input steps. The program keeps control: its looks at the keyboard or the mouse run
 * the pump installed here, which dispatches waiting messages to the window procedures, and these
 * fill the input queue. In the other direction, refresh copies video memory and board pixels into
 * pictures that the windows paint. The window procedures reach the session through one global
 * pointer, so they serve a single session at a time.
 */
#include "platform/dos/session.h"

#include "platform/board/board.h"
#include "platform/dos/code_page.h"
#include "platform/dos/input.h"
#include "platform/dos/picture.h"
#include "platform/dos/program_end.h"
#include "platform/dos/video.h"
#include "platform/windows/bitmap_font.h"
#include "platform/windows/event_source.h"
#include "platform/windows/input.h"
#include "platform/windows/metrics.h"
#include "platform/windows/screen.h"
#include "platform/windows/window.h"

#include <chrono>
#include <vector>

namespace dos {

namespace {

constexpr int kGap = 8;
// The pump runs at each look, which a polling program makes very often; this limits how often it
// rebuilds the pictures.
constexpr auto kRefreshEvery = std::chrono::milliseconds(15);

const DWORD kMonitorStyle = WS_POPUP | WS_CAPTION | WS_BORDER;

const char* const kScreenClass = "DosScreen";
const char* const kMonitorClass = "BoardMonitor";

// Set for the whole life of a session; null makes the window procedures skip painting.
DosSession* active = nullptr;

// A picture held as a top-down 32-bit DIB.
struct Picture {
    BITMAPINFO info{};
    std::vector<std::uint32_t> bits;

    void take(const platform::Surface& s)
    {
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = s.width();
        // A negative height marks the rows as running from top to bottom, the order in which they
        // are copied below. paint negates it again to get the line count.
        info.bmiHeader.biHeight = -s.height();
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        bits.assign(static_cast<std::size_t>(s.width()) * s.height(), 0);
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x)
                bits[static_cast<std::size_t>(y) * s.width() + x] = s.at(x, y);
    }

    void paint(HWND window) const
    {
        PAINTSTRUCT ps;
        // Done even when there is nothing to draw: BeginPaint validates the window, and without it
        // WM_PAINT would keep coming.
        HDC dc = BeginPaint(window, &ps);
        if (!bits.empty())
            SetDIBitsToDevice(dc, 0, 0, static_cast<int>(info.bmiHeader.biWidth),
                              static_cast<int>(-info.bmiHeader.biHeight), 0, 0, 0,
                              static_cast<UINT>(-info.bmiHeader.biHeight), bits.data(), &info, DIB_RGB_COLORS);
        EndPaint(window, &ps);
    }
};

platform::Surface monitor_picture()
{
    platform::Surface s(board::kSide, board::kSide, 0);
    for (int y = 0; y < board::kSide; ++y)
        for (int x = 0; x < board::kSide; ++x) {
            const board::Rgb c = board::monitor_pixel(x, y);
            s.set(x, y, static_cast<platform::Pixel>(c.red << 16 | c.green << 8 | c.blue));
        }
    return s;
}

// The monitor's window, whose client area is the board's picture.
RECT monitor_frame()
{
    RECT frame{0, 0, board::kSide, board::kSide};
    // Grows the client square by caption and border, so the board's picture is shown whole.
    AdjustWindowRect(&frame, kMonitorStyle, FALSE);
    return frame;
}

std::uint8_t extended_scan(WPARAM key)
{
    // The function keys are consecutive in both numberings: VK_F3 gives 59 + 2 = 61.
    if (key >= VK_F1 && key <= VK_F10)
        return static_cast<std::uint8_t>(59 + (key - VK_F1));
    switch (key) {
    case VK_HOME: return 71;
    case VK_UP: return 72;
    case VK_PRIOR: return 73;
    case VK_LEFT: return 75;
    case VK_RIGHT: return 77;
    case VK_END: return 79;
    case VK_DOWN: return 80;
    case VK_NEXT: return 81;
    case VK_INSERT: return 82;
    case VK_DELETE: return 83;
    // 0 tells the caller that this is not an extended key; ordinary characters arrive through
    // WM_CHAR instead.
    default: return 0;
    }
}

}  // namespace

struct DosSession::State {
    std::unique_ptr<platform::DisplaySession> display;
    HWND screen = nullptr;
    HWND monitor = nullptr;
    Picture screen_picture;
    Picture monitor_image;
    unsigned long painted_changes = 0;
    std::chrono::steady_clock::time_point last_refresh{};

    static LRESULT screen_proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT monitor_proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    // The screenshot is taken while the windows still show; then they go, so that nothing sent to them later
    // (a close asked of the process's first frame) reaches a session that has ended.
    void end()
    {
        // The pump holds a pointer to the session, so it goes first. Without a person, a program
        // that still waits for input ends by InputEnded instead of hanging.
        set_input_pump(nullptr);
        set_person_present(false);
        display.reset();
        DestroyWindow(screen);
        DestroyWindow(monitor);
        screen = monitor = nullptr;
    }
};

LRESULT DosSession::State::screen_proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    State* s = active != nullptr ? active->state_.get() : nullptr;
    // Unpacked for every message, but meaningful only for the mouse ones.
    const auto [x, y] = MAKEPOINT(lParam);
    switch (message) {
    case WM_PAINT:
        if (s != nullptr)
            s->screen_picture.paint(window);
        return 0;
    case WM_KEYDOWN:
    // Windows sends F10, and keys pressed with Alt, as system keys, so both kinds are taken.
    case WM_SYSKEYDOWN:
        if (const std::uint8_t scan = extended_scan(wParam); scan != 0) {
            press_extended_key(scan);
            return 0;
        }
        break;
    case WM_CHAR:
    case WM_SYSCHAR: {
        // The character goes from the ANSI code page through its code point to code page 850: é
        // arrives as 0xE9 and is queued as 0x82.
        const char c = static_cast<char>(
            cp850_from_code_point(platform::code_point_from_ansi(static_cast<unsigned char>(wParam))));
        type_keys(std::string_view(&c, 1));
        return 0;
    }
    case WM_MOUSEMOVE: follow_pointer(x, y); return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        // With the mouse captured, the release reaches this window even if the pointer has left
        // it; otherwise the program would see the button held on.
        SetCapture(window);
        // Queued before the button step, so that the press acts at the point of this message and
        // not at the last reported move.
        follow_pointer(x, y);
        press_button(message == WM_RBUTTONDOWN ? 1 : 0);
        return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
        ReleaseCapture();
        follow_pointer(x, y);
        release_button(message == WM_RBUTTONUP ? 1 : 0);
        return 0;
    // The window is not destroyed here: the program takes its own way out at a later look, and the
    // session then removes the windows.
    case WM_CLOSE: ask_to_end(); return 0;
    default: break;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

LRESULT DosSession::State::monitor_proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    State* s = active != nullptr ? active->state_.get() : nullptr;
    if (message == WM_PAINT && s != nullptr) {
        s->monitor_image.paint(window);
        return 0;
    }
    if (message == WM_CLOSE) {
        ask_to_end();
        return 0;
    }
    // The PC has one keyboard, whichever window the person last clicked.
    if ((message == WM_KEYDOWN || message == WM_SYSKEYDOWN || message == WM_CHAR || message == WM_SYSCHAR) &&
        s != nullptr)
        return screen_proc(s->screen, message, wParam, lParam);
    return DefWindowProc(window, message, wParam, lParam);
}

DosSession::DosSession(const platform::DisplaySettings& settings) : state_(std::make_unique<State>())
{
    // Set before the windows exist, because creating and showing them already calls the window
    // procedures.
    active = this;
    WNDCLASS screen_class{};
    screen_class.lpfnWndProc = &State::screen_proc;
    screen_class.lpszClassName = kScreenClass;
    RegisterClass(&screen_class);
    WNDCLASS monitor_class{};
    monitor_class.lpfnWndProc = &State::monitor_proc;
    monitor_class.lpszClassName = kMonitorClass;
    RegisterClass(&monitor_class);

    // The emulated screen gets its size before the windows are placed on it: the PC at the left
    // edge, the monitor 8 pixels to the right of it.
    const SIZE screen = session_screen_size();
    windows::set_screen_size(screen.cx, screen.cy);
    const RECT frame = monitor_frame();
    state_->monitor = CreateWindow(kMonitorClass, "Moniteur", kMonitorStyle, kScreenWidth + kGap, kGap, frame.Width(),
                                   frame.Height(), nullptr, nullptr, nullptr, nullptr);
    state_->screen = CreateWindow(kScreenClass, "PC", WS_POPUP, 0, 0, kScreenWidth, kScreenHeight, nullptr, nullptr,
                                  nullptr, nullptr);
    ShowWindow(state_->monitor, SW_SHOW);
    ShowWindow(state_->screen, SW_SHOW);
    // The monitor was created and shown as well, so the keyboard is given explicitly to the PC's
    // window.
    SetActiveWindow(state_->screen);
    SetFocus(state_->screen);
    // Fills and composes the windows before the display session starts, so that it begins with a
    // finished screen.
    refresh();
    state_->display = std::make_unique<platform::DisplaySession>(settings);
    // A person is there whenever input can come: through the session's own presenter, or one already showing
    // the process's screen.
    if (platform::input_source_attached()) {
        set_person_present(true);
        set_input_pump([this](bool sleep) {
            // The last changes may have fallen within the 15 ms limit, so they are shown before
            // the wait, which can be long.
            if (sleep) {
                refresh();
                platform::wait_for_event();
            }
            // Dispatches the messages; the steps they queue are available to the look that called
            // the pump.
            platform::run_until_idle();
            if (std::chrono::steady_clock::now() - state_->last_refresh >= kRefreshEvery)
                refresh();
        });
    }
    // std::exit does not destroy local objects, so a session living in a calling function would
    // not be closed by its destructor. This hook does that work when the program exits.
    set_at_exit([this] {
        refresh();
        state_->end();
    });
}

DosSession::~DosSession()
{
    // Removed first, since it captures this session and a later exit would call into a destroyed
    // object.
    set_at_exit(nullptr);
    // Brings the final state into the windows before end takes the screenshot.
    refresh();
    state_->end();
    // Cleared only after the windows are destroyed, because their procedures can still be called
    // during that.
    active = nullptr;
}

SIZE session_screen_size()
{
    // The PC, a gap, the monitor's frame and a closing gap, side by side; the height is the PC's
    // alone.
    return SIZE{kScreenWidth + 2 * kGap + monitor_frame().Width(), kScreenHeight};
}

bool DosSession::on_screen() const
{
    return state_->display != nullptr && state_->display->on_screen();
}

void DosSession::refresh()
{
    State& s = *state_;
    s.last_refresh = std::chrono::steady_clock::now();
    // The PC's picture is rebuilt only when the change counter has moved since the last one, so a
    // change that is not counted does not appear.
    if (video_changes() != s.painted_changes) {
        s.painted_changes = video_changes();
        s.screen_picture.take(screen_picture());
        InvalidateRect(s.screen, nullptr, FALSE);
    }
    Picture next;
    next.take(monitor_picture());
    // The board's picture is made each time and compared pixel by pixel, so the window is
    // repainted only for a real difference. The first comparison is against an empty picture and
    // thus differs.
    if (next.bits != s.monitor_image.bits) {
        s.monitor_image = std::move(next);
        InvalidateRect(s.monitor, nullptr, FALSE);
    }
    // Paints invalid windows at once instead of leaving WM_PAINT for a later dispatch, so the
    // composed screen holds the new pictures.
    UpdateWindow(s.screen);
    UpdateWindow(s.monitor);
    platform::compose_screen();
}

}  // namespace dos
