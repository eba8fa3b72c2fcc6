#pragma once

// File names where the programs' single-byte texts meet the Linux file system,
// whose names are UTF-8. A name the process's code page cannot hold keeps its
// bytes as the file system gave them, so that it still names its file.

#include "platform/runtime/code_page.h"

#include <string>
#include <string_view>

namespace runtime {

// A name or path from the file system as the program's text: each '/'-separated component that is
// valid UTF-8 within the code page is converted, any other kept as it is.
std::string program_name(std::string_view disk_path);

// The file-system name of a program's name that names no file yet: its UTF-8 form, unless it
// already is UTF-8 beyond ASCII (a name that came in the file system's own form).
std::string new_disk_name(std::string_view name);

// At a program's start: `page` becomes the process's code page and each argument its program_name,
// rewritten in place (never longer than it was) only where it changes.
void take_arguments(CodePage page, int argc, char** argv);

}  // namespace runtime
