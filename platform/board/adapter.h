#pragma once

// One peripheral interface adapter: a data register with its direction
// register, and a control register whose bit 2 chooses between them, whose
// bits 3-5 drive the control line and whose bit 7 is the input flag.

#include <cstdint>

namespace board {

class Adapter {
public:
    // Control values the board reacts to (bits 5-3 of the control register).
    enum class Line { Low, High, Strobe, Other };

    void reset() { *this = Adapter{}; }

    void write_control(std::uint8_t value) { control_ = value & 0x3F; }
    std::uint8_t read_control() const { return static_cast<std::uint8_t>(control_ | (flag_ ? 0x80 : 0)); }
    // Inline, as every pixel written to the board passes through them.
    Line line() const
    {
        switch ((control_ >> 3) & 0x7) {
        case 0x6: return Line::Low;
        case 0x7: return Line::High;
        case 0x5: return Line::Strobe;
        default: return Line::Other;
        }
    }

    // True when the write reached the output register (not the direction register).
    bool write_data(std::uint8_t value)
    {
        if (!output_selected()) {
            direction_ = value;
            return false;
        }
        output_ = value;
        return true;
    }
    // Reading the output side clears the input flag.
    std::uint8_t read_data(std::uint8_t input_pins);

    std::uint8_t output() const { return output_; }
    void raise_flag() { flag_ = true; }
    bool flag() const { return flag_; }

private:
    bool output_selected() const { return (control_ & 0x04) != 0; }

    std::uint8_t control_ = 0;
    std::uint8_t direction_ = 0;
    std::uint8_t output_ = 0;
    bool flag_ = false;
};

}  // namespace board
