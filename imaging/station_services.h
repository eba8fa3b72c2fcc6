#pragma once

// What the DOS build of the imaging library uses of the DOS station: the VGA
// view of a plane, the timer-tick hook with its ESC flag, the allocation
// report and the histogram screen. Only the DOS build includes this.

#if SUITE_DOS
#include "station/services/err_alloc.h"
#include "station/services/histogramme.h"
#include "station/services/interruption.h"
#include "station/services/vga.h"
#endif
