/*
 * Renders a module matrix into a 256 by 256 grey plane as a camera might see it, and builds the
 * corner sets and random modules that go with it. RenderSymbol maps each pixel sample back through
 * the inverse homography to a module, then applies shading, blur and noise in that order.
 * CameraScene gets its corners from a simulated tilt and scales them to fit the plane. All
 * randomness comes from one generator whose state the caller holds, so a seed reproduces an image
 * exactly.
 */
#include "tests/symbol/perspective_render.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace symbol_test {

namespace {

// Sub-samples sit in the pixel around its centre, all nudged a little to the
// bottom right, so that a sample never falls exactly on a module edge through
// integer corners: which pixel an edge leaves to each side is then the same
// whatever the turn of the symbol.
constexpr double kNudge = 0.5 - 1.0 / 1024;

// Inverts a row-major matrix as its transposed cofactors over the determinant, which must not be
// zero. A, B and C are the cofactors of the first row and serve both for the determinant and as
// the first column of the result.
std::array<double, 9> Inverse3(const std::array<double, 9>& m)
{
    const double a = m[0], b = m[1], c = m[2], d = m[3], e = m[4], f = m[5], g = m[6], h = m[7], i = m[8];
    const double A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    const double det = a * A + b * B + c * C;
    return {A / det, -(b * i - c * h) / det, (b * f - c * e) / det,
            B / det, (a * i - c * g) / det,  -(a * f - c * d) / det,
            C / det, -(a * h - b * g) / det, (a * e - b * d) / det};
}

// Numerical Recipes' linear congruential generator: reproducible on every platform.
std::uint32_t NextRandom(std::uint32_t& state)
{
    state = state * 1664525u + 1013904223u;
    // Drops the low 8 bits, the least random ones of such a generator, and leaves a value from 0
    // to 16777215.
    return state >> 8;
}

void BoxBlur(std::uint8_t* plane)
{
    // The sums read a copy, otherwise pixels already blurred would feed their neighbours. Cells
    // outside the plane are left out of the mean: a corner averages 4 pixels, an edge 6, the
    // inside 9.
    std::vector<std::uint8_t> copy(plane, plane + 65536);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            int sum = 0, count = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int yy = y + dy, xx = x + dx;
                    if (yy < 0 || yy > 255 || xx < 0 || xx > 255)
                        continue;
                    sum += copy[yy * 256 + xx];
                    ++count;
                }
            }
            plane[y * 256 + x] = static_cast<std::uint8_t>((sum + count / 2) / count);
        }
    }
}

void Shade(std::uint8_t* plane, double shading, double degrees)
{
    const double a = degrees * std::numbers::pi / 180;
    const double cx = std::cos(a), cy = std::sin(a);
    // Half the plane's extent along the direction, so that t spans -1 .. 1.
    const double half = 127.5 * (std::abs(cx) + std::abs(cy));
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            // At 0 degrees half is 127.5, so t is -1 at x = 0 and 1 at x = 255; a shading of 0.2
            // then scales the grey from 0.8 on the left to 1.2 on the right.
            const double t = ((x - 127.5) * cx + (y - 127.5) * cy) / half;
            std::uint8_t& p = plane[y * 256 + x];
            p = static_cast<std::uint8_t>(std::clamp(std::lround(p * (1 + shading * t)), 0L, 255L));
        }
    }
}

// Separable Gaussian blur; the plane's edge pixels are repeated outwards.
void GaussianBlur(std::uint8_t* plane, double sigma)
{
    // Three sigmas each side: a sigma of 1 gives a radius of 3 and 7 weights. Sigma must be above
    // zero, as it divides below.
    const int radius = static_cast<int>(std::ceil(3 * sigma));
    std::vector<double> kernel(2 * radius + 1);
    double total = 0;
    for (int k = -radius; k <= radius; ++k)
        total += kernel[k + radius] = std::exp(-k * k / (2 * sigma * sigma));
    // Weights summing to 1 keep a uniform plane at its grey level.
    for (double& w : kernel)
        w /= total;
    // The horizontal pass stays in double, so rounding happens only once, after the vertical pass.
    std::vector<double> rows(65536);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            double sum = 0;
            for (int k = -radius; k <= radius; ++k)
                sum += kernel[k + radius] * plane[y * 256 + std::clamp(x + k, 0, 255)];
            rows[y * 256 + x] = sum;
        }
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            double sum = 0;
            for (int k = -radius; k <= radius; ++k)
                sum += kernel[k + radius] * rows[std::clamp(y + k, 0, 255) * 256 + x];
            plane[y * 256 + x] = static_cast<std::uint8_t>(std::clamp(std::lround(sum), 0L, 255L));
        }
}

// Box-Muller on the generator above: one standard normal value per call.
double NextNormal(std::uint32_t& state)
{
    // The added 1 keeps u1 above 0, where the logarithm would be infinite, and the larger divisor
    // keeps it below 1. The two draws are separate statements so that their order is fixed.
    const double u1 = (NextRandom(state) + 1.0) / 16777217.0;
    const double u2 = NextRandom(state) / 16777216.0;
    return std::sqrt(-2 * std::log(u1)) * std::cos(2 * std::numbers::pi * u2);
}

}  // namespace

