/*
 * Feeds scripted keys and mouse steps to the simulated machine and checks what a program sees
 * through its keyboard, mouse and timer calls. Steps wait in one ordered queue, and the program's
 * own polling takes them out, so time advances only as the program looks. Port reads drive the
 * timer tick in the same way. Handlers and the pump report through variables at namespace scope,
 * which the tests reset before counting.
 */
#include "platform/board/board.h"
#include "platform/board/ports.h"
#include "platform/dos/console.h"
#include "platform/dos/input.h"
#include "platform/dos/keyboard.h"
#include "platform/dos/machine.h"
#include "platform/dos/mouse.h"
#include "platform/dos/timer.h"
#include "platform/dos/video.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class DosInput : public ::testing::Test {
protected:
    void SetUp() override { dos::reset_machine(); }
    void TearDown() override { dos::reset_machine(); }
};

TEST_F(DosInput, AnExtendedKeyReadsAsZeroThenItsScanCode)
{
    dos::press_extended_key(dos::kScanF1);
    dos::type_keys("a");
    // One extended key takes two reads, and kbhit must stay true between them or a program would
    // miss the scan code.
    EXPECT_EQ(dos::getch(), 0);
    EXPECT_TRUE(dos::kbhit());
    EXPECT_EQ(dos::getch(), 59);
    EXPECT_EQ(dos::getch(), 'a');
}

// A single look never merges a press with its release. Twenty looks exceed the four steps queued,
// and the spare ones change nothing. Button 1 of click appears as mask 2 in the state.
TEST_F(DosInput, APollingLoopSeesEveryPressAndRelease)
{
    dos::click(100, 50);
    dos::click(200, 60, 1);
    std::string seen;
    int last = 0;
    for (int look = 0; look < 20; ++look) {
        const dos::MouseState m = dos::mouse_read();
        if (m.buttons != last)
            seen += std::to_string(m.buttons) + "@" + std::to_string(m.x) + " ";
        last = m.buttons;
    }
    EXPECT_EQ(seen, "1@100 0@100 2@200 0@200 ");
}

TEST_F(DosInput, AKeyTypedWhileAButtonIsHeldWaitsInTheBuffer)
{
    // The program waits the button out without reading keys; the key still arrives.
    dos::press_button();
    // The key is queued between press and release, so the mouse reads below must pass it on to the
    // keyboard buffer to reach the release.
    dos::type_keys("x");
    dos::release_button();
    while ((dos::mouse_read().buttons & dos::kLeftButton) == 0) {}
    while ((dos::mouse_read().buttons & dos::kLeftButton) != 0) {}
    ASSERT_TRUE(dos::kbhit());
    EXPECT_EQ(dos::getch(), 'x');
}

TEST_F(DosInput, WaitingForInputThatCannotComeEndsTheRun)
{
    dos::type_keys("q");
    EXPECT_EQ(dos::getch(), 'q');
    EXPECT_THROW(dos::getch(), dos::InputEnded);
    // A mouse step never reaches a program that only reads the keyboard.
    dos::press_button();
    dos::type_keys("z");
    dos::mouse_read();
    EXPECT_EQ(dos::getch(), 'z');
    dos::click(5, 5);
    dos::mouse_read();
    dos::type_keys("k");
    // The loop has no exit but the exception: with the input used up, getch must throw instead of
    // waiting for ever.
    EXPECT_THROW(for (;;) dos::getch(), dos::InputEnded);
}

int sleeps = 0;
int sleeps_in_tick = 0;
bool in_tick = false;

// Raises in_tick around its look, so that the pump, called from within kbhit, can tell this look
// from the program's own.
void look_at_the_keyboard()
{
    in_tick = true;
    dos::kbhit();
    in_tick = false;
}

