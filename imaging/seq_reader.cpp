/*
 * Reads run-length coded image sequences through one block buffer, moving forwards, backwards or
 * to a given image. `seq` follows the stream last passed in; between successful calls its position
 * rests on a link and nbimage is the number of the record there, so the next call can move on from
 * that point. Bytes are taken through read_item, which refills the buffer, while forward and back
 * skip without decoding. Damaged data sends the state back to the first record. Moving the stream
 * by other means, as Lect_identseq does, calls for a restart before reading goes on.
 */
#include "imaging/seq_file.h"

#include <cstring>

#include "imaging/planes.h"

caracseq carseq;
ftime ft;
// Takes the result of Lect_identseq, so 1 means that no trailer has been found.
int ident = 1;
FILE* in = nullptr;
identseq id{};
carimagseq carimseq{};
ftime tc{};

namespace {

// The reading state of the open sequence, the stream last passed in.
struct OpenSequence {
    // Null until a first stream is passed in, which makes the first read or search restart.
    FILE* flux = nullptr;
    int32_t nbimage = 0;  // number of the record at the position
    int prec = 0;         // the last link read: previous and next record lengths
    int suiv = 0;
    int iseq = 0;     // position in the block buffer
    int flagseq = 0;  // the buffer holds the file's last, short block
    int taille = 0;   // bytes in the buffer
    int compt = 0;    // blocks read, plus one
    unsigned char bufseq[taille_bloc_seq];
};

OpenSequence seq;

// A record is a link and an even number of code bytes, shorter than a block.
bool record_length(int length)
{
    return length >= 4 && length < taille_bloc_seq && length % 2 == 0;
}

int restart(FILE* f)
{
    return Init_debut(&seq.nbimage, &seq.prec, &seq.suiv, &seq.iseq, &seq.flagseq, &seq.taille, f, &seq.compt,
                      seq.bufseq);
}

// No byte left: a recording cut after a whole record ends there.
bool at_data_end()
{
    // read_item and forward load the next block as soon as a full one is used up, so only the
    // last, short block can be left exhausted.
    return seq.flagseq && seq.iseq >= seq.taille;
}

int read_link()
{
    return Calprec_suiv(&seq.prec, &seq.suiv, &seq.iseq, &seq.flagseq, &seq.taille, seq.flux, &seq.compt, seq.bufseq);
}

// Reads one 2-byte item at the position; the next block is loaded when the
// position reaches the end of a full block.
int read_item(int* iseq, int* flagseq, int* taille, FILE* f, int* compt, unsigned char* buffer, unsigned char* first,
              unsigned char* second)
{
    // Record lengths and the block size are even, so an item does not straddle two blocks. A lone
    // byte at the end of the data fails here.
    if (*iseq < 0 || *iseq + 2 > *taille)
        return 1;
    *first = buffer[*iseq];
    *second = buffer[*iseq + 1];
    *iseq += 2;
    if (*iseq >= *taille && !*flagseq)
        return Incr_buf(iseq, flagseq, taille, f, compt, buffer);
    return 0;
}

int forward(int bytes)
{
    // A record is shorter than a block, so one refill is enough: position 8000 plus 500 gives
    // 8500, which Incr_buf turns into 308 in the next block.
    seq.iseq += bytes;
    if (seq.iseq >= seq.taille && !seq.flagseq &&
        Incr_buf(&seq.iseq, &seq.flagseq, &seq.taille, seq.flux, &seq.compt, seq.bufseq))
        return 1;
    return seq.iseq > seq.taille ? 1 : 0;
}

int back(int bytes)
{
    seq.iseq -= bytes;
    if (seq.iseq < 0 && Decr_buf(&seq.iseq, &seq.flagseq, &seq.taille, seq.flux, &seq.compt, seq.bufseq))
        return 1;
    // Only one block is stepped back; a position still negative after that is a failure.
    return seq.iseq < 0 ? 1 : 0;
}

// The position in the file, whatever block the buffer holds.
long position()
{
    // compt is 2 while the first block is loaded. With compt 3 and iseq 100 the position is 8192 +
    // 100 = 8292.
    return (seq.compt - 2L) * taille_bloc_seq + seq.iseq;
}

// Moves to the start of the previous record (stays on the first).
int back_record()
{
    // The length of the previous record is known only from the link at the current position.
    // Reading that link moves 4 bytes on, hence the extra 4 in the steps back.
    if (read_link())
        return 1;
    if (seq.prec == 0) {
        seq.nbimage = 0;
        return back(4);
    }
    if (!record_length(seq.prec))
        return 1;
    --seq.nbimage;
    return back(seq.prec + 4);
}

int32_t read_code(int length, unsigned char* plane, unsigned char* copy)
{
    return Trf_affbin(length, &seq.iseq, &seq.flagseq, &seq.taille, seq.flux, &seq.compt, seq.bufseq, plane, copy);
}

// Reads the record at the position: its link and its point count.
int32_t count_record()
{
    if (read_link() || !record_length(seq.suiv))
        return -1;
    // The length in a link includes its own 4 bytes, so the code is 4 shorter.
    return read_code(seq.suiv - 4, nullptr, nullptr);
}

// A corrupt file: the state goes back to the first record.
int fail()
{
    restart(seq.flux);
    return 1;
}

int32_t lost()
{
    restart(seq.flux);
    return -1;
}

}  // namespace

