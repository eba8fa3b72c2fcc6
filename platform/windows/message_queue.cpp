// The message queue: posted messages (first in, first out), converted
// input, then WM_PAINT and WM_TIMER only when nothing else is queued;
// timers are coalesced (at most one pending per timer). Sent messages are
// direct, re-entrant calls.

#include "platform/windows/event_source.h"

#include "platform/runtime/clock.h"
#include "platform/windows/paint_queue.h"
#include "platform/windows/queue_internal.h"
#include "platform/windows/screen.h"
#include "platform/windows/window_system.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <utility>

namespace platform {

namespace {

// One running timer. due is a tick count that may wrap round, so it is compared by signed
// difference. interval is kept as rounded_interval gave it, and proc travels in lParam of WM_TIMER
// for DispatchMessage to call.
struct Timer {
    HWND window = nullptr;
    UINT id = 0;
    UINT interval = 0;
    DWORD due = 0;
    TIMERPROC proc = nullptr;
};

// Posted messages and converted input sit in separate lists so that peek can search the posted
// ones first. A quit request is a flag with its code, not a list entry, which lets it come out
// after the posted messages that match.
struct Queue {
    std::deque<MSG> posted;
    std::deque<MSG> input;
    bool quit = false;
    int quit_code = 0;
    std::vector<Timer> timers;
    UINT next_timer_id = 1;
    // The message last taken with PM_REMOVE, read by GetMessageTime and GetMessagePos. A peek that
    // leaves the message queued does not change it.
    MSG last{};
    // A depth and not a flag, because a window procedure may itself send messages.
    int sending = 0;
    bool exit_when_idle = false;
    bool input_source = false;
    std::function<bool(MSG&)> pretranslate;
    std::function<bool()> idle_action;
};

Queue& queue()
{
    static Queue q;
    return q;
}

UINT& timer_granularity()
{
    static UINT ms = 55;
    return ms;
}

// Guards the wake counter and the Settling fields. The Queue itself is not covered by it.
std::mutex& wake_lock()
{
    static std::mutex m;
    return m;
}

std::condition_variable& wake()
{
    static std::condition_variable cv;
    return cv;
}

// Grows at every wake-up (input, the clock moved), so a waiter never misses one.
unsigned long& wake_counter()
{
    static unsigned long n = 0;
    return n;
}

unsigned long wake_count()
{
    return wake_counter();
}

// What a driver waiting for the program to settle watches, under the wake lock.
struct Settling {
    unsigned long markers_taken = 0;
    bool waiting = false;
    std::condition_variable changed;
};

Settling& settling()
{
    static Settling s;
    return s;
}

// A null window accepts messages for any window; otherwise messages for the window's children pass
// too. The range 0, 0 means no filter on the number.
bool matches(const MSG& m, HWND window, UINT first, UINT last)
{
    if (window != nullptr && m.hwnd != window && !IsChild(window, m.hwnd))
        return false;
    return (first == 0 && last == 0) || (m.message >= first && m.message <= last);
}

bool in_range(UINT message, UINT first, UINT last)
{
    return (first == 0 && last == 0) || (message >= first && message <= last);
}

MSG stamped(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    MSG m{window, message, wParam, lParam, clock_now(), window_system().cursor_pos};
    return m;
}

// Takes the earliest match and leaves the messages it passes over in their order. *out is
// untouched when nothing matches.
bool take_from(std::deque<MSG>& list, MSG* out, HWND window, UINT first, UINT last, bool remove)
{
    auto found = std::find_if(list.begin(), list.end(), [&](const MSG& m) { return matches(m, window, first, last); });
    if (found == list.end())
        return false;
    *out = *found;
    if (remove)
        list.erase(found);
    return true;
}

// No WM_TIMER is stored anywhere: the message is made here when somebody asks and a timer has run
// out. The first due timer in list order wins, not the one longest overdue.
bool due_timer(MSG* out, HWND window, bool remove)
{
    DWORD now = clock_now();
    for (Timer& t : queue().timers) {
        if (window != nullptr && t.window != window && !IsChild(window, t.window))
            continue;
        // The signed difference survives the wrap of the tick count: with due at 0xFFFFFFF0 and
        // now at 5 it is 21, so the timer counts as 21 ms late.
        if (static_cast<std::int32_t>(now - t.due) < 0)
            continue;
        *out = stamped(t.window, WM_TIMER, static_cast<WPARAM>(t.id), reinterpret_cast<LPARAM>(t.proc));
        // Counted from now and not from the old due time, so missed periods are dropped. With an
        // interval of 100, due at 1000 and taken at 1350, one message comes out and the next is
        // due at 1450.
        if (remove)
            t.due = now + t.interval;
        return true;
    }
    return false;
}

bool peek(MSG* out, HWND window, UINT first, UINT last, bool remove)
{
    Queue& q = queue();
    if (take_from(q.posted, out, window, first, last, remove))
        return true;
    // The window filter does not hold WM_QUIT back, only the message range does. Taking it clears
    // the flag, so a nested loop that takes it has to call PostQuitMessage again for the loop
    // outside.
    if (q.quit && in_range(WM_QUIT, first, last)) {
        *out = stamped(nullptr, WM_QUIT, static_cast<WPARAM>(q.quit_code), 0);
        if (remove)
            q.quit = false;
        return true;
    }
    // A converted event may give messages that the filter refuses, so conversion goes on until one
    // matches or no input is left. Refused messages stay in q.input for a later call.
    do {
        if (take_from(q.input, out, window, first, last, remove))
            return true;
    } while (convert_next_input(q.input));
    // The remove flag plays no part here, since WM_PAINT is made from what next_window_to_paint
    // reports and not taken from a list.
    if (in_range(WM_PAINT, first, last))
        if (HWND target = next_window_to_paint(window)) {
            *out = stamped(target, WM_PAINT, 0, 0);
            return true;
        }
    return in_range(WM_TIMER, first, last) && due_timer(out, window, remove);
}

// Rounds up to whole granularity steps, at least one: with 55, a request for 100 gives 110 and 0
// gives 55. On a virtual clock the interval stays exact, with a minimum of 1.
UINT rounded_interval(UINT ms)
{
    UINT granularity = timer_granularity();
    if (clock_is_virtual() || granularity <= 1)
        return std::max<UINT>(ms, 1);
    return std::max<UINT>(((ms + granularity - 1) / granularity) * granularity, granularity);
}

}  // namespace

// Puts the message ahead of those already posted; TranslateMessage needs this so that a character
// directly follows its key press.
void post_first(const MSG& msg)
{
    queue().posted.push_front(msg);
}

// Without this, due_timer would go on making WM_TIMER for a window that is gone.
void kill_window_timers(HWND window)
{
    auto& timers = queue().timers;
    timers.erase(std::remove_if(timers.begin(), timers.end(), [&](const Timer& t) { return t.window == window; }),
                 timers.end());
}

void push_input(const InputEvent& event);  // input_events.cpp
void notify_input_waiter();

void use_virtual_clock(DWORD start_ms)
{
    runtime::use_virtual_clock(start_ms);
}

void use_real_clock()
{
    runtime::use_real_clock();
}

bool clock_is_virtual()
{
    return runtime::clock_is_virtual();
}

// The clock moves before the wake-up, so the woken waiter sees the new time when it looks for due
// timers.
void advance_clock(DWORD ms)
{
    runtime::advance_clock(ms);
    notify_input_waiter();
}

// 0 is raised to 1, which turns the rounding off.
void set_timer_granularity(UINT ms)
{
    timer_granularity() = std::max<UINT>(ms, 1);
}

DWORD clock_now()
{
    return runtime::clock_milliseconds();
}

void set_input_source(bool attached)
{
    queue().input_source = attached;
}
bool input_source_attached()
{
    return queue().input_source;
}
void set_exit_when_idle(bool on)
{
    queue().exit_when_idle = on;
}
// Hands back the hook that was set, so the caller can put it back later. A hook that returns true
// has used up the message, which is then neither translated nor dispatched.
std::function<bool(MSG&)> set_pretranslate(std::function<bool(MSG&)> pretranslate)
{
    return std::exchange(queue().pretranslate, std::move(pretranslate));
}

void set_idle_action(std::function<bool()> action)
{
    queue().idle_action = std::move(action);
}

// The counter grows under the lock that wait_for holds while it tests its condition; otherwise a
// wake-up could fall between that test and the sleep and be lost.
void notify_input_waiter()
{
    std::lock_guard<std::mutex> guard(wake_lock());
    ++wake_counter();
    wake().notify_all();
}

// True means the action did some work, and callers then look at the queue again before they wait.
bool run_idle_action()
{
    Queue& q = queue();
    return q.idle_action && q.idle_action();
}

namespace {

// timers_count: a timer due later is something to wait for (a message loop), or not (an answer only
// input can give).
bool wait_for(bool timers_count)
{
    // True tells the caller to look at the queue again, not that a message is there; false means
    // that nothing can come and waiting would be pointless.
    Queue& q = queue();
    if (run_idle_action())
        return true;
    // Whatever was drawn shows before the program waits.
    compose_screen();
    if (input_pending())
        return true;
    bool virtual_clock = clock_is_virtual();
    // Without an input source only a timer on the real clock can end the wait, and only if the
    // caller counts timers.
    if (!q.input_source && (!timers_count || virtual_clock || q.timers.empty()))
        return false;
    // The count is read under the lock, and ready tests input_pending again, so input that arrived
    // since the check above still ends the wait at once.
    std::unique_lock<std::mutex> guard(wake_lock());
    unsigned long woken = wake_count();
    auto ready = [woken] { return input_pending() || wake_count() != woken; };
    // The lock is let go only inside the wait itself. If ready already holds, waiting goes back to
    // false before a watcher can see it.
    settling().waiting = true;
    settling().changed.notify_all();
    if (q.timers.empty() || virtual_clock) {
        wake().wait(guard, ready);
    } else {
        // Sleeps until the nearest due time: timers due in 30 and 110 ms give 30. An overdue timer
        // makes the value zero or negative, and the wait is skipped.
        DWORD now = clock_now();
        std::int32_t wait = INT32_MAX;
        for (const Timer& t : q.timers)
            wait = std::min(wait, static_cast<std::int32_t>(t.due - now));
        if (wait > 0)
            wake().wait_for(guard, std::chrono::milliseconds(wait), ready);
    }
    settling().waiting = false;
    return true;
}

}  // namespace

bool wait_for_event()
{
    return wait_for(true);
}

bool wait_for_input()
{
    return wait_for(false);
}

// The maximum keeps the mark from going back when a lower marker is taken later.
void take_input_marker(unsigned long marker)
{
    std::lock_guard<std::mutex> guard(wake_lock());
    settling().markers_taken = std::max(settling().markers_taken, marker);
}

unsigned long input_markers_taken()
{
    std::lock_guard<std::mutex> guard(wake_lock());
    return settling().markers_taken;
}

// For a thread other than the one that runs the message loop, as that one has to reach wait_for to
// set waiting. take_input_marker does not notify; the condition is tested again when the program
// next starts to wait.
void wait_until_program_waits(unsigned long marker)
{
    std::unique_lock<std::mutex> guard(wake_lock());
    settling().changed.wait(
        guard, [marker] { return settling().markers_taken >= marker && settling().waiting && !input_pending(); });
}

// False means either an empty queue or WM_QUIT. The quit request is put back because PeekMessage
// cleared it and an outer loop still has to see it.
bool pump_one()
{
    MSG msg;
    if (!PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
        return false;
    if (msg.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(msg.wParam));
        return false;
    }
    if (queue().pretranslate && queue().pretranslate(msg))
        return true;
    TranslateMessage(&msg);
    DispatchMessage(&msg);
    return true;
}

// True when neither a message nor idle work was left, false when the limit ran out first. A pass
// that only did idle work also counts towards the limit.
bool run_until_idle(int limit)
{
    for (int i = 0; i < limit; ++i)
        if (!pump_one() && !run_idle_action()) {
            compose_screen();
            return true;
        }
    compose_screen();
    return false;
}

// The result is the code given to PostQuitMessage, or 0 when GetMessage made up the WM_QUIT
// because nothing more could come.
int run_message_loop()
{
    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0)) {
        if (queue().pretranslate && queue().pretranslate(msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return static_cast<int>(msg.wParam);
}

// The input source, the last message and the timer granularity keep their values.
void reset_queue()
{
    Queue& q = queue();
    q.posted.clear();
    q.input.clear();
    q.quit = false;
    q.quit_code = 0;
    q.timers.clear();
    q.next_timer_id = 1;
    q.sending = 0;
    q.exit_when_idle = false;
    q.pretranslate = nullptr;
    q.idle_action = nullptr;
    std::lock_guard<std::mutex> guard(wake_lock());
    settling().markers_taken = 0;
}

}  // namespace platform

using platform::queue;

// Calls the window procedure at once, past the queue; the depth is what InSendMessage reports.
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    ++queue().sending;
    LRESULT result = platform::send(window, message, wParam, lParam);
    --queue().sending;
    return result;
}

