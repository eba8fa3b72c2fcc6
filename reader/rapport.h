#pragma once

// The reading report: a text file to which one line per reading is appended,
// after three header lines when the file is new (date and time, the line
// finder's "present state", the reader's options).

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "symbol/data_matrix.h"
#include "symbol/geometry.h"

// What one report line says of a reading.
struct LectureRapportee {
    const char* image = "";  // the image read; only its file name is written
    const TDataMatrix* symbole = nullptr;
    std::uint16_t frequence_forcee = 0;  // non-zero: the count was given, not measured
    TQuadrilatere quad = QuadrilatereErreur;
    const char* symbole_associe = "";   // the reference symbol's name
    const char* comparaison = nullptr;  // the comparator's result, null when there is none
    const char* duree = "";             // the reading time in seconds, as the INI file holds it
};

// The line, cut to size - 1 characters; it never holds more than 1023.
void RedigeLigneRapport(const LectureRapportee& lecture, char* line, std::size_t size);

// The reader's options in the third header line.
struct OptionsRapportees {
    bool redressement = false;
    bool support_horloge = true;
    std::uint16_t proprietes = 248;
};

// What stands under the report's name. A report is known by its header: its first line a date and
// a time ("d/m/y h:mm:ss"), its third line "Lec:redress=..."; an empty file counts as one, as it holds
// nothing to lose. Anything else (another kind of file, a folder, a device) is not the program's to
// remove or to write to; nor is one of the run's inputs, whatever it holds.
enum class NatureRapport { Absent, Rapport, Entree, Autre };
NatureRapport Nature(const char* file, std::initializer_list<const char*> entrees);

// Appends the line to the report, after the header when the file did not exist. 0 when the file
// is no report, cannot be opened or the write fails; the report is then left as it was.
int AjouteAuRapport(const char* file, const char* etat_present, const OptionsRapportees& options, const char* line);
