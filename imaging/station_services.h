#pragma once

// What the DOS build of the imaging library uses of the DOS station: the VGA
// view of a plane, the timer-tick hook with its ESC flag, the allocation
// report and the histogram screen. Only the DOS build includes this.

#if SUITE_DOS
#include "station_services/err_alloc.h"
#include "station_services/histogramme.h"
#include "station_services/interruption.h"
#include "station_services/vga.h"
#endif