BOOL InSendMessage()
{
    return queue().sending > 0;
}

// A null window is allowed: such a message comes out of GetMessage, but DispatchMessage has no
// procedure to give it to. Time and cursor position are those of the posting.
BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (window != nullptr && !IsWindow(window))
        return FALSE;
    queue().posted.push_back(platform::stamped(window, message, wParam, lParam));
    return TRUE;
}

// Messages already posted still come out first. A second call before WM_QUIT is taken replaces the
// exit code.
void PostQuitMessage(int exit_code)
{
    queue().quit = true;
    queue().quit_code = exit_code;
}

BOOL PeekMessage(MSG* msg, HWND window, UINT first, UINT last, UINT remove)
{
    if (!platform::peek(msg, window, first, last, (remove & PM_REMOVE) != 0))
        return FALSE;
    if (remove & PM_REMOVE)
        queue().last = *msg;
    return TRUE;
}

// Tries the queue, then idle work, and waits only when both have nothing. The screen is composed
// first so that finished drawing shows during the wait.
BOOL GetMessage(MSG* msg, HWND window, UINT first, UINT last)
{
    for (;;) {
        if (PeekMessage(msg, window, first, last, PM_REMOVE))
            return msg->message != WM_QUIT;
        if (platform::run_idle_action())
            continue;
        platform::compose_screen();
        // When nothing can come any more, a made-up WM_QUIT with code 0 ends the caller's loop
        // instead of blocking it for ever.
        if (queue().exit_when_idle || !platform::wait_for_event()) {
            *msg = platform::stamped(nullptr, WM_QUIT, 0, 0);
            return FALSE;
        }
    }
}

