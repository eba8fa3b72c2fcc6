#pragma once

// The mouse driver (INT 33h): reset, the show/hide counter, position and
// buttons, setting the position and the ranges. Positions are in the driver's
// coordinates: pixels in the 640 x 480 mode, x doubled in the 320 x 200 mode.
// The device itself is absolute: a move puts the pointer where the person
// points on the screen, kept within the ranges.

namespace dos {

constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;

struct MouseState {
    int x = 0;
    int y = 0;
    int buttons = 0;  // bit 0 left, bit 1 right
};

// Function 0: hides the pointer, ranges over the whole screen, pointer centred; -1 (installed).
int mouse_reset(int* buttons = nullptr);
// Functions 1 and 2: the pointer shows while the counter is 0; it starts at -1.
void mouse_show_pointer();
void mouse_hide_pointer();
// Function 3 (a look at the mouse: the input moves on).
MouseState mouse_read();
// Function 4.
void mouse_set_position(int x, int y);
// Functions 7 and 8.
void mouse_set_horizontal_range(int min, int max);
void mouse_set_vertical_range(int min, int max);

// For drawing the pointer: its state without a look, and whether it shows.
MouseState mouse_peek();
bool mouse_pointer_shown();

// The device side: the pointer at a point of the 640 x 480 screen; a button going down or up.
void mouse_device_move(int screen_x, int screen_y);
void mouse_device_button(int button, bool down);
void reset_mouse();

}  // namespace dos
