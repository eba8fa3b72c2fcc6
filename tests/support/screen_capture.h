#pragma once

#include <string>

namespace test_support {

// When SUITE_TEST_CAPTURES names a folder, saves the composed screen there as
// name.png, so that a person can look at what a test left on the screen.
void capture_screen(const std::string& name);

}  // namespace test_support