Homography Homography::UnitSquareTo(Point p00, Point p10, Point p11, Point p01)
{
    // Heckbert's closed form of the square-to-quadrilateral map.
    const double sx = p00.x - p10.x + p11.x - p01.x;
    const double sy = p00.y - p10.y + p11.y - p01.y;
    const double dx1 = p10.x - p11.x, dx2 = p01.x - p11.x;
    const double dy1 = p10.y - p11.y, dy2 = p01.y - p11.y;
    double g = 0, h = 0;
    // Both sums are zero for a parallelogram, where the map is affine and g and h stay 0. For the
    // trapezium (20, 0), (80, 0), (100, 100), (0, 100), sx is 40, sy is 0 and den is -10000,
    // giving g = 0 and h = -0.4. Then (1, 1) has x = 60 / 0.6 = 100, as wanted. The last three
    // corners must not lie on one line, or den is zero.
    if (sx != 0 || sy != 0) {
        const double den = dx1 * dy2 - dx2 * dy1;
        g = (sx * dy2 - dx2 * sy) / den;
        h = (dx1 * sy - sx * dy1) / den;
    }
    Homography map;
    map.forward_ = {p10.x - p00.x + g * p10.x,
                    p01.x - p00.x + h * p01.x,
                    p00.x,
                    p10.y - p00.y + g * p10.y,
                    p01.y - p00.y + h * p01.y,
                    p00.y,
                    g,
                    h,
                    1.0};
    map.inverse_ = Inverse3(map.forward_);
    return map;
}

Point Homography::Map(double u, double v) const
{
    const auto& m = forward_;
    const double w = m[6] * u + m[7] * v + m[8];
    return {(m[0] * u + m[1] * v + m[2]) / w, (m[3] * u + m[4] * v + m[5]) / w};
}

bool Homography::MapBack(double x, double y, double* u, double* v) const
{
    const auto& m = inverse_;
    const double w = m[6] * x + m[7] * y + m[8];
    const double uw = m[0] * x + m[1] * y + m[2];
    const double vw = m[3] * x + m[4] * y + m[5];
    // The image of the square's centre sets the sign of the visible side.
    const Point centre = Map(0.5, 0.5);
    const double wc = m[6] * centre.x + m[7] * centre.y + m[8];
    // A point on the horizon has no image, and one beyond it would divide to a believable but
    // false (u, v). Its sign of w differs from the centre's; u and v are then left untouched.
    if (w == 0 || (w > 0) != (wc > 0))
        return false;
    *u = uw / w;
    *v = vw / w;
    return true;
}

void RenderSymbol(const std::uint8_t* cells, unsigned n, const RenderConditions& c, std::uint8_t* plane)
{
    std::array<Point, 4> k;
    // The remainder of a negative number is negative in C++, hence the added 4. One quarter turn
    // gives k[0] = corners[3]: the first module moves from the top left to the bottom left, a
    // counter-clockwise turn on the screen.
    for (int i = 0; i < 4; ++i)
        k[i] = c.corners[((i - c.quarter_turns) % 4 + 4) % 4];
    const Homography map = Homography::UnitSquareTo(k[0], k[1], k[2], k[3]);
    // Converts the quiet zone from modules to a fraction of the symbol's side, the unit of u and
    // v.
    const double margin = c.quiet_zone / n;
    const int s = std::max(1, c.supersampling);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            int sum = 0;
            for (int sy = 0; sy < s; ++sy) {
                for (int sx = 0; sx < s; ++sx) {
                    double u = 0, v = 0;
                    std::uint8_t grey = c.backdrop;
                    // Without supersampling the offset is 1/1024, just right of and below the
                    // pixel's integer position; with s = 2 the samples lie about a quarter pixel
                    // to each side. A refused point keeps the backdrop.
                    if (map.MapBack(x + (sx + 0.5) / s - kNudge, y + (sy + 0.5) / s - kNudge, &u, &v)) {
                        if (u >= 0 && u < 1 && v >= 0 && v < 1) {
                            // The cap covers a v just under 1 whose product rounds up to n.
                            const unsigned row = std::min(n - 1, static_cast<unsigned>(v * n));
                            const unsigned col = std::min(n - 1, static_cast<unsigned>(u * n));
                            // Only the high four bits decide: 240 is dark, while 0, 1 and 2 are
                            // light.
                            grey = (cells[row * n + col] & 0xF0) ? c.dark : c.light;
                        } else if (u >= -margin && u < 1 + margin && v >= -margin && v < 1 + margin) {
                            grey = c.light;
                        }
                    }
                    sum += grey;
                }
            }
            plane[y * 256 + x] = static_cast<std::uint8_t>((sum + s * s / 2) / (s * s));
        }
    }
    if (c.shading != 0)
        Shade(plane, c.shading, c.shading_degrees);
    for (int pass = 0; pass < c.blur_passes; ++pass)
        BoxBlur(plane);
    if (c.blur_sigma > 0)
        GaussianBlur(plane, c.blur_sigma);
    // Both kinds of noise draw from this one state, so turning on the uniform noise also changes
    // the Gaussian values that follow.
    std::uint32_t state = c.seed;
    if (c.noise > 0) {
        for (int i = 0; i < 65536; ++i) {
            // With noise 12 the remainder modulo 25 runs from 0 to 24, so the offset runs from -12
            // to 12.
            const int offset = static_cast<int>(NextRandom(state) % (2 * c.noise + 1)) - c.noise;
            plane[i] = static_cast<std::uint8_t>(std::clamp(plane[i] + offset, 0, 255));
        }
    }
    if (c.noise_sigma > 0) {
        for (int i = 0; i < 65536; ++i) {
            const long grey = std::lround(plane[i] + c.noise_sigma * NextNormal(state));
            plane[i] = static_cast<std::uint8_t>(std::clamp(grey, 0L, 255L));
        }
    }
}

