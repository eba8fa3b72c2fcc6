#include "workbench/editnb.h"

#include <cstdio>

#include "imaging/snb_file.h"
#include "platform/runtime/dos_file.h"
#include "workbench/operations_choix.h"
#include "workbench/sequencenb.h"

TConveditnb* TConveditnbPtr = nullptr;

namespace {

constexpr int kTailleLien = 8;

std::int32_t Mot32(const unsigned char* p)
{
    return static_cast<std::int32_t>(p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24);
}

// The size of the last record from an existing target's end link, the
// position set back onto that link; -1 when the file does not end with one.
std::int32_t LienFinal(std::FILE* f)
{
    unsigned char link[kTailleLien];
    if (std::fseek(f, 0, SEEK_END) != 0 || std::ftell(f) < kTailleLien || std::fseek(f, -kTailleLien, SEEK_END) != 0 ||
        std::fread(link, 1, kTailleLien, f) != kTailleLien || Mot32(link + 4) != 0 || Mot32(link) < 0 ||
        std::fseek(f, -kTailleLien, SEEK_END) != 0)
        return -1;
    return Mot32(link);
}

}  // namespace

TConveditnb::TConveditnb(TSequencenb* player, int creation, const char* name)
    : TEditeurPlage(player, creation, name), lNombre(player->lNombre)
{
}

TConveditnb::~TConveditnb()
{
    LibereInstance(TConveditnbPtr, this);
}

bool TConveditnb::Merge(int creation, const char* name, long first, long last)
{
    std::FILE* target = dos_fopen(name, "rb");
    if (!target) {
        Boite("Impossible d'ouvrir", name);
        return false;
    }
    // An append goes over the end link: the records before it are kept.
    std::int32_t previous = 0;
    const long kept = creation ? 0 : (previous = LienFinal(target)) < 0 ? -1 : std::ftell(target);
    std::fclose(target);
    if (kept < 0) {
        Boite("Fichier cible incorrect", name);
        return false;
    }
    const std::unique_ptr<runtime::ReplacementFile> replacement = Remplacement(name, kept);
    if (!replacement)
        return false;
    std::FILE* f = replacement->stream();
    bool written = true;
    for (long i = first - 1; i < last && i < lNombre && written; ++i) {
        if (!in1 || Animaseq(in1, static_cast<std::int32_t>(i), nullptr) < 0) {
            Boite("Image incorrecte dans la séquence", pLecteur->NomJoue());
            break;
        }
        // The header goes out at its 23 bytes, and the record's size counts what is written.
        en_tete_image header = en_tete_im;
        header.taille = taille_en_tete_image;
        const std::int32_t size = Ecr_enreg_nb(f, previous, &header, bufim1);
        written = size != 0;
        previous = size;
    }
    written = written && Ecr_fin_nb(f, previous) == 0;
    return Remplace(*replacement, written, name);
}
