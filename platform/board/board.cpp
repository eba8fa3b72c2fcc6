/*
 * Simulates the frame-grabber behind inportb and outportb: an access powers the board up if
 * needed, then goes through read_port or write_port to one of four adapters in a single static
 * State. The X and Y outputs address a pixel; a PixelOut write stores to a controller register or
 * the working plane, and a PixelIn read during an acquisition returns a camera pixel. Pulling the
 * Y control line low starts an acquisition. The set-up and inspection functions do not power the
 * board up, so channels or recording set before the first reset are lost when it comes.
 */
#include "platform/board/board.h"

#include "platform/board/adapter.h"
#include "platform/board/ports.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace board {

namespace {

constexpr unsigned kBase = 0x300;
// Register with the working plane in bits 0-1, the visible plane in bits 2-3 and grey view in bit
// 4. 0x1B: write to plane 3, show plane 2 in grey.
constexpr unsigned kPlaneSelect = 0xDF;

// Adapter index, (port - kBase) / 2; the odd port of each pair is the control register. 0x305
// gives 2 with remainder 1: PixelIn's control.
enum Port { X = 0, Y = 1, PixelIn = 2, PixelOut = 3 };

// `plane` is read when from_plane is true, and set_channel_plane sets that with exactly
// kPlaneBytes bytes, so camera_pixel needs no bounds check.
struct Channel {
    bool from_plane = false;
    std::vector<std::uint8_t> plane;
};

Settings settings_from_environment()
{
    Settings s;
    if (const char* present = std::getenv("BOARD_PRESENT"))
        s.present = std::strcmp(present, "0") != 0;
    if (const char* frames = std::getenv("BOARD_FRAMES"))
        s.frame_signal = std::strcmp(frames, "0") != 0;
    // Base 0 takes 15 and 0x0F alike; text that is no number gives 0, no channel answering.
    if (const char* channels = std::getenv("BOARD_CHANNELS"))
        s.channels_answering = static_cast<unsigned>(std::strtoul(channels, nullptr, 0)) & 0xF;
    return s;
}

struct State {
    Settings settings;
    std::array<Adapter, 4> adapters;
    std::array<std::uint8_t, 256> registers{};
    std::array<std::array<std::uint8_t, kPlaneBytes>, kPlanes> planes{};
    std::array<Channel, kChannels> channels;
    std::uint8_t control_byte = 0;
    bool acquiring = false;
    int frames = 0;
    bool recording = false;
    std::vector<Access> log;
    bool powered = false;
};

State& state()
{
    static State s;
    return s;
}

// A board nobody has reset powers up as the environment says at its first port access.
State& powered()
{
    if (!state().powered)
        reset_from_environment();
    return state();
}

// The channel comes from the byte latched at the last start, so output written since then does not
// switch cameras.
int acquired_channel()
{
    return state().control_byte & 0x3;
}

bool channel_answers()
{
    return ((state().settings.channels_answering >> acquired_channel()) & 1) != 0;
}

std::uint8_t camera_pixel()
{
    State& s = state();
    const int x = s.adapters[X].output();
    const int y = s.adapters[Y].output();
    const Channel& c = s.channels[acquired_channel()];
    if (c.from_plane)
        return c.plane[y * kSide + x];
    return pattern_pixel(acquired_channel(), s.frames, x, y);
}

void write_control(State& s, int which, std::uint8_t value)
{
    // The level before the write is kept to find the falling edge: writing low again neither
    // counts a frame nor latches a new byte.
    const bool was_low = s.adapters[which].line() == Adapter::Line::Low;
    s.adapters[which].write_control(value);
    if (which != Y)
        return;
    const bool low = s.adapters[Y].line() == Adapter::Line::Low;
    if (low && !was_low) {
        // The Y control line low starts the digitiser with the byte last output.
        s.control_byte = s.adapters[PixelOut].output();
        s.acquiring = true;
        ++s.frames;
    } else if (!low) {
        s.acquiring = false;
    }
}

void write_pixel_out(State& s, std::uint8_t value)
{
    // With the direction register selected the value goes there and no pixel or register is
    // written.
    if (!s.adapters[PixelOut].write_data(value))
        return;
    const std::uint8_t address = s.adapters[X].output();
    // The X control line low turns the X output into a register address; otherwise it is the
    // column.
    if (s.adapters[X].line() == Adapter::Line::Low) {
        s.registers[address] = value;
        return;
    }
    const int working = s.registers[kPlaneSelect] & 0x3;
    s.planes[working][s.adapters[Y].output() * kSide + address] = value;
}

// The port must have passed board_port, or the adapter index is out of range.
std::uint8_t read_port(unsigned port)
{
    State& s = state();
    const int which = static_cast<int>((port - kBase) / 2);
    const bool control = ((port - kBase) & 1) != 0;
    Adapter& a = s.adapters[which];
    if (control) {
        if (which == X && s.settings.frame_signal)
            a.raise_flag();  // a frame has always come by the time anyone looks
        // Raised before read_control so that this same read shows bit 7. Without a signal on the
        // channel no new flag comes, and a program can find that out by polling.
        if (which == PixelIn && s.acquiring && channel_answers())
            a.raise_flag();
        return a.read_control();
    }
    const std::uint8_t pins = (which == PixelIn && s.acquiring && channel_answers()) ? camera_pixel() : 0;
    return a.read_data(pins);
}

// Every pixel written to the board comes here: the state is handed down, not looked up again.
void write_port(State& s, unsigned port, std::uint8_t value)
{
    const int which = static_cast<int>((port - kBase) / 2);
    if (((port - kBase) & 1) != 0)
        write_control(s, which, value);
    else if (which == PixelOut)
        write_pixel_out(s, value);
    else
        s.adapters[which].write_data(value);
}

bool board_port(unsigned port)
{
    return port >= kBase && port < kBase + 8;
}

// Out of line, so that a port access that is not recorded does not pay for the log's growth.
[[gnu::noinline]] void record(State& s, const Access& access)
{
    s.log.push_back(access);
}

}  // namespace