int Init_debut(int32_t* nbimage, int* prec, int* suiv, int* iseq, int* flagseq, int* taille, FILE* f, int* compt,
               unsigned char* buffer)
{
    seq.flux = f;
    *nbimage = 0;
    *prec = 0;
    *suiv = 0;
    *iseq = 0;
    *flagseq = 0;
    *compt = 1;
    *taille = taille_bloc_seq;
    std::rewind(f);
    // The values above must be set before this first load, which tests flagseq and taille; it
    // brings compt to 2.
    return Incr_buf(iseq, flagseq, taille, f, compt, buffer);
}

int Incr_buf(int* iseq, int* flagseq, int* taille, FILE* f, int* compt, unsigned char* buffer)
{
    if (*flagseq)
        return 1;
    // Carries the excess over into the new block.
    if (*iseq >= *taille)
        *iseq -= *taille;
    // A short read marks the last block. When the file size is an exact multiple of 8192, that
    // last block is empty and taille becomes 0.
    size_t got = std::fread(buffer, 1, taille_bloc_seq, f);
    if (got == static_cast<size_t>(taille_bloc_seq)) {
        *flagseq = 0;
        *taille = taille_bloc_seq;
    } else {
        *flagseq = 1;
        *taille = static_cast<int>(got);
    }
    ++*compt;
    return 0;
}

int Decr_buf(int* iseq, int* flagseq, int* taille, FILE* f, int* compt, unsigned char* buffer)
{
    // compt - 2 is the number of the block in the buffer; the first has none before it.
    long block = *compt - 3L;
    // The stream already stands past the block in the buffer, so the seek is absolute. After the
    // read it stands at the block just left, which the next Incr_buf will load again.
    if (block < 0 || std::fseek(f, block * taille_bloc_seq, SEEK_SET) != 0 ||
        std::fread(buffer, 1, taille_bloc_seq, f) != static_cast<size_t>(taille_bloc_seq))
        return 1;
    *iseq += taille_bloc_seq;
    *taille = taille_bloc_seq;
    --*compt;
    *flagseq = 0;
    return 0;
}

int Calprec_suiv(int* prec, int* suiv, int* iseq, int* flagseq, int* taille, FILE* f, int* compt, unsigned char* buffer)
{
    unsigned char a, b;
    // The link is read as two items, since its halves may lie in different blocks. Bytes 1 and 44
    // give 1 * 256 + 44 = 300.
    if (read_item(iseq, flagseq, taille, f, compt, buffer, &a, &b))
        return 1;
    *prec = a << 8 | b;
    if (read_item(iseq, flagseq, taille, f, compt, buffer, &a, &b))
        return 1;
    *suiv = a << 8 | b;
    return 0;
}

