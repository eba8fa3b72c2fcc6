#pragma once

// A memory shortage the station cannot go on without: back to the text screen, "Erreur
// d'allocation mémoire sur la variable : " and the name, then the end with status 1.
[[noreturn]] void Err_alloc(const char* name);
