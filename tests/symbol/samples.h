#pragma once

// The bundled samples: how each one is made, so the generator and the tests that read
// them share one table.

#include "tests/symbol/perspective_render.h"

namespace symbol_test {

struct Sample {
    const char* name;  // coded: letter, digit, 'n', number, letter, module count
    const char* what;
    CameraConditions camera;
};

inline const Sample kSamples[] = {
    {"a1n01d11", "upright", {.n = 11, .turn_degrees = 2, .seed = 11}},
    {"a1n02t19", "turned", {.n = 19, .turn_degrees = 135, .seed = 19}},
    {"a1n03p13", "perspective", {.n = 13, .turn_degrees = 15, .tilt_degrees = 6, .axis_degrees = 200, .seed = 13}},
    {"a1n04s10", "small module count", {.n = 10, .turn_degrees = -8, .seed = 10}},
    {"a1n05g41", "large module count", {.n = 41, .turn_degrees = 1, .fill = 0.92, .seed = 41}},
    {"a1n06c23",
     "camera-like: blurred, noisy, unevenly lit",
     {.n = 23,
      .turn_degrees = 25,
      .blur_sigma = 1.0,
      .noise_sigma = 1.0,
      .shading = 0.2,
      .shading_degrees = 30,
      .dark = 50,
      .light = 200,
      .seed = 23}},
};

}  // namespace symbol_test