namespace {

void (*read_hook)() = nullptr;

}  // namespace

void set_read_hook(void (*hook)())
{
    read_hook = hook;
}

unsigned char inportb(unsigned port)
{
    // The hook runs before the port is read, so what it changes on the board shows in this value.
    if (read_hook != nullptr)
        read_hook();
    State& s = powered();
    std::uint8_t value = 0xFF;
    if (s.settings.present && board_port(port))
        value = read_port(port);
    // Reads are logged once their value is known, writes before they act; accesses to ports
    // outside the board are logged too.
    if (s.recording)
        record(s, Access{false, port, value});
    return value;
}

void outportb(unsigned port, unsigned char value)
{
    State& s = powered();
    if (s.recording)
        record(s, Access{true, port, value});
    if (s.settings.present && board_port(port))
        write_port(s, port, value);
}

// The simulated lines take their new level with the port write itself.
void settle(unsigned) {}

// The whole State is replaced, recording switch included, so record_accesses(true) belongs after a
// reset.
void reset(const Settings& settings)
{
    State& s = state();
    s = State{};
    s.settings = settings;
    s.powered = true;
}

void reset_from_environment()
{
    reset(settings_from_environment());
    // Camera files come after the reset, which puts the channels back on the pattern; a file that
    // is refused leaves its channel there.
    for (int k = 0; k < kChannels; ++k) {
        const std::string name = "BOARD_CAMERA" + std::to_string(k);
        if (const char* path = std::getenv(name.c_str()))
            set_channel_file(k, path);
    }
}

const Settings& settings()
{
    return state().settings;
}

void set_channel_plane(int channel, const std::vector<std::uint8_t>& plane)
{
    // A wrong channel or size is ignored and the channel keeps what it showed.
    if (channel < 0 || channel >= kChannels || plane.size() != static_cast<std::size_t>(kPlaneBytes))
        return;
    state().channels[channel] = Channel{true, plane};
}

bool set_channel_file(int channel, const std::string& path)
{
    // The size is known before anything is read: a device such as /dev/zero never ends.
    std::error_code error;
    if (channel < 0 || channel >= kChannels || !std::filesystem::is_regular_file(path, error) ||
        std::filesystem::file_size(path, error) != static_cast<std::uintmax_t>(kPlaneBytes) || error)
        return false;
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes(kPlaneBytes);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), kPlaneBytes))
        return false;
    set_channel_plane(channel, bytes);
    return true;
}

void set_channel_pattern(int channel)
{
    if (channel >= 0 && channel < kChannels)
        state().channels[channel] = Channel{};
}

// The sum wraps at 256: channel 1, frame 3, x 200, y 10 gives 286, stored as 30.
std::uint8_t pattern_pixel(int channel, int frame, int x, int y)
{
    return static_cast<std::uint8_t>(x + y + 4 * frame + 64 * channel);
}

const std::uint8_t* plane(int k)
{
    return state().planes[k & 0x3].data();
}

int visible_plane()
{
    return (state().registers[kPlaneSelect] >> 2) & 0x3;
}

int working_plane()
{
    return state().registers[kPlaneSelect] & 0x3;
}

bool colour_view()
{
    return ((state().registers[kPlaneSelect] >> 4) & 1) == 0;
}

Rgb monitor_pixel(int x, int y)
{
    const State& s = state();
    // Coordinates wrap, so x = 256 reads column 0.
    const int at = (y & 0xFF) * kSide + (x & 0xFF);
    // In colour, planes 2, 3 and 1 give red, green and blue; plane 0 is not shown.
    if (colour_view())
        return Rgb{s.planes[2][at], s.planes[3][at], s.planes[1][at]};
    const std::uint8_t grey = s.planes[visible_plane()][at];
    return Rgb{grey, grey, grey};
}

std::uint8_t controller_register(unsigned address)
{
    return state().registers[address & 0xFF];
}

std::uint8_t control_byte()
{
    return state().control_byte;
}

int frames_grabbed()
{
    return state().frames;
}

void record_accesses(bool on)
{
    state().recording = on;
}

// Refers to the live log: later recorded accesses, clear_accesses and a reset change it.
const std::vector<Access>& accesses()
{
    return state().log;
}

void clear_accesses()
{
    state().log.clear();
}

}  // namespace board
