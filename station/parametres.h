#pragma once

// The station's settings kept between runs in "PARAM.DAT" (in the directory the station started
// from), and the working context: the four planes saved to and restored from the current directory.
// The settings themselves are the imaging library's globals (modvis, modsor, modcoul, visnb,
// parite, voiecam, nbint, camcoul, connex).

#include <cstdint>

// The record of "PARAM.DAT": nine 16-bit little-endian integers, no header.
struct parametre {
    std::int16_t modvis;
    std::int16_t modsor;
    std::int16_t modcoul;
    std::int16_t visnb;
    std::int16_t parite;
    std::int16_t voiecam;
    std::int16_t nbint;
    std::int16_t camcoul;
    std::int16_t connex;
};
static_assert(sizeof(parametre) == 18);

// The start drive (0 = A) and directory ("C:\" and the directory, no leading backslash).
extern std::int16_t diskinit;
extern char dirinit[66];

void Sauve_repinit();
void Resti_repinit();
// 1 when a whole record was read; a field out of its range keeps its start value.
int Resti_param();
// 1 when the record was written in the start directory.
int Ecri_param();
// Non-zero when every file was written; a file that cannot be written is reported.
int Ecri_contexte();
// Restores nothing unless every file is there whole; a missing or short file is reported.
void Resti_contexte();