// The message stays queued for the caller to fetch. FALSE means that none can come.
BOOL WaitMessage()
{
    MSG msg;
    while (!PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE))
        if (!platform::wait_for_event())
            return FALSE;
    return TRUE;
}

DWORD GetMessageTime()
{
    return queue().last.time;
}

DWORD GetMessagePos()
{
    POINT p = queue().last.pt;
    return MAKELONG(static_cast<WORD>(p.x), static_cast<WORD>(p.y));
}

// The character goes out as a separate message, a copy of the key message with number and wParam
// changed, so it keeps the window, lParam, time and position. Keys without a character add
// nothing.
BOOL TranslateMessage(const MSG* msg)
{
    if (msg == nullptr || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN))
        return FALSE;
    unsigned char c = platform::character_for_key(msg->wParam);
    if (c == 0)
        return FALSE;
    MSG ch = *msg;
    ch.message = msg->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
    ch.wParam = c;
    platform::post_first(ch);
    return TRUE;
}

LRESULT DispatchMessage(const MSG* msg)
{
    if (msg == nullptr)
        return 0;
    // This test comes before the one for a null window, because a timer set without a window has
    // only its procedure to call.
    if (msg->message == WM_TIMER && msg->lParam != 0) {
        auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
        proc(msg->hwnd, WM_TIMER, msg->wParam, msg->time);
        return 0;
    }
    if (msg->hwnd == nullptr)
        return 0;
    LRESULT result = platform::send(msg->hwnd, msg->message, msg->wParam, msg->lParam);
    // The paint is finished after the window procedure has returned, not before it draws.
    if (msg->message == WM_PAINT)
        platform::finish_paint(msg->hwnd);
    return result;
}

