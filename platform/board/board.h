#pragma once

// The simulated frame-grabber: four peripheral interface adapters at 0x300,
// 0x302, 0x304 and 0x306 (data register at the port, control register at the
// port + 1), a controller with its register file, four planes of 256 x 256
// bytes, and four camera channels. Settings and inspection are for the
// programs' start-up options and for tests; the programs themselves only use
// the ports.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace board {

constexpr int kSide = 256;
constexpr int kPlaneBytes = kSide * kSide;
constexpr int kPlanes = 4;
constexpr int kChannels = 4;

struct Settings {
    bool present = true;                // no board: every port reads 0xFF
    unsigned channels_answering = 0x1;  // bit k: camera channel k carries a signal
    bool frame_signal = true;           // the video frame flag of the X adapter
};

// Powers the board up afresh with these settings: registers, planes and the
// access log cleared, every channel back on the moving test pattern.
void reset(const Settings& settings);
const Settings& settings();

// Powers the board up as the environment says; a program's board starts so.
// BOARD_PRESENT=0: no board. BOARD_FRAMES=0: a board without video, whose
// frame flag never rises. BOARD_CHANNELS: the answering channels as a
// number (0x0F: all four). BOARD_CAMERA0 .. BOARD_CAMERA3: raw plane files
// that channel shows instead of the test pattern.
void reset_from_environment();

// A channel shows this plane (kPlaneBytes bytes, row-major) instead of the
// test pattern. A raw plane file of exactly kPlaneBytes bytes can feed it;
// false when the file cannot be read or has another length.
void set_channel_plane(int channel, const std::vector<std::uint8_t>& plane);
bool set_channel_file(int channel, const std::string& path);
void set_channel_pattern(int channel);

// The test pattern a channel shows at a given frame: a diagonal ramp that
// moves on by 4 grey levels at every frame, offset by 64 per channel.
std::uint8_t pattern_pixel(int channel, int frame, int x, int y);

// Inspection.
struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};
const std::uint8_t* plane(int k);  // board plane k, row-major
Rgb monitor_pixel(int x, int y);   // what the board's monitor shows
std::uint8_t controller_register(unsigned address);
std::uint8_t control_byte();  // latched at the last acquisition start
int visible_plane();          // from register 0xDF
int working_plane();
bool colour_view();
int frames_grabbed();  // acquisitions started since reset

struct Access {
    bool write = false;
    unsigned port = 0;
    std::uint8_t value = 0;
    bool operator==(const Access&) const = default;
};
void record_accesses(bool on);
const std::vector<Access>& accesses();
void clear_accesses();

}  // namespace board
