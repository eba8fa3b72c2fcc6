/*
 * Converts names between UTF-8 and the process's code page. Paths are converted one component at a
 * time, so a component that cannot be converted does not keep the others from it. take_arguments
 * sets the code page first because program_name reads it.
 */
#include "platform/runtime/file_names.h"

#include <cstring>

namespace runtime {

std::string program_name(std::string_view disk_path)
{
    std::string result;
    result.reserve(disk_path.size());
    std::size_t start = 0;
    // With <= an empty path or a trailing '/' still gets its empty last component; start then
    // passes the size and the loop ends.
    while (start <= disk_path.size()) {
        std::size_t end = disk_path.find('/', start);
        if (end == std::string_view::npos)
            end = disk_path.size();
        const std::string_view component = disk_path.substr(start, end - start);
        std::string converted;
        result += code_page_from_utf8(component, code_page(), converted) ? converted : std::string(component);
        if (end < disk_path.size())
            result += '/';
        start = end + 1;
    }
    return result;
}

std::string new_disk_name(std::string_view name)
{
    return is_utf8_beyond_ascii(name) ? std::string(name) : utf8_from_code_page(name, code_page());
}

void take_arguments(CodePage page, int argc, char** argv)
{
    set_code_page(page);
    for (int i = 0; i < argc && argv != nullptr && argv[i] != nullptr; ++i) {
        const std::string converted = program_name(argv[i]);
        // The + 1 copies the terminator too, which ends the argument earlier when its text shrank.
        if (converted != argv[i])
            std::memcpy(argv[i], converted.c_str(), converted.size() + 1);
    }
}

}  // namespace runtime
