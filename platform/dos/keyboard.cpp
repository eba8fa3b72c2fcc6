/*
 * Keystrokes enter the buffer from poll_input and leave it byte by byte through getch, which waits
 * by polling until one arrives. The second byte of an extended key is kept outside the buffer.
 */
#include "platform/dos/keyboard.h"

#include "platform/dos/input.h"

#include <deque>

namespace dos {

namespace {

constexpr std::size_t kBufferSize = 15;

struct Keyboard {
    std::deque<Keystroke> buffer;
    int second_byte = -1;  // the scan code of an extended key whose 0 was read
};

Keyboard& keyboard()
{
    static Keyboard k;
    return k;
}

}  // namespace

bool kbhit()
{
    poll_input(Device::keyboard);
    const Keyboard& k = keyboard();
    return k.second_byte >= 0 || !k.buffer.empty();
}

int getch()
{
    Keyboard& k = keyboard();
    // For the up arrow, the first call returns 0 and keeps 72; the next returns 72 without
    // polling.
    if (k.second_byte >= 0) {
        const int b = k.second_byte;
        k.second_byte = -1;
        return b;
    }
    // InputEnded thrown by the poll is what leaves this loop when no key can come.
    while (k.buffer.empty())
        poll_input(Device::keyboard);
    const Keystroke key = k.buffer.front();
    k.buffer.pop_front();
    if (key.ascii == 0)
        k.second_byte = key.scan;
    return key.ascii;
}

void put_keystroke(Keystroke key)
{
    Keyboard& k = keyboard();
    if (k.buffer.size() < kBufferSize)
        k.buffer.push_back(key);
}

bool keyboard_idle()
{
    const Keyboard& k = keyboard();
    return k.second_byte < 0 && k.buffer.empty();
}

void reset_keyboard()
{
    keyboard() = Keyboard{};
}

}  // namespace dos
