#pragma once

// Binary sequence files (.SEQ): run-length coded records chained by their
// lengths, then an end link, then an optional 256-byte trailer.
//
// Record: previous record's length and this record's length (link
// included), unsigned 16-bit, most significant byte first; then the code
// (seq_runlength.h). End link: the last record's length, then 0.
//
// One file is read at a time: the reading state (record number, last link,
// the 8192-byte block buffer and its position) lives in this module and
// describes the stream last passed in. The reader trusts no length from the
// file: a length that cannot be a record, or a record running past the
// data, ends the read with a failure result.

#include <cstdint>
#include <cstdio>

#include "imaging/seq_time.h"

constexpr int taille_bloc_seq = 8192;
constexpr int taille_identseq = 256;

// The trailer. Numbers are least significant byte first in the file.
struct identseq {
    char texte[4];     // "SEQ" and a zero byte when present
    int32_t nbimages;  // "NB. IMAGES"
    int16_t xmin;      // "XMIN"
    int16_t xmax;      // "XMAX"
    int16_t ymin;      // "YMIN"
    int16_t ymax;      // "YMAX"
    int16_t seuil;     // "SEUIL"
    int16_t vitesse;   // rate index 1..15
    uint16_t parite;   // 0 "IMPAIRE", 1 "PAIRE", 2 and 3 "IGNOREE"
    unsigned char reste[234];
};

// Result of showing one image.
struct carimagseq {
    uint16_t longueur;  // record length, link included
    int32_t nbpoints;   // white points
};

// Result of a scan.
struct caracseq {
    int32_t nbimages;
    int32_t taille;  // record area, end link included
    int32_t nbpoints_max;
    float profil[512];
    float taille_moy;
    float vitesse;  // images per second
};

// Scan results of the open file, kept for the player and the searches.
extern caracseq carseq;
extern ftime ft;
extern int ident;
// The open file of the binary sequence player, its trailer, the last image
// shown and that image's date and time.
extern FILE* in;
extern identseq id;
extern carimagseq carimseq;
extern ftime tc;

// Block buffer. Each returns 0, or 1 when the file cannot give what is asked.
int Init_debut(int32_t* nbimage, int* prec, int* suiv, int* iseq, int* flagseq, int* taille, FILE* f, int* compt,
               unsigned char* buffer);
int Incr_buf(int* iseq, int* flagseq, int* taille, FILE* f, int* compt, unsigned char* buffer);
int Decr_buf(int* iseq, int* flagseq, int* taille, FILE* f, int* compt, unsigned char* buffer);
int Calprec_suiv(int* prec, int* suiv, int* iseq, int* flagseq, int* taille, FILE* f, int* compt,
                 unsigned char* buffer);

// Decoding of one record's code of `length` bytes at the position: the
// number of white points, or -1 for a code that is malformed or runs past
// the data.
int32_t Decodbin(int length, int* iseq, int* flagseq, int* taille, FILE* f, int* compt, unsigned char* buffer,
                 unsigned char* plane);
int32_t Calnbptbin(int length, int* iseq, int* flagseq, int* taille, FILE* f, int* compt, unsigned char* buffer);
int32_t Trf_affbin(int length, int* iseq, int* flagseq, int* taille, FILE* f, int* compt, unsigned char* buffer,
                   unsigned char* plane, unsigned char* copy);
int32_t Trf_bin(int length, int* iseq, int* flagseq, int* taille, FILE* f, int* compt, unsigned char* buffer,
                unsigned char* copy);

// Image n (a number at or past the end gives the first image): mode 0
// decodes into `destin`, 1 decodes and copies the code into `buffer`, 2
// copies the code only. 0 done; 1 for an empty or corrupt file.
int Animabin3(FILE* f, int32_t n, carimagseq* result, unsigned char* buffer, int mode);
// The same, decoding into `plane` instead of `destin`.
int Lect_imagebin(FILE* f, int32_t n, carimagseq* result, unsigned char* buffer, int mode, unsigned char* plane);
int Animabin(FILE* f, int32_t n, carimagseq* result);
int Animabin1(FILE* f, int32_t n, carimagseq* result, unsigned char* buffer);
int Animabin2(FILE* f, int32_t n, carimagseq* result, unsigned char* buffer);

// Next or previous image with at least minPoints white points (the last or
// the first image when none has); -1 for an empty or corrupt file.
int32_t Recimsuiv(FILE* f, int32_t minPoints);
int32_t Recimprec(FILE* f, int32_t minPoints);

// Scans the whole file; 0 done, 1 for a corrupt file (c then zero).
int Carseqbin(FILE* f, identseq* id, caracseq* c);

// Reads the trailer; 0 when it is present.
int Lect_identseq(identseq* id, FILE* f);

// Writers of the byte layouts, for the recorder and the editor.
int Ecr_lienbin(FILE* f, unsigned prec, unsigned suiv);
int Ecr_identseq(const identseq* id, FILE* f);
