/*
 * Loads PNG files through cairo into surfaces, and PDF pages by having pdftoppm write a temporary
 * PNG that is read the same way and then removed. Failures come back as an empty surface, not as
 * an exception from the decoder.
 */
#include "pictures.h"

#include <cairo.h>

#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace test_support {

platform::Surface read_png(const std::string& path)
{
    // Cairo returns a surface even on failure, with the error in its status, so it is destroyed on
    // both paths.
    cairo_surface_t* image = cairo_image_surface_create_from_png(path.c_str());
    platform::Surface picture;
    if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
        cairo_surface_flush(image);
        int width = cairo_image_surface_get_width(image);
        int height = cairo_image_surface_get_height(image);
        int stride = cairo_image_surface_get_stride(image);
        const unsigned char* data = cairo_image_surface_get_data(image);
        picture = platform::Surface(width, height);
        // Rows are stride bytes apart, which may exceed the width; the mask drops the top byte,
        // leaving red, green and blue.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                picture.set(x, y, reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] & 0xFFFFFF);
    }
    cairo_surface_destroy(image);
    return picture;
}

platform::Surface pdf_page(const std::string& path, int page, double dots_per_inch)
{
    // The process id keeps test programs running side by side from overwriting each other's page.
    std::filesystem::path stem = std::filesystem::temp_directory_path() / ("page-" + std::to_string(::getpid()));
    std::string number = std::to_string(page);
    std::string resolution = std::to_string(dots_per_inch);
    // With -singlefile the output is the stem plus ".png", without a page number.
    std::vector<std::string> words{"pdftoppm", "-png", "-singlefile", "-f", number, "-l", number, "-r", resolution,
                                   path,       stem.string()};
    // These pointers lead into words, which must stay unchanged until the spawn.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    if (posix_spawnp(&child, "pdftoppm", nullptr, nullptr, argv.data(), environ) != 0 ||
        waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    std::string png = stem.string() + ".png";
    platform::Surface picture = read_png(png);
    std::filesystem::remove(png);
    return picture;
}

}  // namespace test_support
