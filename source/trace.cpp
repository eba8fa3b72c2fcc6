/*
 * Appends diagnostic lines to the text file named by szNomTraceur, provided fTracage is not 0. The
 * overloads for a second text, a number or a byte table all end in the two-argument Trace, which
 * does the writing. ActiveTracage starts a new file, and later lines are added after its opening
 * line.
 */
#include "source/trace.h"

#include "source/erreur.h"

#include "platform/runtime/dos_file.h"
#include "platform/runtime/dos_time.h"

#include <cstdio>

std::uint16_t fTracage = 1;
char szNomTraceur[512] = "wtraceur.txt";

std::uint16_t Trace(const char* text, std::uint16_t reference)
{
    if (fTracage == 0)
        return 1;
    if (reference != 0) {
        // The callback passes reference 0, so the merged text takes the writing path and the
        // recursion stops after one level.
        ReferenceMerge(text, reference, [](const char* buffer) { return Trace(buffer, 0); });
        return 1;
    }
    std::FILE* file = dos_fopen(szNomTraceur, "at");
    if (file == nullptr)
        return 0;
    const bool written = std::fprintf(file, "%s\n", text != nullptr ? text : "") >= 0;
    // fclose comes first so that the file is closed even after a failed write; it also reports
    // errors that buffering had held back.
    return std::fclose(file) == 0 && written ? 1 : 0;
}

std::uint16_t Trace(const char* text, const char* second, int reference)
{
    // The cast picks, among the overloads of Trace, the one whose signature matches OutputRoutine.
    return AutoStringMerge(text, second, static_cast<std::uint16_t>(reference), static_cast<OutputRoutine>(Trace));
}

std::uint16_t Trace(const char* text, unsigned long value, int reference)
{
    return AutoStringMerge(text, value, static_cast<std::uint16_t>(reference), static_cast<OutputRoutine>(Trace));
}

void Trace(const char* title, const std::uint8_t* table, unsigned count, std::uint16_t reference)
{
    if (table == nullptr) {
        Trace(title, "(Table vide)", reference);
        return;
    }
    Trace(title, reference);
    for (unsigned i = 0; i < count; ++i) {
        // The longest line, a ten-digit index and a three-digit byte, takes 16 characters.
        char line[32];
        std::snprintf(line, sizeof line, "%3u : %d", i, table[i]);
        Trace(line, 0);
    }
}

std::uint16_t ActiveTracage(std::uint8_t on)
{
    fTracage = on;
    if (on == 0)
        return 1;
    std::FILE* file = dos_fopen(szNomTraceur, "wt");
    if (file == nullptr) {
        fTracage = Erreur("Ouverture impossible du fichier de traçage ");
        return 0;
    }
    struct date day;
    struct time moment;
    getdate(&day);
    gettime(&moment);
    const bool written = std::fprintf(file, "Ouverture du traceur le %d/%d/%d à %d:%d'%d\".\n", day.da_day, day.da_mon,
                                      day.da_year, moment.ti_hour, moment.ti_min, moment.ti_sec) >= 0;
    // A trace file that cannot take its first line (a full disk) is no trace file.
    if (std::fclose(file) != 0 || !written) {
        fTracage = Erreur("Ouverture impossible du fichier de traçage ");
        return 0;
    }
    return 1;
}
