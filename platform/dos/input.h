#pragma once

// What a person does at the keyboard and the mouse, as a queue of steps that
// the keyboard and the mouse take one at a time while the program looks at
// them: a key waits until the keyboard buffer is empty, a mouse step until the
// program has read the mouse since the last one, so a polling program sees
// every press and release. Steps come from a script (tests, headless runs) or
// from the real screen's window. When the program keeps waiting and no step
// can come (the script is used up, or its next step never fits), InputEnded
// is thrown, so that nothing hangs.

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace dos {

struct InputStep {
    enum class Kind { key, move, press, release };
    Kind kind = Kind::key;
    std::uint8_t ascii = 0;  // key: the character, 0 for an extended key
    std::uint8_t scan = 0;   // key: the scan code
    int x = 0;               // move: the pointer on the 640 x 480 screen
    int y = 0;
    int button = 0;  // press, release: 0 left, 1 right
};

enum class Device { keyboard, mouse };

struct InputEnded : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void queue_input(const InputStep& step);
// Script helpers: ordinary keys (code page 850 bytes, with scan code 0), an extended key, a whole click.
void type_keys(std::string_view text);
void press_extended_key(std::uint8_t scan);
void move_mouse(int x, int y);
// A real pointer's move: it replaces a move still waiting at the end of the queue, so that a slow
// program is not flooded.
void follow_pointer(int x, int y);
void press_button(int button = 0);
void release_button(int button = 0);
void click(int x, int y, int button = 0);

bool input_queued();
void clear_input();

// Called by the keyboard and the mouse each time the program looks at them: runs the host's pump,
// then takes the next step when its device is ready for it.
void poll_input(Device device);

// The real screen's pump, run at each look: it takes what the person did. When the program only
// waits for the person (it keeps looking, no step comes and none is ready), the pump runs once more
// with `sleep` true: it shows the last picture and sleeps until the person does something.
void set_input_pump(std::function<void(bool sleep)> pump);
// A person is at the real screen: waiting never ends the run.
void set_person_present(bool present);

// How many looks with nothing happening count as waiting for input that cannot come.
constexpr int kLooksBeforeInputEnds = 5000;
// How many looks with nothing happening count as waiting for the person at the real screen.
constexpr int kLooksBeforeSleeping = 100;

}  // namespace dos
