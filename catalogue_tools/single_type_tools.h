#pragma once

// Pendrusk, Halvimot and Gorvelin: each converts one kind of catalogue with
// the older driver. They differ only in a row of settings; each tool's main
// names its row.
int SingleTypeMain(int argc, char** argv, const char* tool);
