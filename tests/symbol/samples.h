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

// All of them as a camera sees a printed label: somewhat blurred, a little noisy, grey ink on
// grey paper.
inline const Sample kSamples[] = {
    {"a1n01d13",
     "upright",
     {.n = 13, .turn_degrees = 2, .blur_sigma = 0.8, .noise_sigma = 0.5, .dark = 50, .light = 200, .seed = 13}},
    {"a1n02t25", "turned", {.n = 25, .turn_degrees = -60, .dark = 50, .light = 200, .seed = 25}},
    {"a1n03p19",
     "perspective",
     {.n = 19,
      .turn_degrees = 25,
      .tilt_degrees = 5,
      .axis_degrees = 200,
      .blur_sigma = 0.8,
      .noise_sigma = 0.5,
      .dark = 50,
      .light = 200,
      .seed = 19}},
    {"a1n04s10",
     "small module count",
     {.n = 10, .turn_degrees = 135, .blur_sigma = 0.8, .noise_sigma = 0.5, .dark = 50, .light = 200, .seed = 10}},
    {"a1n05g35",
     "large module count",
     {.n = 35, .turn_degrees = 2, .blur_sigma = 1.0, .noise_sigma = 1.0, .dark = 50, .light = 200, .seed = 35}},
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
