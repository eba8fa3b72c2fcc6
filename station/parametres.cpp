/*
 * Keeps nine settings in an 18-byte record and saves or reloads the image planes as files.
 * Resti_param notes the start drive and directory before it reads; Ecri_param goes back there
 * before it writes, so Sauve_repinit must have run first, directly or through Resti_param. The
 * context functions use whatever directory is current, and modcoul decides which set of files they
 * handle.
 */
#include "station/parametres.h"

#include "imaging/board.h"
#include "imaging/image_files.h"
#include "imaging/planes.h"
#include "platform/dos/drives.h"
#include "platform/runtime/dos_file.h"
#include "platform/runtime/dos_path.h"
#include "platform/runtime/replacement_file.h"
#include "station/dialogues.h"
#include "station/selection.h"

#include <cstdio>
#include <cstring>
#include <sys/stat.h>

std::int16_t diskinit = 0;
char dirinit[66] = "";

namespace {

constexpr const char* kFichierParam = "PARAM.DAT";

// Ties a live setting to its inclusive range. Reading and writing both walk kChamps by index, so
// reordering the table changes the file's layout.
struct Champ {
    int* reglage;
    int min, max;
};

// The settings in the record's order, with the values a field may take.
const Champ kChamps[9] = {
    {&modvis, 0, 2},  {&modsor, -32768, 32767}, {&modcoul, 0, 1}, {&visnb, 0, 1},  {&parite, 0, 2},
    {&voiecam, 0, 3}, {&nbint, 0, 5},           {&camcoul, 0, 1}, {&connex, 0, 1},
};

// A failed stat gives -1, which equals no expected size, so one comparison catches both a missing
// file and one of the wrong length.
long taille_fichier(const char* nom)
{
    struct stat info;
    const std::string chemin = runtime::resolve_path(nom);
    return ::stat(chemin.c_str(), &info) == 0 ? static_cast<long>(info.st_size) : -1;
}

}  // namespace

void Sauve_repinit()
{
    diskinit = static_cast<std::int16_t>(dos::getdisk());
    char courant[dos::kMaxDirectory] = "";
    dos::getcurdir(0, courant);
    // The drive, colon and backslash take 3 characters, the directory at most 62 and the
    // terminator 1, which fills dirinit's 66 exactly. Drive 2 gives the letter C.
    std::snprintf(dirinit, sizeof dirinit, "%c:\\%.62s", 'A' + diskinit, courant);
}

void Resti_repinit()
{
    // The drive is selected as well, since a DOS directory change does not by itself change the
    // current drive.
    dos::setdisk(diskinit);
    dos::chdir(dirinit);
}

int Resti_param()
{
    // Done before the file is opened, so the start directory is known even when there is no record
    // to read.
    Sauve_repinit();
    std::FILE* f = dos_fopen(kFichierParam, "rb");
    if (f == nullptr)
        return 0;
    unsigned char octets[18];
    const bool entier = std::fread(octets, 1, sizeof octets, f) == sizeof octets;
    std::fclose(f);
    if (!entier)
        return 0;
    for (int i = 0; i < 9; ++i) {
        // The cast restores the sign: bytes FE FF make 65534, which becomes -2. Without it
        // negative values of modsor would be refused as out of range.
        const int valeur = static_cast<std::int16_t>(octets[2 * i] | octets[2 * i + 1] << 8);
        if (valeur >= kChamps[i].min && valeur <= kChamps[i].max)
            *kChamps[i].reglage = valeur;
    }
    return 1;
}

int Ecri_param()
{
    unsigned char octets[18];
    for (int i = 0; i < 9; ++i) {
        const auto valeur = static_cast<std::uint16_t>(*kChamps[i].reglage);
        octets[2 * i] = static_cast<unsigned char>(valeur & 0xFF);
        octets[2 * i + 1] = static_cast<unsigned char>(valeur >> 8);
    }
    Resti_repinit();
    // Written beside the record and put in its place once whole: killed or
    // on a full disk, the earlier settings stay as they were.
    runtime::ReplacementFile f(runtime::resolve_path(kFichierParam));
    // The order of the tests matters: commit is reached only after the stream has opened and all
    // 18 bytes were accepted.
    return f.stream() != nullptr && std::fwrite(octets, 1, sizeof octets, f.stream()) == sizeof octets && f.commit()
               ? 1
               : 0;
}

int Ecri_contexte()
{
    if (modcoul == 0) {
        const char* noms[4] = {"tampon0.svg", "tampon1.svg", "tampon2.svg", "tampon3.svg"};
        unsigned char* plans[4] = {image0, image1, image2, image3};
        for (int k = 0; k < 4; ++k)
            if (WMN(noms[k], plans[k]) == 0) {
                Err_fich(noms[k]);
                return 0;
            }
        return 1;
    }
    // image0 is written as a single grey plane, so modcoul is 0 just for that call. It is set back
    // before the result is tested, so that the failure return does not leave the station in grey
    // mode.
    modcoul = 0;
    const int gris = WMN("tampon0.svg", image0);
    modcoul = 1;
    if (gris == 0) {
        Err_fich("tampon0.svg");
        return 0;
    }
    if (WMN("tamponc.svg", image1) == 0) {
        Err_fich("tamponc.svg");
        return 0;
    }
    return 1;
}

void Resti_contexte()
{
    if (modcoul == 0) {
        const char* noms[4] = {"tampon0.svg", "tampon1.svg", "tampon2.svg", "tampon3.svg"};
        unsigned char* plans[4] = {image0, image1, image2, image3};
        // All four sizes are checked before the first read, because a read overwrites its plane.
        for (const char* nom : noms)
            if (taille_fichier(nom) != imaging::kPlaneBytes) {
                Err_fich(nom);
                return;
            }
        for (int k = 0; k < 4; ++k)
            if (RMN(noms[k], plans[k]) == 0) {
                Err_fich(noms[k]);
                return;
            }
        // The same value Sel_destin gives `plan` when plane 0 is chosen: (0 + 3) % 4.
        plan = 3;
        planvis = plantrav = 0;
        for (unsigned char* p : plans) {
            Transfert(p);
            Calsuiv();
            Affdes(destin);
            Affsou(source);
        }
        return;
    }
    if (taille_fichier("tampon0.svg") != imaging::kPlaneBytes) {
        Err_fich("tampon0.svg");
        return;
    }
    // The colour file holds three planes' worth of bytes, read in one call starting at image1.
    if (taille_fichier("tamponc.svg") != 3L * imaging::kPlaneBytes) {
        Err_fich("tamponc.svg");
        return;
    }
    modcoul = 0;
    const int gris = RMN("tampon0.svg", image0);
    modcoul = 1;
    if (gris == 0) {
        Err_fich("tampon0.svg");
        return;
    }
    Transfert(image0);
    if (RMN("tamponc.svg", image1) == 0) {
        Err_fich("tamponc.svg");
        return;
    }
    Transcoul();
}
