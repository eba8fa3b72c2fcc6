/*
 * Plays a person at a private X server: XTest events leave the test's thread on a connection of
 * their own, reach the presenter's window and pass through its input queue to the program, which
 * runs on a second thread. Pixels, title and size are read back over the same connection. Each
 * input step ends in settle(), which sends a numbered marker behind the events and waits until the
 * program has taken it and the window shows the result. The constructor sets DISPLAY before run()
 * starts the presenter, and run() must have found the window before the input methods can work.
 * Both threads share State.
 */
#include "real_screen.h"

#include "platform/display/placement.h"
#include "platform/display/sync_marker.h"
#include "platform/windows/event_source.h"
#include "platform/windows/screen.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <future>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

// Last: the X headers define names (Window, None, Bool) that the window system's headers must not see.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>

extern char** environ;

namespace test_support {

namespace {


// An X server of its own: Xvfb says on a pipe which display it took once it accepts clients.
struct XServer {
    pid_t pid = -1;
    std::string display;

    bool start(std::string& error)
    {
        int ready[2];
        if (pipe(ready) != 0) {
            error = "no pipe";
            return false;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The server inherits the write end under the number that -displayfd names; it has no use
        // for the read end.
        posix_spawn_file_actions_addclose(&actions, ready[0]);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        // With -displayfd and no display number the server picks a free one itself, so servers
        // running side by side do not collide. -noreset keeps it from resetting when its last
        // client leaves.
        std::string fd = std::to_string(ready[1]);
        std::vector<std::string> args = {"Xvfb",         "-displayfd", fd,    "-screen", "0",
                                         "1600x1200x24", "-nolisten",  "tcp", "-noreset"};
        std::vector<char*> argv;
        // argv points into the strings of args, so args must stay unchanged until the spawn.
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        int spawned = posix_spawnp(&pid, "Xvfb", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The server must hold the only write end: with ours open, a server that dies early would
        // never give end of file, and the loop below would wait for ever.
        close(ready[1]);
        if (spawned != 0) {
            close(ready[0]);
            // A failed spawn leaves pid unspecified; -1 keeps the destructor from signalling some
            // other process.
            pid = -1;
            error = "Xvfb cannot be started (install the packages of scripts/packages.txt)";
            return false;
        }
        std::string number;
        char c = 0;
        // Ends at the newline or at end of file: "42\n" gives display ":42", and a server that
        // exits without a word leaves the number empty. In that case pid stays set, so the
        // destructor still reaps the process.
        while (read(ready[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(ready[0]);
        if (number.empty()) {
            error = "Xvfb did not start";
            return false;
        }
        display = ":" + number;
        return true;
    }

    ~XServer()
    {
        // kill() takes 0 and negative numbers for groups of processes, so they must not reach it.
        if (pid <= 0)
            return;
        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
    }
};

}  // namespace

// What both threads work on. Members are destroyed from last to first, so the server outlives the
// presenter, and the thread must be joined before this goes: destroying a joinable std::thread
// ends the process.
struct RealScreen::State {
    int scale = 2;
    XServer server;
    std::string previous_display;
    bool had_display = false;
    Display* x = nullptr;
    ::Window window = 0;
    POINT window_origin{};  // on the X screen
    platform::Presenter presenter;
    std::thread program;
    // The number of the last marker sent, counted on from the process-wide total.
    unsigned long markers_sent = 0;
    std::map<KeySym, KeyCode> placed_keys;  // keysyms given a key of their own
    // The program's end: its loop returned (ended), then the thread stays an idle program that still takes
    // markers until the test lets it go (finishing).
    std::mutex end_lock;
    std::condition_variable end_changed;
    bool ended = false;
    // Atomic because the idle loop in run() reads it without end_lock.
    std::atomic<bool> finishing{false};

    // close() needs this twice: the first request ends the program's own loop, the second gives
    // the idle loop in run() an event, so that it comes round to look at finishing.
    void wake_program()
    {
        platform::InputEvent close_request;
        close_request.kind = platform::InputEvent::Kind::close_request;
        platform::push_input(close_request);
    }

    ~State()
    {
        // Runs before the members are destroyed, so the connection closes while the server is
        // still alive.
        if (x != nullptr)
            XCloseDisplay(x);
    }

    // The presenter's window: the one window with a name on this server of its own.
    ::Window find_window() const
    {
        ::Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        ::Window found = 0;
        // Only direct children of the root are looked at. That is enough here, as no window
        // manager runs on this server to put a frame around the window.
        if (!XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &count))
            return 0;
        for (unsigned i = 0; i < count && found == 0; ++i) {
            char* name = nullptr;
            if (XFetchName(x, children[i], &name) && name != nullptr) {
                found = children[i];
                XFree(name);
            }
        }
        if (children != nullptr)
            XFree(children);
        return found;
    }

    // Empty when the window has no _NET_WM_NAME; the older WM_NAME is not tried.
    std::string title() const
    {
        std::string text;
        XTextProperty property{};
        if (XGetTextProperty(x, window, &property, XInternAtom(x, "_NET_WM_NAME", False)) && property.value != nullptr) {
            text.assign(reinterpret_cast<const char*>(property.value), property.nitems);
            XFree(property.value);
        }
        return text;
    }

    SIZE window_size() const
    {
        XWindowAttributes a{};
        XGetWindowAttributes(x, window, &a);
        return SIZE{a.width, a.height};
    }

    // Worked out afresh at each call, since the window's size and the composed screen may both
    // change between steps.
    platform::Placement placement() const
    {
        platform::Surface s = platform::screen_as_composed();
        return platform::place_screen(window_size(), SIZE{s.width(), s.height()});
    }

    // The X screen point in the middle of a screen pixel.
    POINT at(POINT screen) const
    {
        platform::Placement p = placement();
        // The screen pixel is taken as a 1 x 1 rectangle and scaled. One that covers 20 to 22
        // across and 10 to 12 down has its middle at (21, 11), to which the window's origin is
        // added, as XTest wants points of the X screen.
        RECT r = p.to_window(RECT{screen.x, screen.y, screen.x + 1, screen.y + 1});
        return POINT{window_origin.x + (r.left + r.right) / 2, window_origin.y + (r.top + r.bottom) / 2};
    }

    // The key of a keysym; one the keyboard map lacks is put on a key that has none.
    KeyCode code(const std::string& name)
    {
        KeySym sym = XStringToKeysym(name.c_str());
        // 0 is no valid keycode; key() turns it into a test failure.
        if (sym == NoSymbol)
            return 0;
        // Looked up first, so that a keysym placed earlier is not given a second key.
        if (auto placed = placed_keys.find(sym); placed != placed_keys.end())
            return placed->second;
        if (KeyCode found = XKeysymToKeycode(x, sym); found != 0)
            return found;
        return place(sym);
    }

    KeyCode place(KeySym sym)
    {
        int first = 0, last = 0, per_key = 0;
        XDisplayKeycodes(x, &first, &last);
        KeySym* map = XGetKeyboardMapping(x, static_cast<KeyCode>(first), last - first + 1, &per_key);
        KeyCode spare = 0;
        for (int code = last; code >= first && spare == 0; --code) {
            // The map is one flat array with per_key keysyms for each key: with first 8 and
            // per_key 7, key 10 starts at index 14. A key is spare only if all its entries are
            // empty.
            const KeySym* syms = map + static_cast<std::ptrdiff_t>(code - first) * per_key;
            if (std::all_of(syms, syms + per_key, [](KeySym s) { return s == NoSymbol; }))
                spare = static_cast<KeyCode>(code);
        }
        XFree(map);
        if (spare == 0)
            return 0;
        // Lower case goes on the plain level and upper case on the shifted one: "eacute" puts
        // eacute and Eacute on one key. A keysym without case fills both levels alike. The key is
        // noted under both keysyms, so asking for the capital finds it too, but the caller must
        // hold Shift to type it.
        KeySym cases[2] = {NoSymbol, NoSymbol};
        XConvertCase(sym, &cases[0], &cases[1]);
        XChangeKeyboardMapping(x, spare, 2, cases, 1);
        // The server must have taken the new map before a key event uses it.
        XSync(x, False);
        placed_keys[cases[0]] = spare;
        placed_keys[cases[1]] = spare;
        return spare;
    }

    void send_marker(unsigned long number)
    {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = window;
        e.xclient.message_type = XA_INTEGER;
        e.xclient.format = 32;
        e.xclient.data.l[0] = platform::sync_marker_magic;
        e.xclient.data.l[1] = static_cast<long>(number);
        // With an empty event mask the server delivers to the client that created the window,
        // which is the presenter. The marker travels on the connection that carries the XTest
        // events, so the server handles it after them. The flush is needed because nothing here
        // waits for a reply that would push the request out.
        XSendEvent(x, window, False, NoEventMask, &e);
        XFlush(x);
    }
};

RealScreen::RealScreen(int scale) : state_(std::make_unique<State>())
{
    state_->scale = scale;
    if (const char* d = std::getenv("DISPLAY")) {
        // Copied before setenv() below, which may invalidate the pointer that getenv() gave.
        state_->had_display = true;
        state_->previous_display = d;
    }
    // The window system counts the markers it took over the whole process: an earlier screen's must not
    // pass for this one's.
    state_->markers_sent = platform::input_markers_taken();
    std::string error;
    if (!state_->server.start(error)) {
        ADD_FAILURE() << error;
        // x stays null, so run() returns false and settle() does nothing.
        return;
    }
    setenv("DISPLAY", state_->server.display.c_str(), 1);
    // A driver named there, such as "dummy", would keep SDL from opening its window on this
    // server.
    unsetenv("SDL_VIDEODRIVER");
    state_->x = XOpenDisplay(state_->server.display.c_str());
    int event = 0, error_base = 0, major = 0, minor = 0;
    if (state_->x == nullptr || !XTestQueryExtension(state_->x, &event, &error_base, &major, &minor))
        ADD_FAILURE() << "no X server with the test extension at " << state_->server.display;
}

RealScreen::~RealScreen()
{
    // Not joinable when run() was never called, when its presenter failed to start, or after
    // close().
    if (state_->program.joinable()) {
        // A test that stopped half-way: boxes and menus are escaped, then the program is asked to close.
        for (int round = 0; round < 3; ++round) {
            for (auto kind : {platform::InputEvent::Kind::key_down, platform::InputEvent::Kind::key_up}) {
                platform::InputEvent escape;
                escape.kind = kind;
                escape.key = VK_ESCAPE;
                platform::push_input(escape);
            }
        }
        close();
    }
    if (state_->had_display)
        setenv("DISPLAY", state_->previous_display.c_str(), 1);
    else
        unsetenv("DISPLAY");
}

bool RealScreen::run(std::function<void()> program)
{
    if (state_->x == nullptr)
        return false;
    std::promise<std::string> started;
    std::future<std::string> result = started.get_future();
    state_->program = std::thread([this, &started, program = std::move(program)] {
        std::string error;
        // The presenter is started and stopped on the program's thread, not on the test's.
        if (!state_->presenter.start(state_->scale, error)) {
            // An empty string means success to the waiting run(), so a failure without a text gets
            // one.
            started.set_value(error.empty() ? "no window" : error);
            return;
        }
        started.set_value(std::string());
        program();
        {
            std::lock_guard<std::mutex> guard(state_->end_lock);
            state_->ended = true;
        }
        state_->end_changed.notify_all();
        // Keeps taking events after the program's end, so that settle() still gets its markers
        // back and the last screen can be examined.
        while (!state_->finishing)
            if (!platform::pump_one())
                platform::wait_for_event();
        state_->presenter.stop();
    });
    std::string error = result.get();
    if (!error.empty()) {
        // The thread has returned without setting ended; joined here, it is skipped by the
        // destructor, whose close() would wait for ended for ever.
        state_->program.join();
        ADD_FAILURE() << "the presenter could not show a window: " << error;
        return false;
    }
    state_->window = state_->find_window();
    if (state_->window == 0) {
        ADD_FAILURE() << "no window with a name on the X server";
        return false;
    }
    ::Window child = 0;
    // Taken once, so at() relies on the window staying where it is on the X screen.
    XTranslateCoordinates(state_->x, state_->window, DefaultRootWindow(state_->x), 0, 0, &state_->window_origin.x,
                          &state_->window_origin.y, &child);
    // No window manager hands out the focus, and without it XTest keys would not reach the window.
    XSetInputFocus(state_->x, state_->window, RevertToParent, CurrentTime);
    settle();
    return true;
}

void RealScreen::close()
{
    // A second call, or one without a running program, does nothing.
    if (!state_->program.joinable())
        return;
    state_->wake_program();
    {
        std::unique_lock<std::mutex> guard(state_->end_lock);
        // The condition is checked before waiting, so a program that ended earlier does not block
        // this.
        state_->end_changed.wait(guard, [this] { return state_->ended; });
    }
    // Must be set before the second wake: otherwise the idle loop could take that event, still
    // find finishing false and wait again with nothing left to wake it.
    state_->finishing = true;
    state_->wake_program();
    state_->program.join();
}

bool RealScreen::program_ended() const
{
    std::lock_guard<std::mutex> guard(state_->end_lock);
    return state_->ended;
}

void RealScreen::move(POINT screen)
{
    POINT p = state_->at(screen);
    XTestFakeMotionEvent(state_->x, DefaultScreen(state_->x), p.x, p.y, CurrentTime);
    settle();
}

// The three events go out together and are settled once, so the program does not come to rest
// between press and release.
void RealScreen::click(POINT screen, int button)
{
    POINT p = state_->at(screen);
    XTestFakeMotionEvent(state_->x, DefaultScreen(state_->x), p.x, p.y, CurrentTime);
    XTestFakeButtonEvent(state_->x, static_cast<unsigned>(button), True, CurrentTime);
    XTestFakeButtonEvent(state_->x, static_cast<unsigned>(button), False, CurrentTime);
    settle();
}

void RealScreen::press(POINT screen, int button)
{
    POINT p = state_->at(screen);
    XTestFakeMotionEvent(state_->x, DefaultScreen(state_->x), p.x, p.y, CurrentTime);
    XTestFakeButtonEvent(state_->x, static_cast<unsigned>(button), True, CurrentTime);
    settle();
}

// Acts wherever the pointer is now; move() before it makes a drag.
void RealScreen::release(int button)
{
    XTestFakeButtonEvent(state_->x, static_cast<unsigned>(button), False, CurrentTime);
    settle();
}

void RealScreen::focusing_click(POINT screen)
{
    XSetInputFocus(state_->x, None, RevertToNone, CurrentTime);
    // The program handles the loss of focus first, and the point is worked out from the screen
    // that leaves. Nothing settles between the new focus and the press.
    settle();
    POINT p = state_->at(screen);
    XSetInputFocus(state_->x, state_->window, RevertToParent, CurrentTime);
    XTestFakeMotionEvent(state_->x, DefaultScreen(state_->x), p.x, p.y, CurrentTime);
    XTestFakeButtonEvent(state_->x, 1, True, CurrentTime);
    XTestFakeButtonEvent(state_->x, 1, False, CurrentTime);
    settle();
}

void RealScreen::key(const std::string& name, const std::vector<std::string>& held)
{
    KeyCode code = state_->code(name);
    // Leaves only this function; the calling test goes on.
    ASSERT_NE(code, 0) << "no key " << name;
    for (const std::string& h : held)
        XTestFakeKeyEvent(state_->x, state_->code(h), True, CurrentTime);
    XTestFakeKeyEvent(state_->x, code, True, CurrentTime);
    XTestFakeKeyEvent(state_->x, code, False, CurrentTime);
    // Released in the reverse order, as nested keys are.
    for (auto it = held.rbegin(); it != held.rend(); ++it)
        XTestFakeKeyEvent(state_->x, state_->code(*it), False, CurrentTime);
    settle();
}

void RealScreen::type(const std::string& text)
{
    // Each character with the key to press and whether Shift is held, as on a US keyboard: ':' is
    // the semicolon key shifted.
    static const std::map<char, std::pair<const char*, bool>> named = {
        {'.', {"period", false}}, {' ', {"space", false}}, {'/', {"slash", false}},
        {'-', {"minus", false}},  {'_', {"minus", true}},  {':', {"semicolon", true}}, {'*', {"asterisk", true}}};
    for (char c : text) {
        std::vector<std::string> held;
        std::string name;
        // The casts matter: a negative char is undefined for these functions. 'A' becomes key "a"
        // with Shift_L held.
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name = std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
            if (std::isupper(static_cast<unsigned char>(c)))
                held.push_back("Shift_L");
        } else if (auto found = named.find(c); found != named.end()) {
            name = found->second.first;
            if (found->second.second)
                held.push_back("Shift_L");
        } else {
            ADD_FAILURE() << "no key types " << c;
            continue;
        }
        key(name, held);
    }
}

std::vector<RealScreen::PrintableKey> RealScreen::printable_keys() const
{
    int first = 0, last = 0;
    XDisplayKeycodes(state_->x, &first, &last);
    std::vector<PrintableKey> keys;
    std::map<KeySym, bool> seen;
    for (int code = first; code <= last; ++code)
        for (int level = 0; level < 2; ++level) {
            const KeySym sym = XkbKeycodeToKeysym(state_->x, static_cast<KeyCode>(code), 0, level);
            // Latin-1 keysyms are their characters' code points; the keypad's are not printable keysyms.
            const bool printable = (sym >= 0x20 && sym <= 0x7E) || (sym >= 0xA0 && sym <= 0xFF);
            // A character found on several keys is listed once.
            if (!printable || seen.count(sym) != 0)
                continue;
            seen[sym] = true;
            // key() presses the key the map gives first for the keysym, shifted where it is not unshifted there.
            const KeyCode pressed = XKeysymToKeycode(state_->x, sym);
            // The pressed key may differ from the one the loop stands at, so Shift is judged on
            // the pressed one. For 'A' it is the key whose plain level gives 'a', which differs,
            // so Shift is held.
            const bool shift = XkbKeycodeToKeysym(state_->x, pressed, 0, 0) != sym;
            keys.push_back(PrintableKey{XKeysymToString(sym), shift, static_cast<std::uint32_t>(sym)});
        }
    return keys;
}

void RealScreen::advance(DWORD ms)
{
    platform::advance_clock(ms);
    settle();
}

void RealScreen::settle()
{
    if (state_->x == nullptr || state_->window == 0)
        return;
    // Counted up first, so the number is above every marker already taken and an old one cannot
    // satisfy the wait.
    unsigned long marker = ++state_->markers_sent;
    state_->send_marker(marker);
    platform::wait_until_program_waits(marker);
    // The serial is read only once the program waits; read earlier, it could belong to a screen
    // that the program was still about to change.
    state_->presenter.wait_until_shown(platform::screen_serial());
}

std::string RealScreen::window_unlike_screen() const
{
    platform::Surface screen = platform::screen_as_composed();
    SIZE size = state_->window_size();
    platform::Placement p = platform::place_screen(size, SIZE{screen.width(), screen.height()});
    XImage* image = XGetImage(state_->x, state_->window, 0, 0, static_cast<unsigned>(size.cx),
                              static_cast<unsigned>(size.cy), AllPlanes, ZPixmap);
    if (image == nullptr)
        return "the window's pixels cannot be read";
    RECT picture = p.to_window(screen.bounds());
    long differing = 0;
    std::ostringstream first;
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x) {
            // Keeps the 24 bits of colour and drops whatever the server leaves in the padding
            // byte.
            unsigned long shown = XGetPixel(image, x, y) & 0xFFFFFF;
            POINT s = p.to_screen(POINT{x, y});
            // Outside the picture the window must be black. The test comes first because the point
            // there may lie off the screen and must not be read.
            unsigned long wanted = picture.Contains(POINT{x, y}) ? screen.at(s.x, s.y) : 0;
            if (shown == wanted)
                continue;
            // Only the first difference is described, the rest are counted. Coordinates are
            // written before std::hex, which stays in force and puts just the two colours in
            // hexadecimal.
            if (differing++ == 0)
                first << " first at window pixel (" << x << ", " << y << "), screen pixel (" << s.x << ", " << s.y
                      << "): " << std::hex << shown << " for " << wanted;
        }
    XDestroyImage(image);
    if (differing == 0)
        return std::string();
    return std::to_string(differing) + " window pixels differ from the screen;" + first.str();
}

const platform::Presenter& RealScreen::presenter() const
{
    return state_->presenter;
}

int RealScreen::scale() const
{
    // Asks the presenter, since the scale kept in State may be 0, the request for the default.
    return state_->presenter.scale();
}

std::string RealScreen::window_title() const
{
    return state_->title();
}

SIZE RealScreen::window_size() const
{
    return state_->window_size();
}

}  // namespace test_support
