/*
 * Installs and removes an interrupt handler and polls the keyboard from it. Oldinter is a single
 * slot, so each Init_vectit needs its Resti_vectit before the next install, or the first saved
 * handler is lost.
 */
#include "station_services/interruption.h"

#include "platform/dos/keyboard.h"
#include "platform/dos/timer.h"

volatile std::int16_t testclav = 0;
void (*Oldinter)() = nullptr;

void Init_vectit(void (*handler)(), int vector)
{
    dos::disable();
    Oldinter = dos::getvect(vector);
    dos::setvect(vector, handler);
    dos::enable();
}

void Resti_vectit(int vector)
{
    dos::disable();
    dos::setvect(vector, Oldinter);
    dos::enable();
}

void Testclav_inter()
{
    if (dos::kbhit()) {
        int key = dos::getch();
        // Taking the second byte too keeps it from being read at a later tick as a key of its own.
        if (key == 0 && dos::kbhit())
            key = dos::getch();
        if (key == 27)
            testclav = 1;
    } else {
        testclav = 0;
    }
    if (Oldinter != nullptr)
        Oldinter();
}
