#pragma once

// The station's program: the start in a fixed order, the title page, the menu tree driven by the
// code `choix` (its decimal digits are the path: 0 main menu, 5, 50, 51 .. 53, 510 .. 533) and the
// dispatcher that runs the operation of a code.

#include <cstdint>

extern std::int32_t choix;

// The start and the endless menu loop; the program ends through "SORTIE" (exit status 0, or 1 when
// "PARAM.DAT" could not be written) or a fatal error.
[[noreturn]] void qubdos();
// "SORTIE": the text screen back, "PARAM.DAT" written, the end (also when the station is asked to end from
// outside: its window closed, SIGTERM, SIGINT).
[[noreturn]] void sortie();
void Menu();
void Aff_Menu(const char* titre, const char* i1, const char* i2, const char* i3, const char* i4, const char* i5,
              const char* i6, const char* i7, const char* i8, const char* i9);
// Runs the entry of the current code, then drops its last digit.
void Lancprog();
char Page_de_garde();
// One turn of the menu loop after the selection screen returned `touche` (ESC or a digit).
void Pas_de_menu(char touche);
