#pragma once

// What every symbol program does once at start, before its application
// exists: the workbench's and the symbol windows' resources, the window fonts,
// and the start-up values of the symbol core.

#include "platform/windows/types.h"

void DemarrageProgrammeSymboles(HINSTANCE instance);