// A timer without a window ignores the id passed in and gets a fresh number, which is the result.
// For a window the result is just 1, and setting the same id again replaces the timer and restarts
// its period. 0 means the window does not exist.
UINT SetTimer(HWND window, UINT id, UINT elapse_ms, TIMERPROC proc)
{
    if (window != nullptr && !IsWindow(window))
        return 0;
    auto& q = queue();
    if (window == nullptr)
        id = q.next_timer_id++;
    UINT interval = platform::rounded_interval(elapse_ms);
    DWORD due = platform::clock_now() + interval;
    for (auto& t : q.timers)
        if (t.window == window && t.id == id) {
            t = platform::Timer{window, id, interval, due, proc};
            return window == nullptr ? id : 1;
        }
    q.timers.push_back(platform::Timer{window, id, interval, due, proc});
    return window == nullptr ? id : 1;
}

// Window and id must both match, so a timer set without a window is ended with a null window and
// the number SetTimer returned.
BOOL KillTimer(HWND window, UINT id)
{
    auto& timers = queue().timers;
    auto found = std::find_if(timers.begin(), timers.end(),
                              [&](const platform::Timer& t) { return t.window == window && t.id == id; });
    if (found == timers.end())
        return FALSE;
    timers.erase(found);
    // A WM_TIMER already taken from the queue is not recalled; none is pending since timers are made on demand.
    return TRUE;
}

DWORD GetTickCount()
{
    return platform::clock_now();
}
DWORD GetCurrentTime()
{
    return platform::clock_now();
}
