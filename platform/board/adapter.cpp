#include "platform/board/adapter.h"

namespace board {

Adapter::Line Adapter::line() const
{
    switch ((control_ >> 3) & 0x7) {
    case 0x6: return Line::Low;
    case 0x7: return Line::High;
    case 0x5: return Line::Strobe;
    default: return Line::Other;
    }
}

bool Adapter::write_data(std::uint8_t value)
{
    if (!output_selected()) {
        direction_ = value;
        return false;
    }
    output_ = value;
    return true;
}

std::uint8_t Adapter::read_data(std::uint8_t input_pins)
{
    if (!output_selected())
        return direction_;
    flag_ = false;
    return static_cast<std::uint8_t>((output_ & direction_) | (input_pins & ~direction_));
}

}  // namespace board
