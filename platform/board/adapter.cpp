/*
 * Direction bits at 1 read back the output latch, the others the input pins.
 */
#include "platform/board/adapter.h"

namespace board {

std::uint8_t Adapter::read_data(std::uint8_t input_pins)
{
    if (!output_selected())
        return direction_;
    flag_ = false;
    return static_cast<std::uint8_t>((output_ & direction_) | (input_pins & ~direction_));
}

}  // namespace board
