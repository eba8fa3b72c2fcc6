/*
 * Copies a range of records from the played sequence into a new or existing chain. Each record
 * opens with a 4-byte link holding the previous record's length and its own, high byte first; a
 * link whose own length is 0 ends the chain, and a trailer may follow it. The target is only read
 * at first: the result is built in a replacement stream, which `Remplace` receives along with the
 * success of the writes.
 */
#include "workbench/editseq.h"

#include <cstdio>
#include <cstring>

#include "imaging/seq_file.h"
#include "platform/runtime/dos_file.h"
#include "workbench/operations_choix.h"
#include "workbench/sequence.h"

TConveditseq* TConveditseqPtr = nullptr;

namespace {

constexpr int kTailleLien = 4;

// Where a chain's end link lies in an existing target, the trailer read when
// one follows it; -1 when the file does not end as a chain does.
long FinDeChaine(std::FILE* f, identseq& trailer, bool& hasTrailer)
{
    if (std::fseek(f, 0, SEEK_END) != 0)
        return -1;
    const long size = std::ftell(f);
    hasTrailer = size >= kTailleLien + taille_identseq && Lect_identseq(&trailer, f) == 0;
    // A file of 1000 bytes without a trailer has its end link at 996; a file too short for a link
    // gives a negative position and is refused below.
    const long at = size - kTailleLien - (hasTrailer ? taille_identseq : 0);
    unsigned char link[kTailleLien];
    if (at < 0 || std::fseek(f, at, SEEK_SET) != 0 || std::fread(link, 1, kTailleLien, f) != kTailleLien)
        return -1;
    // An end link: this record's length is 0.
    return link[2] == 0 && link[3] == 0 ? at : -1;
}

}  // namespace

TConveditseq::TConveditseq(TSequence* player, int creation, const char* name)
    : TEditeurPlage(player, creation, name)
{
}

TConveditseq::~TConveditseq()
{
    LibereInstance(TConveditseqPtr, this);
}

bool TConveditseq::Merge(int creation, const char* name, long first, long last)
{
    std::FILE* target = dos_fopen(name, "rb");
    if (!target) {
        Boite("Impossible d'ouvrir", name);
        return false;
    }
    // Zeroed so that a new chain starts with a previous length of 0, and is a bare end link if
    // nothing gets copied.
    unsigned char buffer[taille_bloc_seq] = {};
    identseq trailer{};
    bool hasTrailer = false;
    long end = 0;
    if (!creation) {
        // The new records go over the end link, before a trailer when there is one.
        end = FinDeChaine(target, trailer, hasTrailer);
        // The old end link holds the last record's length, which becomes the previous length in
        // the first appended record.
        if (end < 0 || std::fseek(target, end, SEEK_SET) != 0 ||
            std::fread(buffer, 1, kTailleLien, target) != kTailleLien) {
            std::fclose(target);
            Boite("Fichier cible incorrect", name);
            return false;
        }
    }
    std::fclose(target);
    const std::unique_ptr<runtime::ReplacementFile> replacement = Remplacement(name, end);
    if (!replacement)
        return false;
    std::FILE* f = replacement->stream();
    bool written = true;
    long copied = 0;
    // `first` and `last` count from 1 and are both included: 3 to 5 copies indices 2, 3 and 4.
    for (long i = first - 1; i < last && i < carseq.nbimages && written; ++i) {
        if (!in || Animabin2(in, static_cast<int32_t>(i), &carimseq, buffer + kTailleLien) != 0 ||
            carimseq.longueur > taille_bloc_seq) {
            Boite("Image incorrecte dans la séquence", pLecteur->NomJoue());
            // Leaves `written` true, so the records copied before the bad image are still ended
            // properly and kept.
            break;
        }
        const unsigned length = carimseq.longueur;
        buffer[2] = static_cast<unsigned char>(length >> 8);
        buffer[3] = static_cast<unsigned char>(length);
        // The length includes the link, as the write starts at the head of the buffer.
        written = std::fwrite(buffer, 1, length, f) == length;
        // Turns the link into the next one: after a record of 1000 bytes it reads 3, 232, 0, 0.
        // This is already a valid end link if the loop stops here.
        buffer[0] = buffer[2];
        buffer[1] = buffer[3];
        buffer[2] = buffer[3] = 0;
        ++copied;
    }
    written = written && std::fwrite(buffer, 1, kTailleLien, f) == kTailleLien;
    if (hasTrailer) {
        // Adds the records really copied, which can be fewer than the range asked for.
        trailer.nbimages += static_cast<int32_t>(copied);
        written = written && Ecr_identseq(&trailer, f) == 0;
    }
    return Remplace(*replacement, written, name);
}
