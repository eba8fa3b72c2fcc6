#pragma once

// The keyboard: the BIOS buffer of 15 keystrokes (character and scan code)
// and the run-time's unbuffered console reads, which give an extended key (a
// keystroke whose character is 0) as two bytes: 0, then the scan code.

#include <cstdint>

namespace dos {

// Scan codes of the extended keys the programs use.
constexpr std::uint8_t kScanF1 = 59;
constexpr std::uint8_t kScanF10 = 68;
constexpr std::uint8_t kScanHome = 71;
constexpr std::uint8_t kScanUp = 72;
constexpr std::uint8_t kScanPageUp = 73;
constexpr std::uint8_t kScanLeft = 75;
constexpr std::uint8_t kScanRight = 77;
constexpr std::uint8_t kScanEnd = 79;
constexpr std::uint8_t kScanDown = 80;
constexpr std::uint8_t kScanPageDown = 81;

struct Keystroke {
    std::uint8_t ascii = 0;
    std::uint8_t scan = 0;
};

// kbhit: a byte can be read without waiting (a key, or the second byte of an extended one).
bool kbhit();
// getch: the next byte, waiting for it, without echo.
int getch();

// The device side: a keystroke enters the BIOS buffer (dropped when it is full).
void put_keystroke(Keystroke k);
// Nothing left to read: the buffer is empty and no second byte waits.
bool keyboard_idle();
void reset_keyboard();

}  // namespace dos
