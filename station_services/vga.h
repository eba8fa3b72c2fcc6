#pragma once

// Planes shown on the PC screen by direct writes to the video memory.

// The plane in the 320 x 200 mode with 64 grey levels (value / 4): rows 0 to 199 in screen columns
// 32 to 287; waits for a key or a button, then sets the graphics mode again (the screen cleared).
void Affimvga(unsigned char* p);
// A binary picture of the plane (set where the value is 128 or more) at (x, y) of the 16-colour
// screen, x a multiple of 8: type 0 full size, 1 half, 2 quarter.
void Affbinvga(const unsigned char* p, int x, int y, int type);
