/*
 * Hands out the stream last set, or stdout while that is null.
 */
#include "platform/runtime/console.h"

namespace runtime {

namespace {

std::FILE* stream = nullptr;

}  // namespace

std::FILE* console()
{
    return stream != nullptr ? stream : stdout;
}

void set_console(std::FILE* replacement)
{
    stream = replacement;
}

}  // namespace runtime
