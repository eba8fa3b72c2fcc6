/*
 * Turns typed lines into numbers, strictly. Both parsers share the template `lire` and differ only
 * in the conversion passed in; Demande_entiers repeats the question until a line passes.
 */
#include "station/saisie.h"

#include "station/dialogues.h"

#include <cerrno>
#include <cstdlib>

namespace {

bool blanc(char c)
{
    return c == ' ' || c == '\t';
}

// Values are stored as they are read, so a false return may leave the first ones replaced. An
// empty line succeeds with a count of 0.
template <typename T, typename Convert>
bool lire(const char* ligne, T* valeurs, int nombre, int* donnes, Convert convertir)
{
    int n = 0;
    const char* p = ligne;
    for (;;) {
        while (blanc(*p))
            ++p;
        if (*p == '\0')
            break;
        if (n == nombre)
            return false;
        char* fin = nullptr;
        // The conversion sets errno on overflow but does not clear it, so an old error would
        // reject a good number.
        errno = 0;
        const T v = convertir(p, &fin);
        // A number must end at a blank or at the end of the line: 12a is refused.
        if (fin == p || errno != 0 || (*fin != '\0' && !blanc(*fin)))
            return false;
        valeurs[n++] = v;
        p = fin;
    }
    if (donnes != nullptr)
        *donnes = n;
    return true;
}

}  // namespace

bool Lire_entiers(const char* ligne, long* valeurs, int nombre, int* donnes)
{
    return lire(ligne, valeurs, nombre, donnes, [](const char* p, char** fin) { return std::strtol(p, fin, 10); });
}

bool Lire_reels(const char* ligne, float* valeurs, int nombre, int* donnes)
{
    return lire(ligne, valeurs, nombre, donnes, [](const char* p, char** fin) { return std::strtof(p, fin); });
}

void Demande_entiers(const char* prompt, long* valeurs, int nombre, long min, long max)
{
    // Nine is the size of `lus`; outside 1..9 nothing is asked and `valeurs` keeps its contents.
    if (nombre < 1 || nombre > 9)
        return;
    for (;;) {
        char ligne[81];
        Ent_mes_val(ligne, sizeof ligne, prompt);
        long lus[9] = {};
        int donnes = 0;
        if (!Lire_entiers(ligne, lus, nombre, &donnes) || donnes != nombre)
            continue;
        bool dans = true;
        for (int i = 0; i < nombre; ++i)
            dans = dans && lus[i] >= min && lus[i] <= max;
        if (!dans)
            continue;
        // Copied only after every check, so a rejected line never reaches the caller.
        for (int i = 0; i < nombre; ++i)
            valeurs[i] = lus[i];
        return;
    }
}