// Walks the code once for all four uses: a null `plane` skips the drawing and a null `copy` skips
// the copying. The code is a series of groups, each with a run count and a row, followed by that
// many pairs of first and last column. On -1 the plane and the copy may be partly filled, and the
// position is somewhere inside the record.
int32_t Trf_affbin(int length, int* iseq, int* flagseq, int* taille, FILE* f, int* compt, unsigned char* buffer,
                   unsigned char* plane, unsigned char* copy)
{
    // The code lists white runs only, so the rest must be black beforehand.
    if (plane)
        Eff(plane);
    if (length < 0 || length % 2 != 0)
        return -1;
    int32_t points = 0;
    int done = 0;
    while (done < length) {
        unsigned char runs, y;
        if (read_item(iseq, flagseq, taille, f, compt, buffer, &runs, &y))
            return -1;
        if (copy) {
            copy[done] = runs;
            copy[done + 1] = y;
        }
        done += 2;
        // Each run takes 2 bytes. With length 10 and done 2, four runs fit exactly and five are
        // refused. This also keeps the writes to `copy` within `length` bytes.
        if (done + 2 * runs > length)
            return -1;
        for (int r = 0; r < runs; ++r, done += 2) {
            unsigned char first, last;
            if (read_item(iseq, flagseq, taille, f, compt, buffer, &first, &last) || first > last)
                return -1;
            if (copy) {
                copy[done] = first;
                copy[done + 1] = last;
            }
            // Columns and row are single bytes and first is not above last, so the run stays
            // inside its row.
            if (plane)
                std::memset(plane + y * 256 + first, 255, last - first + 1);
            // Both ends count: columns 10 to 12 are 3 points.
            points += last - first + 1;
        }
    }
    return points;
}

int32_t Decodbin(int length, int* iseq, int* flagseq, int* taille, FILE* f, int* compt, unsigned char* buffer,
                 unsigned char* plane)
{
    return Trf_affbin(length, iseq, flagseq, taille, f, compt, buffer, plane, nullptr);
}

int32_t Calnbptbin(int length, int* iseq, int* flagseq, int* taille, FILE* f, int* compt, unsigned char* buffer)
{
    return Trf_affbin(length, iseq, flagseq, taille, f, compt, buffer, nullptr, nullptr);
}

int32_t Trf_bin(int length, int* iseq, int* flagseq, int* taille, FILE* f, int* compt, unsigned char* buffer,
                unsigned char* copy)
{
    return Trf_affbin(length, iseq, flagseq, taille, f, compt, buffer, nullptr, copy);
}

// Moves from the current record instead of from the start: forwards by the lengths in the links,
// backwards by the previous lengths. A successful read normally leaves the position on the
// following record, so playing images in order needs no search.
int Lect_imagebin(FILE* f, int32_t n, carimagseq* result, unsigned char* buffer, int mode, unsigned char* plane)
{
    *result = {0, 0};
    if (f != seq.flux && restart(f))
        return fail();
    bool atEnd = false;
    while (seq.nbimage < n) {
        if (at_data_end()) {
            atEnd = true;
            break;
        }
        if (read_link())
            return fail();
        if (seq.suiv == 0) {
            atEnd = true;
            break;
        }
        if (!record_length(seq.suiv) || forward(seq.suiv - 4))
            return fail();
        ++seq.nbimage;
    }
    // The test against 0 stops a negative n at the first image.
    while (!atEnd && seq.nbimage > n && seq.nbimage > 0)
        if (back_record())
            return fail();
    // A file cut after a whole record has no link left to read, so the end is tested before
    // read_link can fail on it.
    atEnd = atEnd || at_data_end();
    if (!atEnd && read_link())
        return fail();
    // Past the end, the first image is taken instead. In an empty file the link read here fails or
    // holds length 0, which the next test refuses.
    if (atEnd || seq.suiv == 0) {
        if (restart(f) || read_link())
            return fail();
    }
    if (!record_length(seq.suiv))
        return fail();
    int32_t points = read_code(seq.suiv - 4, mode == 2 ? nullptr : plane, mode == 0 ? nullptr : buffer);
    if (points < 0)
        return fail();
    *result = {static_cast<uint16_t>(seq.suiv), points};
    ++seq.nbimage;
    // With no link left, a later step back would fail, so the state returns to the first record.
    if (seq.flagseq && seq.iseq >= seq.taille)
        restart(f);
    return 0;
}

