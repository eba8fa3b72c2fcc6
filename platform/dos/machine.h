#pragma once

// The whole DOS machine back to power-on (tests): text mode, no graphics
// started, empty keyboard and input, mouse reset, vectors and ticks cleared,
// drives from the environment. The board has its own reset.

namespace dos {

void reset_machine();

}  // namespace dos
