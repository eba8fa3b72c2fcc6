// The desktop and the screen composition.

#include "platform/windows/frame_metrics.h"
#include "platform/windows/paint_queue.h"
#include "platform/windows/screen.h"
#include "platform/windows/system_colors.h"
#include "platform/windows/window_system.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <utility>

namespace platform {

namespace {

// The program's single screen. The lock guards the writes to screen, changed and title that other
// threads may read; serial is atomic and is read without it.
struct Desktop {
    Surface background{screen_width(), screen_height(), pixel_from_colorref(GetSysColor(COLOR_BACKGROUND))};
    Surface screen{screen_width(), screen_height(), 0};
    Surface scratch{screen_width(), screen_height(), 0};  // the next picture of the damaged area, program thread only
    RECT damage{0, 0, screen_width(), screen_height()};   // composing damage, program thread only
    RECT changed{0, 0, screen_width(), screen_height()};  // composed but not yet read, under the lock
    std::atomic<unsigned long> serial{1};
    std::mutex lock;
    bool compose_while_drawing = false;
    std::chrono::steady_clock::time_point last_compose;
    std::function<void()> listener;
    std::string title;  // under the lock
};

Desktop& desktop()
{
    static Desktop d;
    // The screen size is a setting that a program may change before it shows anything.
    if (d.screen.width() != screen_width() || d.screen.height() != screen_height()) {
        // A new size marks the whole screen as damaged and changed, so the next composition
        // redraws all of it.
        d.background.resize(screen_width(), screen_height(), pixel_from_colorref(GetSysColor(COLOR_BACKGROUND)));
        d.screen.resize(screen_width(), screen_height(), 0);
        d.scratch.resize(screen_width(), screen_height(), 0);
        d.damage = d.changed = RECT{0, 0, screen_width(), screen_height()};
    }
    return d;
}

// The columns where two rows differ, as [first, last); empty when they are equal.
std::pair<int, int> differing_span(const Pixel* a, const Pixel* b, int width)
{
    int first = 0;
    while (first < width && a[first] == b[first])
        ++first;
    if (first == width)
        return {0, 0};
    int last = width;
    // Needs no bound, as the difference at first stops it. Width 6 with differences at columns 2
    // and 4 gives {2, 5}.
    while (a[last - 1] == b[last - 1])
        --last;
    return {first, last};
}

// Callers release their lock first, so the listener may call read_screen or screen_title; the
// mutexes are not recursive.
void tell_listener()
{
    if (desktop().listener)
        desktop().listener();
}

}  // namespace

Surface& desktop_surface()
{
    return desktop().background;
}

void damage_screen(const RECT& area)
{
    Desktop& d = desktop();
    d.damage.Unite(area.Intersection(d.screen.bounds()));
    if (!d.compose_while_drawing)
        return;
    auto now = std::chrono::steady_clock::now();
    // Damage that comes within 15 ms of the last composition stays in d.damage for a later one, so
    // a burst of small drawings does not compose each time.
    if (now - d.last_compose > std::chrono::milliseconds(15))
        compose_screen();
}

namespace {

// The caption of the program's main window: the oldest visible top-level window with a caption and no owner.
std::string main_caption()
{
    const auto& tops = window_system().top_level;
    // WS_CAPTION is two style bits, so the equality test keeps a window with only a border from
    // counting.
    for (auto it = tops.rbegin(); it != tops.rend(); ++it)
        if (const Window* w = find_window(*it);
            w != nullptr && w->owner == nullptr && (w->style & WS_VISIBLE) && (w->style & WS_CAPTION) == WS_CAPTION)
            return w->text;
    return std::string();
}

}  // namespace

// Redraws the damaged area off screen in scratch, then copies into screen only the spans that
// differ. A title change is announced even when nothing is damaged, and does not advance the
// serial.
void compose_screen()
{
    Desktop& d = desktop();
    d.last_compose = std::chrono::steady_clock::now();
    if (std::string title = main_caption(); title != screen_title()) {
        {
            std::lock_guard<std::mutex> guard(d.lock);
            d.title = std::move(title);
        }
        tell_listener();
    }
    if (d.damage.IsEmpty())
        return;
    RECT area = d.damage;
    d.damage = RECT{};
    d.scratch.blit(d.background, area, area.left, area.top);
    const auto& tops = window_system().top_level;
    // The list runs from front to back, so going through it in reverse lets nearer windows cover
    // farther ones.
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        Window* w = find_window(*it);
        if (w == nullptr || !(w->style & WS_VISIBLE))
            continue;
        RECT part = w->rect.Intersection(area);
        if (part.IsEmpty())
            continue;
        // The part is in screen coordinates but the surface starts at the window's corner: with
        // rect.left 100, screen column 130 is surface column 30.
        d.scratch.blit(w->surface, part.OffsetBy(-w->rect.left, -w->rect.top), part.left, part.top);
    }
    // Only what differs from the screen is a change: a repaint of the same pixels shows nothing new.
    RECT changed{};
    {
        // Held over the whole comparison and copy, so no reader sees a half-updated picture.
        std::lock_guard<std::mutex> guard(d.lock);
        for (int y = area.top; y < area.bottom; ++y) {
            auto [first, last] =
                differing_span(d.scratch.row(y) + area.left, d.screen.row(y) + area.left, area.Width());
            if (first == last)
                continue;
            std::copy(d.scratch.row(y) + area.left + first, d.scratch.row(y) + area.left + last,
                      d.screen.row(y) + area.left + first);
            changed.Unite(RECT{area.left + first, y, area.left + last, y + 1});
        }
        if (changed.IsEmpty())
            return;
        d.changed.Unite(changed);
        ++d.serial;
    }
    tell_listener();
}

