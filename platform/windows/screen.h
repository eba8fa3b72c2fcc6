#pragma once

// The screen: the desktop surface with every visible top-level window's
// surface composed over it, back to front. The presenter and the test
// harness read it; only the damaged part is composed again, and only pixels
// that really changed count as a change, so an idle program shows nothing new.

#include "platform/windows/surface.h"

#include "platform/windows/resources.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {

// Composes what changed since the last time (on the program's thread). Message loops call it before they
// wait, so the screen always shows what was drawn.
void compose_screen();
// Runs `use` on the composed screen and the area changed since the last call, under the screen lock (any thread).
void read_screen(const std::function<void(const Surface& screen, const RECT& changed)>& use);
// A copy of the composed screen.
Surface screen_copy();
// A copy of the screen as last composed, without composing (any thread; a driver of the program compares it
// with the real window while the program waits).
Surface screen_as_composed();
// The caption of the program's main window (its oldest visible top-level window with a caption and no
// owner) as last composed, in the programs' character set; empty when there is none (any thread).
std::string screen_title();
// Grows at every composition that changed a pixel (any thread).
unsigned long screen_serial();
// While a presenter shows the screen, drawing composes at most every few milliseconds,
// so a long command shows as it draws.
void set_compose_while_drawing(bool on);

// Called on the program's thread after the screen or the cursor changed; the presenter wakes on it.
// It must be quick and safe to call from that thread; null removes it.
void set_screen_listener(std::function<void()> listener);

// The cursor to show: a copy of its image, taken when SetCursor changes it, with a serial number
// that grows at each change (any thread). Null: no cursor set.
struct ShownCursor {
    std::shared_ptr<const CursorImage> image;
    unsigned serial = 0;
};
ShownCursor shown_cursor();
void publish_cursor(HCURSOR cursor);

}  // namespace platform
