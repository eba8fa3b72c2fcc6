#pragma once

// Hough transform for straight lines. Accumulator column j is the angle
// (j + 0.5) x pi/256, row r the distance (r - 106.038) / 0.4158 along the
// line's normal (x cos + y sin); cells are counts held at 255.

// Accumulates the pixels of src at 128 or above into dst, cleared first
// (null: `source`, `destin`).
void Houghdir(unsigned char* src = nullptr, unsigned char* dst = nullptr);
// Clears dst and draws (OR 255) the line of every cell of src counting at
// least seuil (null: `source`, `destin`).
void Houghinv(int seuil, unsigned char* src = nullptr, unsigned char* dst = nullptr);