std::array<Point, 4> CameraView(Point centre, double side, double turn_degrees, double tilt_degrees,
                                double axis_degrees, double distance)
{
    const double degree = std::numbers::pi / 180;
    const double turn = -turn_degrees * degree;  // y grows downwards
    const double tilt = tilt_degrees * degree;
    const double ax = std::cos(axis_degrees * degree), ay = std::sin(axis_degrees * degree);
    // The eye's distance is counted in sides, so the perspective does not depend on the size. It
    // must exceed about 0.71 times the sine of the tilt, or a near corner would reach the eye and
    // the scale below would break down.
    const double h = side / 2, eye = distance * side;
    const Point square[4] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
    std::array<Point, 4> corners;
    for (int k = 0; k < 4; ++k) {
        const double x = square[k].x * std::cos(turn) - square[k].y * std::sin(turn);
        const double y = square[k].x * std::sin(turn) + square[k].y * std::cos(turn);
        // Rodrigues' turn of (x, y, 0) about the unit axis (ax, ay, 0).
        const double along = x * ax + y * ay;
        const double across = ax * y - ay * x;  // z of axis x point
        const double X = x * std::cos(tilt) + ax * along * (1 - std::cos(tilt));
        const double Y = y * std::cos(tilt) + ay * along * (1 - std::cos(tilt));
        const double Z = across * std::sin(tilt);
        // Positive Z is farther away and shrinks. With side 1, axis 0, tilt 60 and distance 4, the
        // corner (0.5, 0.5) gets Y = 0.25 and Z = 0.433, so its scale is about 0.902.
        const double scale = eye / (eye + Z);
        corners[k] = {centre.x + X * scale, centre.y + Y * scale};
    }
    return corners;
}

RenderConditions CameraScene(const CameraConditions& k)
{
    RenderConditions c;
    c.corners = CameraView({0, 0}, 1.0, k.turn_degrees, k.tilt_degrees, k.axis_degrees);
    // The quiet zone's outline, to fit the plane.
    const Homography map = Homography::UnitSquareTo(c.corners[0], c.corners[1], c.corners[2], c.corners[3]);
    // Must match the margin in RenderSymbol, or the outline fitted here would not be the one
    // drawn.
    const double m = c.quiet_zone / k.n;
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    for (const Point& uv : {Point{-m, -m}, Point{1 + m, -m}, Point{1 + m, 1 + m}, Point{-m, 1 + m}}) {
        const Point p = map.Map(uv.x, uv.y);
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // The longer side of the outline takes the given share of the plane: a fill of 0.8 makes it
    // 204.8 pixels. One scale for both axes keeps the shape of the view.
    const double scale = k.fill * 256 / std::max(x1 - x0, y1 - y0);
    for (Point& p : c.corners)
        p = {128 + (p.x - (x0 + x1) / 2) * scale, 128 + (p.y - (y0 + y1) / 2) * scale};
    c.dark = k.dark;
    c.light = k.light;
    c.backdrop = k.light;
    c.supersampling = 8;
    c.blur_sigma = k.blur_sigma;
    c.noise_sigma = k.noise_sigma;
    c.shading = k.shading;
    c.shading_degrees = k.shading_degrees;
    c.seed = k.seed;
    return c;
}

RenderConditions UprightSquare(int left, int top, unsigned n, int pitch)
{
    // For 21 modules of pitch 4 from (20, 20) the size is 84 and the far corner (104, 104).
    const double size = static_cast<double>(n) * pitch;
    RenderConditions c;
    c.corners = {Point{double(left), double(top)}, Point{left + size, double(top)}, Point{left + size, top + size},
                 Point{double(left), top + size}};
    return c;
}

std::vector<std::uint8_t> RandomModules(unsigned n, std::uint32_t seed)
{
    std::vector<std::uint8_t> cells(static_cast<std::size_t>(n) * n);
    std::uint32_t state = seed;
    for (auto& cell : cells)
        cell = (NextRandom(state) & 0x100) ? 240 : 0;
    return cells;
}

}  // namespace symbol_test
