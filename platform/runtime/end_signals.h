#pragma once

// SIGTERM and SIGINT as a request to end the program the way its person would end it. The handler
// does no work: it records the request and writes one byte on a pipe. A thread of its own waits on
// that pipe and tells the program, which ends by its own path at its next look.

#include <functional>

namespace runtime {

// Installs the handlers (the previous ones are kept); `on_request` runs on the watching thread once
// for each signal. A second watch replaces the first.
void watch_end_signals(std::function<void()> on_request);
// Puts the previous handlers back and ends the watching thread.
void stop_watching_end_signals();
// Whether a signal asked for the end since the watch began.
bool end_requested();

}  // namespace runtime
