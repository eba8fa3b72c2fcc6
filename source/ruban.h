#pragma once

// The progress tape of long operations: a small popup with a bar and a
// percentage (Windows build) or a line of dots on the console (DOS build).
// While fRuban is 0 every call is accepted and ignored.

#include <cstdint>
#include <string>

extern std::uint16_t fRuban;
// Last percentage sent to the tape; 101: none yet, so the next one paints.
extern std::uint16_t uAvancement;

std::uint16_t ActiveRuban(const char* title);
std::uint16_t AvanceRuban(std::uint8_t percentage);
std::uint16_t FermeRuban();

std::uint16_t ActiveRubanLocal(const char* title);
std::uint16_t AvanceRubanLocal(std::uint8_t percentage);
std::uint16_t FermeRubanLocal();

#if SUITE_DOS
extern std::uint8_t uRubanPosition;  // dots printed so far
extern std::uint8_t uRubanWidth;     // width of the tape line
#else
#include "platform/owl/frame_window.h"

// The tape: a popup of 200 pixels by the caption plus 50, centred on its
// parent's size (on the screen with no parent), drawn synchronously by Maj.
class TRuban : public TFrameWindow {
public:
    TRuban(TWindow* parent, const char* title);
    ~TRuban() override;
    void Paint(TDC& dc, bool erase, TRect& rect) override;
    void Maj(std::uint8_t percentage);

    std::uint8_t Pourcentage() const { return percentage_; }
    // How many times the tape was drawn.
    unsigned Affichages() const { return paints_; }

private:
    std::uint8_t percentage_ = 0;
    unsigned paints_ = 0;
};

extern TRuban* pRuban;
#endif
