#pragma once

// Numbers typed by the user: a line read with Ent_mes_val holds them separated by blanks. A line
// counts only when each value it holds is a whole number (or a real) and nothing else is there;
// otherwise the question is asked again.

// Asks until the line holds exactly `nombre` integers, each within [min, max].
void Demande_entiers(const char* prompt, long* valeurs, int nombre, long min, long max);
// Parses up to `nombre` integers: those given replace the first values, the others keep theirs;
// false when the line holds anything else.
bool Lire_entiers(const char* ligne, long* valeurs, int nombre, int* donnes = nullptr);
// The same for reals.
bool Lire_reels(const char* ligne, float* valeurs, int nombre, int* donnes = nullptr);