// Hands over the picture and the area changed since the last read, then clears that area, so a
// second reader would miss it. The call-back runs under the lock and must not call a function that
// takes it, such as screen_copy, or it would deadlock.
void read_screen(const std::function<void(const Surface&, const RECT&)>& use)
{
    Desktop& d = desktop();
    std::lock_guard<std::mutex> guard(d.lock);
    use(d.screen, d.changed);
    d.changed = RECT{};
}

// Composes first, so it belongs on the program thread; screen_as_composed only copies what is
// already there.
Surface screen_copy()
{
    compose_screen();
    Desktop& d = desktop();
    std::lock_guard<std::mutex> guard(d.lock);
    return d.screen;
}

Surface screen_as_composed()
{
    Desktop& d = desktop();
    std::lock_guard<std::mutex> guard(d.lock);
    return d.screen;
}

std::string screen_title()
{
    Desktop& d = desktop();
    std::lock_guard<std::mutex> guard(d.lock);
    return d.title;
}

unsigned long screen_serial()
{
    return desktop().serial;
}

void set_screen_listener(std::function<void()> listener)
{
    desktop().listener = std::move(listener);
}

void set_compose_while_drawing(bool on)
{
    desktop().compose_while_drawing = on;
}

namespace {

// Separate from the desktop's lock, so publishing a cursor does not wait for a composition to
// finish.
std::mutex& cursor_lock()
{
    static std::mutex m;
    return m;
}

ShownCursor& cursor_slot()
{
    static ShownCursor c;
    return c;
}

}  // namespace

ShownCursor shown_cursor()
{
    std::lock_guard<std::mutex> guard(cursor_lock());
    return cursor_slot();
}

void publish_cursor(HCURSOR cursor)
{
    const CursorImage* image = cursor_image(cursor);
    {
        std::lock_guard<std::mutex> guard(cursor_lock());
        ShownCursor& slot = cursor_slot();
        // The published image is a shared copy, so it stays valid for its readers whatever becomes
        // of the cursor; null means there is no image.
        slot.image = image == nullptr ? nullptr : std::make_shared<const CursorImage>(*image);
        ++slot.serial;
    }
    tell_listener();
}

}  // namespace platform
