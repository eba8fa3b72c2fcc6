#pragma once

// What the DOS build of the imaging library uses of the DOS station: the VGA
// view of a plane, the timer-tick hook with its ESC flag, the allocation report.
// Only the DOS build includes this; the station supplies the definitions.

#if SUITE_DOS

void Affimvga(unsigned char* p);
void Init_vectit(int vector, void (*handler)());
void Resti_vectit(int vector);
void Testclav_inter();
extern volatile int testclav;
void Err_alloc(const char* name);

#endif

#if SUITE_DOS
#include <cstdint>
// The station's histogram screen.
void Visuhist(std::uint16_t* hist, std::uint16_t* cum);
#endif
