#pragma once

// Renders a matrix symbol in perspective into a 256 x 256 grey plane, for the
// end-to-end tests and benchmarks of locating and reading a symbol.
//
// Pixels follow the convention of symbol/geometry.h: pixel (x, y) is centred
// on the integer point (x, y) and takes the grey of the module there. An
// upright symbol between integer corners (left, top) and (right, bottom) thus
// covers the pixels left .. right - 1 and top .. bottom - 1.

#include <array>
#include <cstdint>
#include <vector>

namespace symbol_test {

struct Point {
    double x = 0;
    double y = 0;
};

// The projective map of the unit square (u to the right, v downwards) onto a
// quadrilateral; the inverse carries a plane point back to the square.
class Homography {
public:
    static Homography UnitSquareTo(Point p00, Point p10, Point p11, Point p01);
    Point Map(double u, double v) const;
    // False for a point on or beyond the horizon of the map.
    bool MapBack(double x, double y, double* u, double* v) const;

private:
    std::array<double, 9> forward_{};
    std::array<double, 9> inverse_{};
};

struct RenderConditions {
    // Images of the outer corners of the symbol as its matrix stands: the
    // top-left corner of module (0, 0), then top-right, bottom-right, bottom-left.
    std::array<Point, 4> corners{};
    // The symbol turned within its quadrilateral by this many quarter turns,
    // counter-clockwise on the screen.
    int quarter_turns = 0;
    std::uint8_t dark = 30;
    std::uint8_t light = 220;
    // Light margin around the symbol, in modules; beyond it the backdrop.
    double quiet_zone = 2.0;
    std::uint8_t backdrop = 220;
    // Sub-samples per pixel side (1: the pixel centre only).
    int supersampling = 1;
    // Uneven lighting: the grey levels scaled by 1 + shading * t, t running from -1 to 1
    // across the plane in the direction shading_degrees (0 to the right, 90 downwards).
    double shading = 0;
    double shading_degrees = 0;
    // Passes of a 3 x 3 box blur.
    int blur_passes = 0;
    // Gaussian blur of this standard deviation in pixels (a lens slightly out of focus).
    double blur_sigma = 0;
    // Uniform noise of this amplitude (grey levels), reproducible from the seed.
    int noise = 0;
    // Gaussian sensor noise of this standard deviation (grey levels), from the same seed.
    double noise_sigma = 0;
    std::uint32_t seed = 1;
};

// cells: n x n module bytes, row-major; a module is dark when value & 0xF0.
void RenderSymbol(const std::uint8_t* cells, unsigned n, const RenderConditions& conditions, std::uint8_t* plane);

// An upright square symbol of n modules of `pitch` pixels whose top-left
// corner is at (left, top).
RenderConditions UprightSquare(int left, int top, unsigned n, int pitch);

// The corners of a square symbol of `side` pixels seen by a pinhole camera: the symbol's
// plane tilted by `tilt_degrees` about an axis at `axis_degrees` in that plane, turned by
// `turn_degrees` counter-clockwise on the screen, its centre at `centre`. `distance` is the
// camera's distance over the side: the smaller, the stronger the perspective.
std::array<Point, 4> CameraView(Point centre, double side, double turn_degrees, double tilt_degrees,
                                double axis_degrees, double distance = 2.0);

// A camera-like scene of an n-module symbol: CameraView's corners, the symbol with its
// quiet zone filling `fill` of the plane's side, centred; anti-aliased (8 x 8 samples),
// the other defects as given.
struct CameraConditions {
    unsigned n = 21;
    double turn_degrees = 0;
    double tilt_degrees = 0;
    double axis_degrees = 0;
    double fill = 0.85;
    double blur_sigma = 0;
    double noise_sigma = 0;
    double shading = 0;
    double shading_degrees = 0;
    std::uint8_t dark = 40;
    std::uint8_t light = 210;
    std::uint32_t seed = 1;
};
RenderConditions CameraScene(const CameraConditions& camera);

// Reproducible pseudo-random module bytes (0 or 240) for n x n inner modules.
std::vector<std::uint8_t> RandomModules(unsigned n, std::uint32_t seed);

}  // namespace symbol_test