// On the real screen the pump sleeps until the person does something, but only while the program
// does nothing but look: never with a step ready to be taken, nor for a look of the tick handler
// (the program is at work then, an acquisition waiting for its pixels).
TEST_F(DosInput, ThePumpSleepsOnlyWhileTheProgramWaitsForThePerson)
{
    sleeps = sleeps_in_tick = 0;
    dos::set_person_present(true);
    dos::set_input_pump([](bool sleep) {
        sleeps += sleep;
        sleeps_in_tick += sleep && in_tick;
    });
    for (int look = 0; look < dos::kLooksBeforeSleeping; ++look)
        EXPECT_FALSE(dos::kbhit());
    // The allowance of looks passes without sleep, and the very next look sleeps once.
    EXPECT_EQ(sleeps, 0);
    EXPECT_FALSE(dos::kbhit());
    EXPECT_EQ(sleeps, 1);

    dos::type_keys("a");
    EXPECT_TRUE(dos::kbhit());
    EXPECT_EQ(sleeps, 1);
    EXPECT_EQ(dos::getch(), 'a');

    // One look more than the allowance, hence the <=, leaves the program in the state where looks
    // sleep. The handler's looks that follow would then be counted in sleeps_in_tick if they were
    // treated alike.
    for (int look = 0; look <= dos::kLooksBeforeSleeping; ++look)
        dos::kbhit();
    const dos::InterruptHandler previous = dos::getvect(dos::kTimerTick);
    dos::setvect(dos::kTimerTick, &look_at_the_keyboard);
    for (int i = 0; i < 3 * dos::kStepsPerTick; ++i)
        board::inportb(0x305);
    dos::setvect(dos::kTimerTick, previous);
    EXPECT_EQ(sleeps_in_tick, 0);
}

TEST_F(DosInput, TheKeyboardBufferHoldsFifteenKeystrokes)
{
    for (int i = 0; i < 20; ++i)
        dos::put_keystroke(dos::Keystroke{static_cast<std::uint8_t>('a' + i), 0});
    std::string read;
    while (dos::kbhit())
        read += static_cast<char>(dos::getch());
    // Of the twenty keys 'a' to 't', the first fifteen are kept and the last five dropped; nothing
    // older is overwritten.
    EXPECT_EQ(read, "abcdefghijklmno");
}

TEST_F(DosInput, TheDriverKeepsThePointerInItsRangesAndCountsShowAndHide)
{
    dos::bios_set_video_mode(dos::kPlanarMode);
    EXPECT_EQ(dos::mouse_reset(), -1);
    EXPECT_FALSE(dos::mouse_pointer_shown());
    dos::mouse_show_pointer();
    dos::mouse_show_pointer();
    EXPECT_TRUE(dos::mouse_pointer_shown());
    // Two shows do not add up: a single hide is enough to remove the pointer.
    dos::mouse_hide_pointer();
    EXPECT_FALSE(dos::mouse_pointer_shown());
    dos::mouse_set_horizontal_range(0, 255);
    dos::mouse_set_vertical_range(0, 255);
    dos::mouse_set_position(128, 300);
    // Setting a position clamps it at once, 300 to 255; a queued move is clamped too, 400 to 255
    // when it is read.
    EXPECT_EQ(dos::mouse_peek().y, 255);
    dos::move_mouse(400, 17);
    const dos::MouseState m = dos::mouse_read();
    EXPECT_EQ(m.x, 255);
    EXPECT_EQ(m.y, 17);
    // The reset also lifts the ranges, so the far corner can be reached again.
    dos::mouse_reset();
    dos::move_mouse(639, 479);
    EXPECT_EQ(dos::mouse_read().x, 639);
    EXPECT_EQ(dos::mouse_peek().y, 479);
}

TEST_F(DosInput, ALineIsReadBoundedWithBackspaceAndEscape)
{
    dos::type_keys("abc\b\x1bxy12345678\r");
    char buffer[6];
    // Escape discards the "ab" left by the backspace. Of "xy12345678" only five characters fit
    // beside the terminator, and the rest are swallowed up to Return, so the next line starts
    // clean.
    EXPECT_EQ(dos::read_line(buffer, sizeof buffer), 5);
    EXPECT_STREQ(buffer, "xy123");
    dos::type_keys("\r");
    EXPECT_EQ(dos::read_line(buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "");
}

int handler_calls = 0;
dos::InterruptHandler previous = nullptr;

// Chains to the former handler, so previous must be filled before this one is installed.
void count_tick()
{
    ++handler_calls;
    previous();
}

TEST_F(DosInput, TheTimerTickRunsWhileTheProgramReadsPortsUntilTheVectorGoesBack)
{
    handler_calls = 0;
    previous = dos::getvect(dos::kTimerTick);
    dos::setvect(dos::kTimerTick, &count_tick);
    for (int i = 0; i < 3 * dos::kStepsPerTick; ++i)
        board::inportb(0x301);
    EXPECT_EQ(handler_calls, 3);
    dos::disable();
    for (int i = 0; i < 2 * dos::kStepsPerTick; ++i)
        board::inportb(0x301);
    dos::enable();
    // Ticks due while interrupts were disabled are not delivered by enable().
    EXPECT_EQ(handler_calls, 3);
    dos::setvect(dos::kTimerTick, previous);
    for (int i = 0; i < 2 * dos::kStepsPerTick; ++i)
        board::inportb(0x301);
    EXPECT_EQ(handler_calls, 3);
}

}  // namespace
