/*
 * Writes, indexes and plays a file of image records chained in both directions. A link opens each
 * record with the size of the one before and its own size, and an own size of 0 ends the chain.
 * Once Lect_im succeeds the file stands at the next link, so Avance reads on from there and Recule
 * steps back by the sizes in chaine. Position, header and code are shared globals, so one file is
 * played at a time. Animaseq jumps by the offsets Carseqnb has gathered and otherwise moves step
 * by step.
 */
#include "imaging/snb_file.h"

#include <cstdint>
#include <cstring>
#include <memory>

#include "imaging/dct_coder.h"
#include "imaging/seq_runlength.h"

// Link of the current record: [0] is the size of the record before, 0 for the first, and [1] its
// own size, 0 at the end link.
int32_t chaine[2] = {0, 0};
en_tete_image en_tete_im{};
int16_t taille_en_tete = 0;
// Code of the last image read in full; a skipped record leaves it and en_tete_im as they were.
unsigned char* bufim1 = nullptr;
// Counts from 0 and must move together with chaine and the file position.
int32_t nbimage1 = 0;
int32_t* tab_addebim = nullptr;
FILE* in1 = nullptr;
caracseqnb carseqnb{};

namespace {

constexpr int taille_lien = 8;
// The largest record: the link, the largest header its size word can give, a whole plane.
constexpr int32_t taille_enreg_max = taille_lien + INT16_MAX + taille_code_max;

// The file the position and the index belong to; another file makes Init_debut1 drop the index.
FILE* flux1 = nullptr;
// Entries of tab_addebim filled by the last scan of flux1.
int32_t nb_addebim = 0;
// Size of flux1, the bound of every seek.
long taille_fichier = 0;

int16_t get16(const unsigned char* p)
{
    return static_cast<int16_t>(p[0] | p[1] << 8);
}

int32_t get32(const unsigned char* p)
{
    // The top byte is shifted as unsigned, since a set high bit would not fit a signed int.
    return static_cast<int32_t>(p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24);
}

void put16(unsigned char* p, int v)
{
    p[0] = static_cast<unsigned char>(v & 0xFF);
    p[1] = static_cast<unsigned char>((v >> 8) & 0xFF);
}

void put32(unsigned char* p, int32_t v)
{
    put16(p, static_cast<int>(v & 0xFFFF));
    put16(p + 2, static_cast<int>(static_cast<uint32_t>(v) >> 16));
}

// A record holds a link, a header of at least 23 bytes and a code of at most 65536.
bool record_size(int32_t size)
{
    // The upper bound needs taille_fichier, so the file must be measured before any link is read.
    return size >= taille_lien + taille_en_tete_image && size <= taille_fichier;
}

// Reads a link; at the very end of the data an end link is assumed, as
// the recording stopped there.
int read_link(FILE* f)
{
    unsigned char bytes[taille_lien];
    size_t got = std::fread(bytes, 1, taille_lien, f);
    // Only a clean stop between records counts as an end; 1 to 7 leftover bytes are an error.
    if (got == 0 && std::feof(f)) {
        chaine[1] = 0;
        return 0;
    }
    if (got != taille_lien)
        return 1;
    chaine[0] = get32(bytes);
    chaine[1] = get32(bytes + 4);
    if (chaine[1] != 0 && !record_size(chaine[1]))
        return 1;
    return chaine[0] != 0 && !record_size(chaine[0]) ? 1 : 0;
}

bool allocate()
{
    // Buffers already obtained are kept, so a call after a failed allocation asks only for what is
    // lacking.
    if (!bufim1)
        bufim1 = new (std::nothrow) unsigned char[taille_code_max]();
    if (!tab_addebim)
        tab_addebim = new (std::nothrow) int32_t[nb_addebim_max + 1]();
    return bufim1 && tab_addebim;
}

int broken(FILE* f)
{
    // Goes back to the first image so that the shared state matches the file again, yet still
    // reports the failure.
    Init_debut1(f);
    return 1;
}

int32_t lost(FILE* f)
{
    Init_debut1(f);
    return -1;
}

// The state of a file without a whole record: no image current.
void no_image(FILE* f)
{
    nbimage1 = 0;
    chaine[0] = chaine[1] = 0;
    std::rewind(f);
}

}  // namespace

void Lit_en_tete(const unsigned char* b, en_tete_image* h)
{
    h->taille = get16(b);
    h->type = b[2];
    h->qualite = get16(b + 3);
    h->heure = {b[5], b[6], b[7], b[8]};
    h->date_im = {get16(b + 9), static_cast<char>(b[11]), static_cast<char>(b[12])};
    // Read as unsigned, or a code of 40000 bytes would come out negative.
    h->taille_code = static_cast<uint16_t>(get16(b + 13));
    h->xmin = get16(b + 15);
    h->xmax = get16(b + 17);
    h->ymin = get16(b + 19);
    h->ymax = get16(b + 21);
}