int Animabin3(FILE* f, int32_t n, carimagseq* result, unsigned char* buffer, int mode)
{
    return Lect_imagebin(f, n, result, buffer, mode, destin);
}

int Animabin(FILE* f, int32_t n, carimagseq* result)
{
    return Animabin3(f, n, result, nullptr, 0);
}

int Animabin1(FILE* f, int32_t n, carimagseq* result, unsigned char* buffer)
{
    return Animabin3(f, n, result, buffer, 1);
}

int Animabin2(FILE* f, int32_t n, carimagseq* result, unsigned char* buffer)
{
    return Animabin3(f, n, result, buffer, 2);
}

int32_t Recimsuiv(FILE* f, int32_t minPoints)
{
    // nbimage equal to the scanned count means the last image has been passed, so the search
    // begins again at the first. This relies on `carseq` describing the same file.
    if ((f != seq.flux || seq.nbimage == carseq.nbimages) && restart(f))
        return lost();
    for (;;) {
        // suiv still holds the length of the record just read, so stepping back by it reaches the
        // last image. For an empty file it is 0 after the restart, and the number returned is -1.
        if (at_data_end())
            return back(seq.suiv) ? lost() : --seq.nbimage;
        if (read_link())
            return lost();
        if (seq.suiv == 0) {
            // The end link: the last image is the answer.
            if (!record_length(seq.prec) || back(seq.prec + 4))
                return lost();
            return --seq.nbimage;
        }
        if (!record_length(seq.suiv))
            return lost();
        int32_t points = read_code(seq.suiv - 4, nullptr, nullptr);
        if (points < 0)
            return lost();
        // The position goes back to the start of the image found. Reading that image moves past
        // it; a second search without that read finds the same image again.
        if (points >= minPoints || seq.nbimage == carseq.nbimages - 1)
            return back(seq.suiv) ? lost() : seq.nbimage;
        ++seq.nbimage;
    }
}

int32_t Recimprec(FILE* f, int32_t minPoints)
{
    if (f != seq.flux && restart(f))
        return lost();
    for (;;) {
        const long from = position();
        // After image 5 is read the position is on 6, so two steps back reach 4, the first
        // candidate. On the first record back_record stays where it is.
        if (back_record() || back_record())
            return lost();
        int32_t points = count_record();
        if (points < 0)
            return lost();
        if (points >= minPoints || seq.nbimage == 0)
            return back(seq.suiv) ? lost() : seq.nbimage;
        // Each step ends one record earlier; links that lead round, in a
        // damaged file, would keep the search going for ever.
        if (position() >= from)
            return lost();
        // count_record has moved past the record, and the number must follow before the next two
        // steps back.
        ++seq.nbimage;
    }
}

// Makes two passes: the first counts images and finds the totals, the second needs that count to
// spread the profile over 512 columns. The trailer is read last, and `c` is zeroed again on
// failure so that no partial result remains.
int Carseqbin(FILE* f, identseq* id, caracseq* c)
{
    *c = caracseq{};
    auto broken = [c] {
        *c = caracseq{};
        return fail();
    };
    Lect_ftime(f, &ft);
    if (restart(f))
        return broken();
    int32_t images = 0, largest = 0;
    int64_t total = 0;
    for (;;) {
        if (at_data_end())
            break;
        if (read_link())
            return broken();
        if (seq.suiv == 0)
            break;
        if (!record_length(seq.suiv))
            return broken();
        int32_t points = read_code(seq.suiv - 4, nullptr, nullptr);
        if (points < 0)
            return broken();
        largest = points > largest ? points : largest;
        // Lengths include the links, so the sum covers the whole record area but for the end link
        // added below.
        total += seq.suiv;
        ++images;
    }
    total += 4;

    if (restart(f))
        return broken();
    // With 1023 images the step is 2: column 0 takes image 0, and column 1 the larger count of
    // images 1 and 2. With fewer than 512 images, a column that reaches no new image stays 0.
    const double step = (images - 1) / 511.0;
    int32_t read = 0;
    for (int i = 0; i < 512; ++i) {
        auto k = static_cast<int32_t>(i * step);
        int32_t best = 0;
        for (; read <= k && read < images; ++read) {
            int32_t points = count_record();
            if (points < 0)
                return broken();
            best = points > best ? points : best;
        }
        c->profil[i] = static_cast<float>(best);
    }

    ident = Lect_identseq(id, f);
    float rate = ident == 0 ? Cal_vitesse(id) : 25.0f;
    // Lect_identseq moved the stream to its end, so buffer and stream must be brought back
    // together.
    if (restart(f))
        return broken();
    c->nbimages = images;
    c->taille = static_cast<int32_t>(total);
    c->nbpoints_max = largest;
    c->taille_moy = images > 0 ? static_cast<float>(total) / images : 0.0f;
    c->vitesse = rate;
    return 0;
}

