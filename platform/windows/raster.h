#pragma once

// Pixel-level drawing shared by the GDI calls (internal): raster operations
// and clipped plotting on a canvas, in device coordinates.

#include "platform/windows/device_context.h"

namespace platform {

Pixel apply_rop2(int rop2, Pixel pen, Pixel destination);
// The ternary operation's truth table (bits 16 to 23) over pattern, source and destination.
Pixel apply_rop3(DWORD rop, Pixel pattern, Pixel source, Pixel destination);

void plot(const Canvas& canvas, int x, int y, Pixel color, int rop2);
// Pixels x0 to x1 - 1 of row y.
void fill_span(const Canvas& canvas, int y, int x0, int x1, Pixel color, int rop2);
// Fills a span with a brush (solid or hatched); a null brush draws nothing.
void brush_span(const Canvas& canvas, const BrushObject& brush, const DcState& state, int y, int x0, int x1);
// The brush colour at a surface pixel; false where a hatch leaves the background (transparent mode).
bool brush_pixel(const BrushObject& brush, const DcState& state, int surface_x, int surface_y, Pixel& color);

// The DC's pen and brush, with stock fallbacks for stale handles.
PenObject current_pen(const DcState& state);
BrushObject current_brush(const DcState& state);

}  // namespace platform
