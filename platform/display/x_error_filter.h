#pragma once

namespace platform {

// SDL wakes its waiting thread with an event sent to its window over a second X connection. When the
// presenter closes, the server may take that request after it destroyed the window on the first
// connection, and Xlib's own handler ends the whole process for the BadWindow it reports. An event
// with no window left to reach does no harm: from the first call on, that one error is dropped and
// every other goes to the handler that was there before. Called before SDL opens its connections;
// without Xlib it does nothing.
void drop_events_to_gone_windows();

}  // namespace platform
