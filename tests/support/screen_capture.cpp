/*
 * Writes a copy of the screen as a PNG file, making the folder first, and does nothing when the
 * variable is unset or empty.
 */
#include "screen_capture.h"

#include <cstdlib>
#include <filesystem>

#include "platform/windows/png_writer.h"
#include "platform/windows/screen.h"

namespace test_support {

void capture_screen(const std::string& name)
{
    const char* folder = std::getenv("SUITE_TEST_CAPTURES");
    if (folder == nullptr || *folder == '\0')
        return;
    std::filesystem::create_directories(folder);
    platform::write_png((std::filesystem::path(folder) / (name + ".png")).string(), platform::screen_copy());
}

}  // namespace test_support
