#pragma once

// Curve drawing: byte samples drawn in a rectangle of a window as stairs
// (order 0) or straight lines (order 1), with or without a legend (axes,
// arrows, labels, end values, graduations), and the frame from curve
// coordinates (sample index, value) to window pixels.

#include <cstdint>

#include "platform/owl/dc.h"
#include "symbol/reperage.h"

// The drawing area inside r: left + 3 characters, top + one line, right - one
// character, bottom - one line. Allocated when out is null (the caller frees it).
TRect* CoordFenTrac(TRect r, TRect* out);

// The legend and the curve in r; area and frame receive the drawing area and the frame
// (either may be null). 1 when both were drawn.
int TraceLgdedCourbe(const std::uint8_t* data, unsigned n, TRect r, TDC& dc, const char* xlabel, const char* ylabel,
                     float xmin, float xmax, float ymin, float ymax, std::uint8_t vmin, std::uint8_t vmax, float gx0,
                     float gy0, float gdx, float gdy, std::uint8_t order, TRect* area, TReperage* frame);

// The axes, labels, end values and graduations in CoordFenTrac(r); w widens the x range
// (the last stair's width). 0, the frame made the identity, when a range is empty.
int TraceLegende(TRect r, TDC& dc, const char* xlabel, const char* ylabel, float xmin, float xmax, float ymin,
                 float ymax, float gx0, float gy0, float gdx, float gdy, float w, TReperage* frame);

// The samples in the area a, values vmin..vmax from bottom to top; 1 on success.
int TraceSplCourbe(const std::uint8_t* data, unsigned n, TRect a, TDC& dc, std::uint8_t vmin, std::uint8_t vmax,
                   std::uint8_t order, TReperage* frame);