namespace {

int16_t le16(const unsigned char* p)
{
    // The cast restores the sign: bytes 255 and 255 give -1.
    return static_cast<int16_t>(p[0] | p[1] << 8);
}

void put16(unsigned char* p, int v)
{
    p[0] = static_cast<unsigned char>(v & 0xFF);
    p[1] = static_cast<unsigned char>((v >> 8) & 0xFF);
}

}  // namespace

int Lect_identseq(identseq* id, FILE* f)
{
    unsigned char bytes[taille_identseq] = {};
    *id = identseq{};
    // The seek fails in a file shorter than 256 bytes, and the trailer is then returned zeroed.
    bool read = std::fseek(f, -taille_identseq, SEEK_END) == 0 &&
                std::fread(bytes, 1, taille_identseq, f) == static_cast<size_t>(taille_identseq);
    if (!read)
        return 1;
    std::memcpy(id->texte, bytes, 4);
    // The top byte is widened to unsigned first, since shifting it by 24 as an int could run into
    // the sign bit.
    id->nbimages =
        static_cast<int32_t>(bytes[4] | bytes[5] << 8 | bytes[6] << 16 | static_cast<uint32_t>(bytes[7]) << 24);
    id->xmin = le16(bytes + 8);
    id->xmax = le16(bytes + 10);
    id->ymin = le16(bytes + 12);
    id->ymax = le16(bytes + 14);
    id->seuil = le16(bytes + 16);
    id->vitesse = le16(bytes + 18);
    id->parite = static_cast<uint16_t>(le16(bytes + 20));
    std::memcpy(id->reste, bytes + 22, sizeof id->reste);
    // The comparison includes the zero byte after the letters. The fields are filled even when the
    // mark is missing, so callers must test the result before using them.
    return std::memcmp(id->texte, "SEQ", 4) == 0 ? 0 : 1;
}

int Ecr_identseq(const identseq* id, FILE* f)
{
    // Laid out byte by byte, which makes the file independent of the machine's byte order and of
    // padding in the structure. The 22 bytes of fields and 234 of `reste` make 256.
    unsigned char bytes[taille_identseq];
    std::memcpy(bytes, id->texte, 4);
    put16(bytes + 4, id->nbimages & 0xFFFF);
    put16(bytes + 6, static_cast<int>(static_cast<uint32_t>(id->nbimages) >> 16));
    put16(bytes + 8, id->xmin);
    put16(bytes + 10, id->xmax);
    put16(bytes + 12, id->ymin);
    put16(bytes + 14, id->ymax);
    put16(bytes + 16, id->seuil);
    put16(bytes + 18, id->vitesse);
    put16(bytes + 20, id->parite);
    std::memcpy(bytes + 22, id->reste, sizeof id->reste);
    return std::fwrite(bytes, 1, taille_identseq, f) == static_cast<size_t>(taille_identseq) ? 0 : 1;
}

int Ecr_lienbin(FILE* f, unsigned prec, unsigned suiv)
{
    // Most significant byte first, unlike the trailer: 300 is written as 1 then 44. Only the low
    // 16 bits of each length are kept.
    const unsigned char bytes[4] = {static_cast<unsigned char>(prec >> 8), static_cast<unsigned char>(prec),
                                    static_cast<unsigned char>(suiv >> 8), static_cast<unsigned char>(suiv)};
    return std::fwrite(bytes, 1, 4, f) == 4 ? 0 : 1;
}
