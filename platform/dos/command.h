#pragma once

// The command interpreter, as far as the programs ran it: "dir", with "/p"
// to stop after each screenful, listed on the console by the stand-in
// itself. Nothing else is run; an unknown command gives -1.

namespace dos {

int system(const char* command);
// farcoreleft: what the far heap would still give, a figure of a 640 KB DOS machine.
long farcoreleft();

}  // namespace dos
