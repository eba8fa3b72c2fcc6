#pragma once

// A driver of the program at a real screen (an automated test) passes a
// marker through the input queue after its input: an X client message sent to
// the presenter's window, of type INTEGER, format 32, whose first word is
// sync_marker_magic and whose second is the marker's number. The presenter
// hands it on in order with the input (see wait_until_program_waits).

#include <SDL.h>

namespace platform {

constexpr long sync_marker_magic = 0x53594E43;

// The marker's number when the event is such a message.
bool sync_marker(const SDL_Event& event, unsigned long& number);

}  // namespace platform
