/*
 * Calls each device's own reset, and also empties the input queue and drops the host's pump, so
 * that steps or callbacks of one test do not reach the next.
 */
#include "platform/dos/machine.h"

#include "platform/dos/bgi.h"
#include "platform/dos/console.h"
#include "platform/dos/drives.h"
#include "platform/dos/input.h"
#include "platform/dos/keyboard.h"
#include "platform/dos/mouse.h"
#include "platform/dos/timer.h"
#include "platform/dos/video.h"

namespace dos {

void reset_machine()
{
    reset_video();
    reset_graphics();
    reset_console();
    reset_keyboard();
    reset_mouse();
    clear_input();
    set_input_pump(nullptr);
    set_person_present(false);
    reset_timer();
    reset_drives();
}

}  // namespace dos
