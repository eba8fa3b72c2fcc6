/*
 * Scripts and window messages append steps to one shared queue, and each look at the keyboard or
 * the mouse takes at most one step from its front. A look first runs the timer and the host's
 * pump, then honours a request to end, and only then tries the front step, so what the pump has
 * just queued can be taken by the same look. Looks that bring no step are counted, and that count
 * decides when to sleep and when to throw.
 */
#include "platform/dos/input.h"

#include "platform/dos/program_end.h"

#include "platform/dos/keyboard.h"
#include "platform/dos/mouse.h"
#include "platform/dos/timer.h"

#include <deque>

namespace dos {

namespace {

struct Input {
    std::deque<InputStep> steps;
    bool mouse_seen = true;  // the program read the mouse since its last step
    int looks_without_step = 0;
    std::function<void(bool)> pump;
    bool person = false;
};

Input& input()
{
    static Input i;
    return i;
}

bool ready_for(const Input& in, const InputStep& step)
{
    // Steps keep their order: a front key that is not yet accepted also holds back the mouse steps
    // behind it.
    return step.kind == InputStep::Kind::key ? keyboard_idle() : in.mouse_seen;
}

void apply(Input& in, const InputStep& step)
{
    switch (step.kind) {
    case InputStep::Kind::key: put_keystroke(Keystroke{step.ascii, step.scan}); return;
    case InputStep::Kind::move: mouse_device_move(step.x, step.y); break;
    case InputStep::Kind::press: mouse_device_button(step.button, true); break;
    case InputStep::Kind::release: mouse_device_button(step.button, false); break;
    }
    // A click is three steps, so the program needs separate mouse reads to see the move, the press
    // and the release.
    in.mouse_seen = false;
}

// The program looks again and again and nothing comes: between its looks it does nothing that only
// input can change (a look from the tick handler is the program at work), so it may sleep.
bool waiting_for_person(const Input& in)
{
    const bool step_ready = !in.steps.empty() && ready_for(in, in.steps.front());
    return !step_ready && !in_timer_tick() && in.looks_without_step >= kLooksBeforeSleeping;
}

}  // namespace

void queue_input(const InputStep& step)
{
    input().steps.push_back(step);
}

void type_keys(std::string_view text)
{
    for (char c : text) {
        InputStep s;
        s.ascii = static_cast<std::uint8_t>(c);
        queue_input(s);
    }
}

void press_extended_key(std::uint8_t scan)
{
    InputStep s;
    s.scan = scan;
    queue_input(s);
}

void move_mouse(int x, int y)
{
    InputStep s;
    s.kind = InputStep::Kind::move;
    s.x = x;
    s.y = y;
    queue_input(s);
}

void follow_pointer(int x, int y)
{
    Input& in = input();
    // Only a move at the very end is overwritten. One followed by a press stays as it is, so the
    // press still happens where it was made.
    if (!in.steps.empty() && in.steps.back().kind == InputStep::Kind::move) {
        in.steps.back().x = x;
        in.steps.back().y = y;
        return;
    }
    move_mouse(x, y);
}

void press_button(int button)
{
    InputStep s;
    s.kind = InputStep::Kind::press;
    s.button = button;
    queue_input(s);
}

void release_button(int button)
{
    InputStep s;
    s.kind = InputStep::Kind::release;
    s.button = button;
    queue_input(s);
}

void click(int x, int y, int button)
{
    move_mouse(x, y);
    press_button(button);
    release_button(button);
}

bool input_queued()
{
    return !input().steps.empty();
}

void clear_input()
{
    Input& in = input();
    in.steps.clear();
    in.mouse_seen = true;
    in.looks_without_step = 0;
}

void poll_input(Device device)
{
    timer_step();
    Input& in = input();
    if (in.pump) {
        in.pump(false);
        // Tested after the first pump, which may have queued a step that makes sleeping wrong.
        if (waiting_for_person(in))
            in.pump(true);
    }
    // The way out runs arbitrary program code, so it is not started from inside the tick handler.
    if (!in_timer_tick())
        end_if_asked();
    if (!in.steps.empty() && ready_for(in, in.steps.front())) {
        apply(in, in.steps.front());
        in.steps.pop_front();
        in.looks_without_step = 0;
    } else if (in_timer_tick()) {
        // A look from the tick handler is the program at work, not waiting.
    } else if (in.looks_without_step < kLooksBeforeInputEnds) {
        // Looks 1 to 5000 without a step are counted here; the next one throws unless a person is
        // present.
        ++in.looks_without_step;
    } else if (!in.person) {
        // Cleared before throwing, so a caller that catches InputEnded and looks again gets the
        // full count.
        in.looks_without_step = 0;
        if (in.steps.empty())
            throw InputEnded("the input is used up");
        throw InputEnded("the next input step never fits what the program waits for");
    }
    // Set after the step is applied: this mouse read returns its effect, so the next mouse step
    // may follow. A step applied during a keyboard look stays unseen until the mouse is read.
    if (device == Device::mouse)
        in.mouse_seen = true;
}

void set_input_pump(std::function<void(bool idle)> pump)
{
    input().pump = std::move(pump);
}

void set_person_present(bool present)
{
    input().person = present;
}

}  // namespace dos
