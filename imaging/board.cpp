/*
 * Runs the frame-grabber board through four port pairs, with addresses and data at the port and
 * mode bits at port + 1. Inicarte must come first: it sets the port directions, loads the
 * controller and publishes the plane selection. That selection lives in visnb, planvis and
 * plantrav, and reaches the board only when Regplan is called. Acmn waits for a frame signal, then
 * scans pixel by pixel, each value going both to memory and back to the board; Transfert and
 * Transcoul only write memory to the board.
 */
#include "imaging/board.h"

#include "imaging/planes.h"
#include "platform/board/ports.h"

#if SUITE_DOS
#include "imaging/station_services.h"
#endif

using board::inportb;
using board::outportb;
using board::settle;

int piax = 0x300;
int piay = 0x302;
int piaze = 0x304;
int piazs = 0x306;
int planvis = 0;
int plantrav = 0;
int visnb = 1;
int voiecam = 0;
int parite = 0;
int nbint = 0;
int camcoul = 0;

namespace {

constexpr unsigned char kDirection = 0x00;
// Differs from kLineHigh in bit 3 alone, so alternating the two moves a single control line.
constexpr unsigned char kLineLow = 0x34;
constexpr unsigned char kLineHigh = 0x3C;
constexpr unsigned char kStrobe = 0x2C;
constexpr unsigned char kReady = 0x80;
constexpr unsigned char kPlaneSelect = 0xDF;

// Video controller values, written low byte only, to the even register addresses 0..70.
constexpr unsigned char kControllerTable[36] = {
    18, 0, 74, 0, 202, 0, 239, 0,  2, 0, 36, 0, 36, 1, 56, 1, 4, 0,
    0,  0, 0,  0, 0,   0, 0,   32, 0, 0, 16, 0, 0,  0, 0,  0, 0, 0,
};

// The probe's waits after each control change, for the board's lines to settle.
constexpr unsigned kSettlingHundredths = 10;

// A camera that stops answering ends the acquisition after this wait for one pixel.
constexpr long kPixelWaitHundredths = 50;
// Keeps the usual path to port reads alone; the clock is consulted once in 1024 polls.
constexpr int kPollsBetweenClockReads = 1024;

void control(int port, unsigned char value)
{
    outportb(port + 1, value);
}

unsigned char read_control(int port)
{
    return inportb(port + 1);
}

void output(int port, int value)
{
    outportb(port, static_cast<unsigned char>(value));
}

void pulse(int port)
{
    control(port, kLineLow);
    control(port, kLineHigh);
}

int board_plane(const unsigned char* p)
{
    // Matches start addresses only: a pointer inside a plane, or to any other buffer, falls to
    // plane 0.
    if (p == image3 || p == image7)
        return 3;
    if (p == image1 || p == image5)
        return 1;
    if (p == image2 || p == image6)
        return 2;
    return 0;
}

void write_row(int y, const unsigned char* row)
{
    output(piay, y);
    for (int x = 0; x < imaging::kSide; ++x) {
        output(piax, x);
        output(piazs, row[x]);
    }
}

enum class Wait { Ready, Silent, Escape };

// Polls the ready flag of the pixel-in adapter, with a bound on how long.
Wait wait_pixel()
{
    // Negative until the first clock reading, so the time limit runs from the 1024th poll. A clock
    // that goes backwards also ends the wait, since the difference would no longer bound it.
    long start = -1;
    for (int polls = 0;; ++polls) {
#if SUITE_DOS
        // Looked at for every pixel, so ESC stops even a camera that never keeps the board waiting.
        if (testclav != 0)
            return Wait::Escape;
#endif
        if ((read_control(piaze) & kReady) != 0)
            return Wait::Ready;
        if (polls % kPollsBetweenClockReads == kPollsBetweenClockReads - 1) {
            const long now = Caltime();
            if (start < 0)
                start = now;
            else if (now - start > kPixelWaitHundredths || now < start)
                return Wait::Silent;
        }
    }
}

#if SUITE_DOS
constexpr int kTimerTick = 0x1C;
#endif

// Ends an acquisition that did not complete: the digitiser stops, the hook goes.
int abandon(Wait why)
{
    control(piay, kLineHigh);
#if SUITE_DOS
    Resti_vectit(kTimerTick);
    // Only ESC resets the board; silence returns 1, the same code as a missing frame signal.
    if (why == Wait::Escape) {
        Reset_carte();
        return 2;
    }
#endif
    return 1;
}

}  // namespace

void Inipia()
{
    // With kDirection in the control register, the data address reaches the direction register:
    // 0xFF makes eight outputs, 0x00 eight inputs. The control values written last return the
    // ports to data, so this order must stay.
    const int ports[4] = {piax, piay, piaze, piazs};
    for (int port : ports)
        control(port, kDirection);
    output(piax, 0xFF);
    output(piay, 0xFF);
    output(piaze, 0x00);
    output(piazs, 0xFF);
    control(piax, kLineLow);
    control(piay, kLineHigh);
    control(piaze, kLineHigh);
    control(piazs, kStrobe);
}

void Inivsc()
{
    control(piax, kLineLow);
    for (int k = 0; k < 36; ++k) {
        output(piax, 2 * k);
        output(piazs, kControllerTable[k]);
    }
    output(piax, 0xFF);
    output(piazs, 0);
    Regplan();
}

void Regplan()
{
    control(piax, kLineLow);
    output(piax, kPlaneSelect);
    // Packs visnb in bit 4, the shown plane in bits 2-3 and the written plane in bits 0-1: 1, 2
    // and 3 give 16 + 8 + 3 = 27.
    output(piazs, (visnb & 1) << 4 | (planvis & 3) << 2 | (plantrav & 3));
    control(piax, kLineHigh);
}

