/*
 * Draws byte samples as a curve, with optional axes, labels and graduations, by scaling values
 * linearly to window pixels. TraceLgdedCourbe reserves the inner area with CoordFenTrac, has
 * TraceLegende draw the axes and set the frame, then has TraceSplCourbe draw the samples in that
 * same area. Both drawing steps refuse an empty range before dividing by it. No state is kept
 * between calls, apart from what is left selected in the device context.
 */
#include "reader/courbes.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "source/wsysutil.h"
#include "symbol/report.h"
#include "symbol/scaltool.h"

namespace {

constexpr char kModule[] = "WINTRAC";

int Pixel(double v)
{
    return ArrondiEntier(v, kModule);
}

// How far the arrow heads' strokes run back from their tips.
constexpr int kPointeFleche = 3;

// A number with four significant digits, as gcvt wrote it.
void Ecrit(TDC& dc, int x, int y, UINT align, float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", static_cast<double>(value));
    dc.SetTextAlign(align);
    dc.TextOut(x, y, text);
}

// Ticks from the origin every step until they leave 0..length; a step that
// makes no progress draws one tick, and ticks finer than a pixel stop at one per pixel.
template <typename Tick>
void Graduations(double first, double step, double length, Tick tick)
{
    // The cap bounds the loop when the step is tiny: for a length of 100, at most 102 passes are
    // made.
    const long limit = static_cast<long>(length) + 1;
    for (long k = 0; k <= limit; ++k) {
        // Multiplying from the origin, instead of adding the step each time, keeps rounding errors
        // from building up along the axis.
        const double at = first + static_cast<double>(k) * step;
        if (at < 0 || at > length)
            return;
        tick(Pixel(at));
        if (step == 0)
            return;
    }
}

}  // namespace

TRect* CoordFenTrac(TRect r, TRect* out)
{
    if (!out)
        out = new TRect;
    *out = TRect(r.left + 3 * uLargeurCar, r.top + uHauteurLigne, r.right - uLargeurCar, r.bottom - uHauteurLigne);
    return out;
}

int TraceLgdedCourbe(const std::uint8_t* data, unsigned n, TRect r, TDC& dc, const char* xlabel, const char* ylabel,
                     float xmin, float xmax, float ymin, float ymax, std::uint8_t vmin, std::uint8_t vmax, float gx0,
                     float gy0, float gdx, float gdy, std::uint8_t order, TRect* area, TReperage* frame)
{
    TRect a;
    CoordFenTrac(r, &a);
    if (area)
        *area = a;
    // In stairs the last sample needs a width of its own. For 10 samples from 0 to 9, w is 1, so
    // the axis covers 10 units and matches the curve's 10 stairs. Straight lines end on the last
    // sample and need no extra width.
    const float w = order == 0 && n >= 2 ? (xmax - xmin) / static_cast<float>(n - 1) : 0.0f;
    if (!TraceLegende(r, dc, xlabel, ylabel, xmin, xmax, ymin, ymax, gx0, gy0, gdx, gdy, w, frame))
        return 0;
    // The frame is not passed on: TraceLegende has already set it in axis units, and the curve
    // would overwrite it with one in sample indices.
    return TraceSplCourbe(data, n, a, dc, vmin, vmax, order, nullptr) ? 1 : 0;
}

