#pragma once

// A plane as the image views paint it: a 256 x 256 device-independent bitmap,
// grey, pseudo-colour (destination view) or 24-bit colour (source view in
// colour mode).

#include <vector>

#include "platform/windows/gdi.h"

// The pseudo-colour table (0 for none) and its thresholds, set by the
// pseudo-colour tool; only the destination view uses them.
extern int pseudo;
extern int seuinf, seusup;

struct ImageDIB {
    BITMAPINFOHEADER header{};
    RGBQUAD palette[256]{};  // follows the header, as a BITMAPINFO's colours
    std::vector<BYTE> bits;

    const BITMAPINFO* Info() const { return reinterpret_cast<const BITMAPINFO*>(&header); }
};

// Fills the bitmap of view slot 0 (source) or 1 (destination) for the plane;
// false when the memory for the bits cannot be had.
bool PrepareImage(ImageDIB& dib, int slot, const unsigned char* plane);
