/*
 * Reads one key from the source that was set, or else from standard input. A terminal leaves line
 * mode for that single read and gets its settings back afterwards; a pipe or file is read as it
 * is.
 */
#include "platform/runtime/keyboard.h"

#include <termios.h>
#include <unistd.h>

namespace runtime {

namespace {

KeySource key_source = nullptr;

int read_console_key()
{
    termios saved{};
    bool terminal = ::isatty(STDIN_FILENO) && ::tcgetattr(STDIN_FILENO, &saved) == 0;
    if (terminal) {
        termios raw = saved;
        raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
        ::tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    }
    // Unsigned, so that byte 255 is returned as 255 and not as the -1 of a failed read.
    unsigned char key = 0;
    ssize_t count = ::read(STDIN_FILENO, &key, 1);
    if (terminal)
        ::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    return count == 1 ? key : -1;
}

}  // namespace

int read_key_no_echo()
{
    return key_source != nullptr ? key_source() : read_console_key();
}

void set_key_source(KeySource source)
{
    key_source = source;
}

}  // namespace runtime