void Inicarte()
{
    Inipia();
    Inivsc();
}

#if SUITE_DOS

int Atim()
{
    // Reading the data drops an old flag, so the test after the delay sees only a signal raised
    // since.
    inportb(piax);
    delay100(2);  // more than two hundredths: the 21 ms a field takes, at the clock's grain
    if ((read_control(piax) & kReady) == 0)
        return 0;
    const long start = Caltime();
    // The flag is dropped again and awaited afresh, so that the caller starts just after a frame
    // signal and not somewhere within a frame.
    inportb(piax);
    while ((read_control(piax) & kReady) == 0) {
        const long now = Caltime();
        if (now - start > 10 || now < start)
            return 0;
    }
    return 1;
}

#else

int Atim()
{
    return 1;
}

#endif

int Acmn(unsigned char* p)
{
    if (Atim() == 0)
        return 1;
    const int b = board_plane(p);
    // The plane being acquired is also the one shown, so the picture appears as it arrives.
    plantrav = planvis = b;
    Regplan();
    const int channel = modcoul != 0 ? b : (voiecam & 3);
    const int parity = modcoul != 0 ? 0 : (parite & 3);
    // Parity sits in bits 5-6, integration in bits 2-4 and the channel in bits 0-1: 1, 2 and 3
    // give 32 + 8 + 3 = 43.
    output(piazs, parity << 5 | (nbint & 7) << 2 | channel);
    if (nbint == 0)
        pulse(piaze);
    // Discards a pending pixel, so the first wait answers to this scan.
    inportb(piaze);
#if SUITE_DOS
    // Cleared before the hook goes in, or an earlier ESC would end this acquisition at once.
    testclav = 0;
    Init_vectit(Testclav_inter, kTimerTick);
#endif
    control(piay, kLineLow);
    for (int y = 0; y < imaging::kSide; ++y) {
        output(piay, y);
        for (int x = 0; x < imaging::kSide; ++x) {
            output(piax, x);
            const Wait w = wait_pixel();
            if (w != Wait::Ready)
                return abandon(w);
            // Taking the pixel also lowers the ready flag for the next wait. After a failure, the
            // pixels already stored stay in the plane.
            const unsigned char v = inportb(piaze);
            outportb(piazs, v);
            *p++ = v;
        }
    }
    control(piay, kLineHigh);
    if (nbint != 0)
        pulse(piaze);
#if SUITE_DOS
    Resti_vectit(kTimerTick);
#endif
    return 0;
}

int Acqui()
{
    // Grey goes to destin. Colour takes green, blue, then red in three separate frames and stops
    // at the first failure; 3 means no colour camera.
    if (modcoul == 0) {
        visnb = 1;
        return Acmn(destin);
    }
#if SUITE_DOS
    if (camcoul == 0)
        return 3;
#endif
    visnb = 0;
    int result = Acmn(image3);
    if (result == 0)
        result = Acmn(image1);
    if (result == 0)
        result = Acmn(image2);
    return result;
}

void Transfert(unsigned char* p)
{
#if SUITE_DOS
    if (Atim() == 0) {
        Affimvga(p);
        return;
    }
#endif
    visnb = 1;
    // The written plane is selected first and the shown one only after the last row and a frame
    // signal, so a plane not yet on display is filled out of sight.
    plantrav = board_plane(p);
    Regplan();
    for (int y = 0; y < imaging::kSide; ++y)
        write_row(y, p + y * imaging::kSide);
    planvis = board_plane(p);
    Atim();
    Regplan();
}

void Transcoul()
{
    if (Atim() == 0)
        return;
    planvis = 3;
    visnb = 0;
    unsigned char* const colour[3] = {image1, image2, image3};
    for (int y = 0; y < imaging::kSide; ++y) {
        // Each row is finished in all three planes before the next, so the picture builds up in
        // full colour from the top.
        for (int k = 0; k < 3; ++k) {
            output(piay, y);
            plantrav = k + 1;
            Regplan();
            for (int x = 0; x < imaging::kSide; ++x) {
                output(piax, x);
                output(piazs, colour[k][y * imaging::kSide + x]);
            }
        }
    }
}

int Testvoie(int k)
{
    output(piazs, (parite & 3) << 5 | (k & 3));
    // Drops an old flag, so that the one sampled after settling comes from channel k.
    inportb(piaze);
    control(piay, kLineLow);
    settle(kSettlingHundredths);
    const unsigned char flag = read_control(piaze);
    control(piay, kLineHigh);
    return flag >= kReady ? 1 : 0;
}

void Reset_carte()
{
    control(piax, kLineLow);
    settle(kSettlingHundredths);
    control(piax, kLineHigh);
    settle(kSettlingHundredths);
}

int Testacq()
{
    inportb(piaze);
    // A flag still up just after the read that clears it proves nothing about a camera, so none is
    // reported.
    if ((read_control(piaze) & kReady) != 0)
        return 0;
    int mask = 0;
    for (int k = 0; k < 4; ++k) {
        Reset_carte();
        // Bit k stands for channel k: answers on 0 and 2 give 5.
        mask |= Testvoie(k) << k;
    }
    Reset_carte();
    return mask;
}

char DemarrageCarte(int n)
{
    // The planes must exist before the board is started. Finding no camera is not a failure:
    // presacq is then 0 and the result still 1.
    if (Iniimage(n) != 0)
        return 0;
    Inicarte();
    Calplans();
    presacq = Testacq();
    return 1;
}
