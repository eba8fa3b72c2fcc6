// The desktop and the screen composition.

#include "platform/windows/frame_metrics.h"
#include "platform/windows/paint_queue.h"
#include "platform/windows/screen.h"
#include "platform/windows/system_colors.h"
#include "platform/windows/window_system.h"

#include <chrono>
#include <mutex>

namespace platform {

namespace {

struct Desktop {
    Surface background{screen_width(), screen_height(), pixel_from_colorref(GetSysColor(COLOR_BACKGROUND))};
    Surface screen{screen_width(), screen_height(), 0};
    RECT damage{0, 0, screen_width(), screen_height()};   // composing damage, program thread only
    RECT changed{0, 0, screen_width(), screen_height()};  // composed but not yet read, under the lock
    std::mutex lock;
    bool compose_while_drawing = false;
    std::chrono::steady_clock::time_point last_compose;
};

Desktop& desktop()
{
    static Desktop d;
    // The screen size is a setting that a program may change before it shows anything.
    if (d.screen.width() != screen_width() || d.screen.height() != screen_height()) {
        d.background.resize(screen_width(), screen_height(), pixel_from_colorref(GetSysColor(COLOR_BACKGROUND)));
        d.screen.resize(screen_width(), screen_height(), 0);
        d.damage = d.changed = RECT{0, 0, screen_width(), screen_height()};
    }
    return d;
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
    if (now - d.last_compose > std::chrono::milliseconds(15))
        compose_screen();
}

void compose_screen()
{
    Desktop& d = desktop();
    d.last_compose = std::chrono::steady_clock::now();
    if (d.damage.IsEmpty())
        return;
    std::lock_guard<std::mutex> guard(d.lock);
    RECT area = d.damage;
    d.screen.blit(d.background, area, area.left, area.top);
    const auto& tops = window_system().top_level;
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        Window* w = find_window(*it);
        if (w == nullptr || !(w->style & WS_VISIBLE))
            continue;
        RECT part = w->rect.Intersection(area);
        if (part.IsEmpty())
            continue;
        d.screen.blit(w->surface, part.OffsetBy(-w->rect.left, -w->rect.top), part.left, part.top);
    }
    d.changed.Unite(area);
    d.damage = RECT{};
}

void read_screen(const std::function<void(const Surface&, const RECT&)>& use)
{
    Desktop& d = desktop();
    std::lock_guard<std::mutex> guard(d.lock);
    use(d.screen, d.changed);
    d.changed = RECT{};
}

Surface screen_copy()
{
    compose_screen();
    Desktop& d = desktop();
    std::lock_guard<std::mutex> guard(d.lock);
    return d.screen;
}

void set_compose_while_drawing(bool on)
{
    desktop().compose_while_drawing = on;
}

namespace {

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
    std::lock_guard<std::mutex> guard(cursor_lock());
    ShownCursor& slot = cursor_slot();
    slot.image = image == nullptr ? nullptr : std::make_shared<const CursorImage>(*image);
    ++slot.serial;
}

}  // namespace platform