int TraceLegende(TRect r, TDC& dc, const char* xlabel, const char* ylabel, float xmin, float xmax, float ymin,
                 float ymax, float gx0, float gy0, float gdx, float gdy, float w, TReperage* frame)
{
    TRect a;
    CoordFenTrac(r, &a);
    const int W = a.Width(), H = a.Height();
    dc.SetBkMode(TRANSPARENT);
    dc.MoveTo(a.left, a.bottom);
    dc.LineTo(a.right, a.bottom);
    dc.MoveTo(a.left, a.bottom);
    dc.LineTo(a.left, a.top);
    dc.MoveTo(a.right - 2, a.bottom - 2);
    dc.LineTo(a.right, a.bottom);
    dc.LineTo(a.right - kPointeFleche, a.bottom + kPointeFleche);
    dc.MoveTo(a.left - 2, a.top + 2);
    dc.LineTo(a.left, a.top);
    dc.LineTo(a.left + 3, a.top + 3);
    dc.SetTextAlign(TA_CENTER | TA_TOP);
    dc.TextOut((a.left + a.right) / 2, a.bottom, xlabel ? xlabel : "");
    dc.SetTextAlign(TA_LEFT | TA_BOTTOM);
    dc.TextOut(a.left, a.top, ylabel ? ylabel : "");
    const double dx = static_cast<double>(xmax) - xmin + w, dy = static_cast<double>(ymax) - ymin;
    // The axes and labels are already drawn at this point; only the end values, graduations and
    // scale, which divide by these ranges, are given up.
    if (dx == 0 || dy == 0) {
        symbol_report::SignaleTrace(kModule, "Dynamique nulle lors du tracé.", 256);
        if (frame)
            *frame = TReperage();
        dc.SetTextAlign(TA_LEFT | TA_TOP);
        return 0;
    }
    // The y unit is negative because window coordinates grow downwards while values grow upwards.
    if (frame)
        frame->SetRa(Complexe(a.left, a.bottom), Complexe(W / dx, 0), Complexe(0, -H / dy));
    Ecrit(dc, a.left, a.top, TA_RIGHT | TA_TOP, ymax);
    Ecrit(dc, a.left, a.bottom, TA_RIGHT | TA_BOTTOM, ymin);
    Ecrit(dc, a.left, a.bottom, TA_LEFT | TA_TOP, xmin);
    // The last value ends clear of the x axis's arrow head, which would cut into its last letter.
    Ecrit(dc, std::min(Pixel(a.left + W - w * W / dx), a.right - kPointeFleche - 1), a.bottom, TA_RIGHT | TA_TOP,
          xmax);
    // Both exits restore left and top alignment, so text drawn later does not inherit the
    // alignment of the end values.
    dc.SetTextAlign(TA_LEFT | TA_TOP);
    // Graduations works in pixels from the axis origin: with xmin = 0, dx = 10, W = 200 and gdx =
    // 2, ticks fall every 40 pixels.
    Graduations((gx0 - xmin) / dx * W, gdx / dx * W, W, [&](int x) {
        dc.MoveTo(a.left + x, a.bottom + 2);
        dc.LineTo(a.left + x, a.bottom - 2);
    });
    Graduations((gy0 - ymin) / dy * H, gdy / dy * H, H, [&](int y) {
        dc.MoveTo(a.left - 2, a.bottom - y);
        dc.LineTo(a.left + 2, a.bottom - y);
    });
    return 1;
}

int TraceSplCourbe(const std::uint8_t* data, unsigned n, TRect a, TDC& dc, std::uint8_t vmin, std::uint8_t vmax,
                   std::uint8_t order, TReperage* frame)
{
    // A null pointer is an error even when n is 0, whereas valid data with no samples succeeds
    // without drawing.
    if (!data)
        return symbol_report::SignaleErreur(kModule, "Tracé d'une courbe vide", 2575);
    if (n == 0)
        return 1;
    if (order > 1)
        return symbol_report::SignaleErreur(kModule, "Ordre d'interpolation inconnu.", 401);
    const double range = static_cast<double>(vmax) - vmin;
    // An empty value range has no scale: nothing to draw, as for an empty legend.
    if (range == 0)
        return symbol_report::SignaleTrace(kModule, "Dynamique nulle lors du tracé.", 256);
    const double W = a.Width(), H = a.Height();
    // With vmin = 50, vmax = 150, H = 200 and bottom = 220, a sample of 100 lands at y = 120.
    // Values under vmin rest on the bottom edge in both orders; the cap at vmax applies to stairs
    // alone.
    auto level = [&](std::uint8_t sample) {
        double v = static_cast<double>(sample) - vmin;
        if (v < 0)
            v = 0;
        if (order == 0 && v > range)
            v = range;
        return Pixel(a.bottom - v * H / range);
    };
    // Stairs divide the width by n, straight lines by the n - 1 gaps between points: for W = 300
    // and n = 4, 75 against 100. A single point would divide by zero, so it takes the whole width.
    const double step = order == 0 ? W / n : (n >= 2 ? W / (n - 1) : W);
    // The origin is where value 0 would fall, which is below the area when vmin is positive: vmin
    // = 50 with 2 pixels per unit puts it 100 pixels under the bottom.
    if (frame)
        frame->SetRa(Complexe(a.left, a.bottom + vmin * H / range), Complexe(step, 0), Complexe(0, -H / range));
    // One point makes no segment, so it is shown as a level line across the area.
    if (order == 1 && n == 1) {
        const int y = level(data[0]);
        dc.MoveTo(a.left, y);
        dc.LineTo(a.right, y);
        return 1;
    }
    if (order == 1) {
        std::vector<POINT> points;
        try {
            points.resize(n);
        } catch (const std::bad_alloc&) {
            return symbol_report::SignaleErreur(kModule, "Allocation impossible", 502);
        }
        for (unsigned i = 0; i < n; ++i)
            points[i] = POINT{Pixel(a.left + i * step), level(data[i])};
        Polyline(dc, points.data(), static_cast<int>(n));
        return 1;
    }
    dc.MoveTo(a.left, level(data[0]));
    for (unsigned i = 0; i < n; ++i) {
        const int y = level(data[i]);
        // The riser at the left edge comes first, then the tread. The right edge is computed as
        // the next stair's left edge, so rounding leaves no gap between them.
        dc.LineTo(Pixel(a.left + i * step), y);
        dc.LineTo(Pixel(a.left + (i + 1) * step), y);
    }
    return 1;
}
