#include "platform/dos/program_end.h"

#include <cstdlib>

namespace dos {

namespace {

std::function<void()>& at_exit()
{
    static std::function<void()> close;
    return close;
}

}  // namespace

void exit(int status)
{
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

}  // namespace dos
