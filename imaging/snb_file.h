#pragma once

// Grey-level sequence files (.SNB): records of one 256 x 256 image each,
// coded raw (type 0), by DCT with events (1) or Huffman coding (2), or by
// run length after binarisation (3). All numbers least significant byte first.
//
// Record: 32-bit size of the previous record (0 for the first), 32-bit
// size of this record (8 + header size + code size; 0 in the end link),
// the 23-byte header, the code. The file ends with an end link.
//
// One file is read at a time (module state). No size read from the file is
// trusted: a link, header or code size that does not fit its buffer or the
// file ends the read with a failure result.

#include <cstdint>
#include <cstdio>

#include "platform/runtime/dos_time.h"

constexpr int taille_en_tete_image = 23;
constexpr long taille_code_max = 65536;
// Offsets kept for direct access: images 0 to 16382.
constexpr int32_t nb_addebim_max = 16383;

struct en_tete_image {
    int16_t taille;        // header size, 23
    unsigned char type;    // coding type 0..3
    int16_t qualite;       // DCT quality factor
    struct time heure;     // time of coding
    struct date date_im;   // date of coding
    uint16_t taille_code;  // code size; 0 for 65536 bytes
    int16_t xmin, xmax;    // window of a type 3 code
    int16_t ymin, ymax;
};

struct caracseqnb {
    int32_t nbimages;
    int32_t taille;  // file size, end link included
    float taille_moy;
};

// Reading state: the current link, header and code, the image number and
// the record offsets of the last scan.
extern int32_t chaine[2];
extern en_tete_image en_tete_im;
extern int16_t taille_en_tete;
extern unsigned char* bufim1;
extern int32_t nbimage1;
extern int32_t* tab_addebim;
// The open file of the grey-level sequence player and its scan.
extern FILE* in1;
extern caracseqnb carseqnb;

// Header bytes to and from the record.
void Lit_en_tete(const unsigned char* bytes, en_tete_image* header);
void Ecr_en_tete(const en_tete_image* header, unsigned char* bytes);

// Stamps the time, codes the plane by the header's type into `code`
// (65536 bytes) and stores the code size in the header; returns it.
uint16_t Code_nb(en_tete_image* header, const unsigned char* plane, unsigned char* code, int threshold,
                 const unsigned char* reference);
// Decodes `code` (65536 bytes) into the plane by the header's type.
void Decode_nb(const en_tete_image* header, unsigned char* plane, const unsigned char* code);

// Each returns 0, or 1 for a corrupt or unreadable file (the first image
// is then current again when there is one).
int Init_debut1(FILE* f);
int Lect_im(FILE* f, int skip);
int Avance(FILE* f, int skip);
int Recule(FILE* f, int skip);

// Makes image n current and decodes it into the plane when one is given;
// returns the record's size, or -1 for a number outside the file or a
// corrupt file.
int32_t Animaseq(FILE* f, int32_t n, unsigned char* plane);
// Scan result of a file whose data stop inside its last record (a recording
// killed mid-write): the whole records before it are counted and played.
constexpr int fin_coupee = 2;
// Scans the file; 0 done, fin_coupee when the last record is cut, 1 for a
// corrupt file (c then zero).
int Carseqnb(FILE* f, caracseqnb* c);

// Writers for the recorder: one record (the code size 0 writes 65536 code
// bytes), returning the record's size or 0 on a failed write; the end link.
int32_t Ecr_enreg_nb(FILE* f, int32_t previous, const en_tete_image* header, const unsigned char* code);
int Ecr_fin_nb(FILE* f, int32_t previous);