void Ecr_en_tete(const en_tete_image* h, unsigned char* b)
{
    put16(b, h->taille);
    b[2] = h->type;
    put16(b + 3, h->qualite);
    // The time is stored as minute, hour, hundredths, second; Lit_en_tete relies on the same
    // order.
    b[5] = h->heure.ti_min;
    b[6] = h->heure.ti_hour;
    b[7] = h->heure.ti_hund;
    b[8] = h->heure.ti_sec;
    put16(b + 9, h->date_im.da_year);
    b[11] = static_cast<unsigned char>(h->date_im.da_day);
    b[12] = static_cast<unsigned char>(h->date_im.da_mon);
    put16(b + 13, h->taille_code);
    put16(b + 15, h->xmin);
    put16(b + 17, h->xmax);
    put16(b + 19, h->ymin);
    put16(b + 21, h->ymax);
}

uint16_t Code_nb(en_tete_image* header, const unsigned char* plane, unsigned char* code, int threshold,
                 const unsigned char* reference)
{
    gettime(&header->heure);
    getdate(&header->date_im);
    int size = 0;
    switch (header->type) {
    // The size stays 0, which stands for a whole plane, as 65536 does not fit the 16-bit field.
    case 0: std::memcpy(code, plane, taille_code_max); break;
    case 1:
    case 2: size = Code_dct(static_cast<char>(header->type), header->qualite, plane, code); break;
    case 3:
        size = Codbin(code, plane, header->xmin, header->xmax, header->ymin, header->ymax, threshold, reference);
        break;
    default: break;
    }
    header->taille_code = static_cast<uint16_t>(size);
    return header->taille_code;
}

void Decode_nb(const en_tete_image* header, unsigned char* plane, const unsigned char* code)
{
    long size = header->taille_code == 0 ? taille_code_max : header->taille_code;
    switch (header->type) {
    case 0: std::memcpy(plane, code, taille_code_max); break;
    case 1:
    case 2: Decode_dct(static_cast<char>(header->type), header->qualite, plane, code, size); break;
    // Here 0 really means no bytes: an image without white has an empty code and decodes to a
    // cleared plane.
    case 3: Syntbin(header->taille_code, code, plane); break;
    default: break;
    }
}

int Init_debut1(FILE* f)
{
    if (!allocate())
        return 1;
    if (f != flux1) {
        flux1 = f;
        nb_addebim = 0;
    }
    nbimage1 = 0;
    chaine[0] = chaine[1] = 0;
    if (std::fseek(f, 0, SEEK_END) != 0 || (taille_fichier = std::ftell(f)) < 0)
        return 1;
    std::rewind(f);
    if (read_link(f))
        return 1;
    // A file that opens with an end link is valid but has no image, which chaine[1] == 0 tells the
    // callers.
    return chaine[1] != 0 ? Lect_im(f, 0) : 0;
}

int Lect_im(FILE* f, int skip)
{
    // The link has just been read, so the rest of the record is its size less those 8 bytes.
    if (skip)
        return std::fseek(f, chaine[1] - taille_lien, SEEK_CUR) != 0 ? 1 : 0;
    unsigned char bytes[taille_en_tete_image];
    if (std::fread(bytes, 1, taille_en_tete_image, f) != taille_en_tete_image)
        return 1;
    int16_t size = get16(bytes);
    // A record of 1031 bytes with a 23-byte header leaves 1000 for the code.
    long code = static_cast<long>(chaine[1]) - size - taille_lien;
    if (size < taille_en_tete_image || code < 0 || code > taille_code_max)
        return 1;
    // Only the first 23 bytes of a longer header carry meaning.
    if (size > taille_en_tete_image && std::fseek(f, size - taille_en_tete_image, SEEK_CUR) != 0)
        return 1;
    en_tete_image header;
    Lit_en_tete(bytes, &header);
    // A size of 0 calls for a full plane, except in type 3 where it may be an empty code. The
    // stored code may exceed the stated size; all of it is read, so that the file ends up at the
    // next link.
    bool fits = header.taille_code == 0 ? code == taille_code_max || header.type == 3 : header.taille_code <= code;
    if (!fits || std::fread(bufim1, 1, code, f) != static_cast<size_t>(code))
        return 1;
    en_tete_im = header;
    taille_en_tete = size;
    return 0;
}

int Avance(FILE* f, int skip)
{
    if (read_link(f))
        return broken(f);
    // Stepping past the last image wraps to the first and returns 0, so a caller that must not
    // wrap has to compare nbimage1.
    if (chaine[1] == 0)
        return Init_debut1(f);
    if (Lect_im(f, skip))
        return broken(f);
    ++nbimage1;
    return 0;
}

int Recule(FILE* f, int skip)
{
    if (chaine[0] == 0)
        return 0;
    // The file stands after the current record. If that one starts at 100 and the one before is
    // 100 bytes long, this seeks to 100, the link read moves to 108, and going back 100 + 8
    // reaches 0.
    if (std::fseek(f, -static_cast<long>(chaine[1]), SEEK_CUR) != 0 || read_link(f))
        return broken(f);
    if (chaine[0] == 0 || std::fseek(f, -(static_cast<long>(chaine[0]) + taille_lien), SEEK_CUR) != 0 || read_link(f) ||
        chaine[1] == 0 || Lect_im(f, skip))
        return broken(f);
    --nbimage1;
    return 0;
}

