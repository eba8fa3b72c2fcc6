/*
 * A request to end, from any thread or a signal, is only noted; end_if_asked acts on it later, in
 * the program's own flow. Both that path and a direct call finish in exit, which runs the close
 * before std::exit destroys static objects.
 */
#include "platform/dos/program_end.h"

#include "platform/runtime/end_signals.h"

#include <atomic>
#include <cstdlib>

namespace dos {

namespace {

std::function<void()>& at_exit()
{
    static std::function<void()> close;
    return close;
}

std::function<void()>& end_request()
{
    static std::function<void()> end;
    return end;
}

std::atomic<bool> end_asked{false};
bool ending = false;

}  // namespace

void exit(int status)
{
    // The slot is emptied before the call, so an exit from within the close does not run it again.
    if (std::function<void()> close = std::move(at_exit())) {
        at_exit() = nullptr;
        close();
    }
    std::exit(status);
}

void set_at_exit(std::function<void()> close)
{
    at_exit() = std::move(close);
}

void set_end_request(std::function<void()> end)
{
    end_request() = std::move(end);
    end_asked = false;
}

void ask_to_end()
{
    end_asked = true;
}

void end_if_asked()
{
    if (ending || !(end_asked || runtime::end_requested()))
        return;
    // The way out may look at the keyboard again (a last message): it is not taken twice.
    ending = true;
    end_asked = false;
    // If the program's way out returns instead of exiting, the run still ends with status 0.
    if (const std::function<void()> end = end_request())
        end();
    dos::exit(0);
}

}  // namespace dos