int32_t Animaseq(FILE* f, int32_t n, unsigned char* plane)
{
    if (f != flux1 && Init_debut1(f))
        return lost(f);
    if (n < 0)
        return -1;
    if (n < nb_addebim) {
        // The image asked for may already be in bufim1, and then the file is not touched.
        if (n != nbimage1) {
            if (std::fseek(f, tab_addebim[n], SEEK_SET) != 0 || read_link(f) || chaine[1] == 0 || Lect_im(f, 0))
                return lost(f);
            nbimage1 = n;
        }
    } else {
        // Every step must move. Stepping wraps at the end link, so a number past the
        // last image is refused; a record in the middle that calls itself the first
        // (previous size 0) keeps Recule where it is, and such a file is corrupt.
        while (nbimage1 < n) {
            const int32_t before = nbimage1;
            // Only the last step reads a code: going from 2 to 5, images 3 and 4 are skipped over
            // and 5 is loaded.
            if (Avance(f, nbimage1 < n - 1) || nbimage1 <= before)
                return -1;
        }
        while (nbimage1 > n) {
            const int32_t before = nbimage1;
            if (Recule(f, nbimage1 > n + 1))
                return -1;
            if (nbimage1 >= before)
                return lost(f);
        }
    }
    // Image 0 of an empty sequence needs no step and gets this far, but there is nothing to
    // decode.
    if (chaine[1] == 0)
        return -1;
    if (plane)
        Decode_nb(&en_tete_im, plane, bufim1);
    return chaine[1];
}

int Carseqnb(FILE* f, caracseqnb* c)
{
    *c = caracseqnb{};
    if (!allocate() || std::fseek(f, 0, SEEK_END) != 0 || (taille_fichier = std::ftell(f)) < 0)
        return broken(f);
    // Set before Init_debut1 is called below, which would otherwise see a new file and discard the
    // index just built.
    flux1 = f;
    nb_addebim = 0;
    std::rewind(f);
    // The records up to the end link, or up to where the data stop: a
    // recording killed mid-write keeps its whole records.
    int64_t running = 0;
    int32_t k = 0;
    bool cut = false;
    for (;;) {
        unsigned char bytes[taille_lien];
        const size_t got = std::fread(bytes, 1, taille_lien, f);
        if (got == 0 && std::feof(f))
            break;
        if (got != taille_lien) {
            cut = true;
            break;
        }
        const int32_t previous = get32(bytes);
        const int32_t size = get32(bytes + 4);
        if (size == 0) {
            running += taille_lien;
            break;
        }
        if ((previous != 0 && !record_size(previous)) || size < taille_lien + taille_en_tete_image ||
            size > taille_enreg_max)
            return broken(f);
        // A plausible size that runs past the end of the file marks an interrupted recording, not
        // a corrupt one, and that record is left out of the count.
        if (running + size > taille_fichier) {
            cut = true;
            break;
        }
        // Images beyond the table are still counted; Animaseq reaches them by stepping.
        if (k < nb_addebim_max)
            tab_addebim[k] = static_cast<int32_t>(running);
        ++k;
        running += size;
        if (std::fseek(f, static_cast<long>(running), SEEK_SET) != 0)
            return broken(f);
    }
    nb_addebim = k < nb_addebim_max ? k : nb_addebim_max;
    if (k == 0)
        no_image(f);
    else if (Init_debut1(f))
        return broken(f);
    c->nbimages = k;
    // Records of 1031 and 831 bytes with an end link give 1862 + 8 = 1870, and a mean of 935.
    c->taille = static_cast<int32_t>(running);
    c->taille_moy = k > 0 ? static_cast<float>(running) / k : static_cast<float>(running);
    return cut ? fin_coupee : 0;
}

int32_t Ecr_enreg_nb(FILE* f, int32_t previous, const en_tete_image* header, const unsigned char* code)
{
    // With a size of 0 the whole taille_code_max bytes are written, so `code` must be that large
    // even for an empty type 3 code.
    long codeSize = header->taille_code == 0 ? taille_code_max : header->taille_code;
    int32_t size = static_cast<int32_t>(taille_lien + taille_en_tete_image + codeSize);
    unsigned char head[taille_lien + taille_en_tete_image];
    put32(head, previous);
    put32(head + 4, size);
    // The header takes 23 bytes whatever header->taille says, so that field must be 23 for Lect_im
    // to find the code.
    Ecr_en_tete(header, head + taille_lien);
    bool written = std::fwrite(head, 1, sizeof head, f) == sizeof head &&
                   std::fwrite(code, 1, codeSize, f) == static_cast<size_t>(codeSize);
    // The returned size is the `previous` of the next record, or of Ecr_fin_nb after the last one.
    return written ? size : 0;
}

int Ecr_fin_nb(FILE* f, int32_t previous)
{
    // The zero fill provides the own size of 0 that marks the end.
    unsigned char link[taille_lien] = {};
    put32(link, previous);
    return std::fwrite(link, 1, taille_lien, f) == taille_lien ? 0 : 1;
}
