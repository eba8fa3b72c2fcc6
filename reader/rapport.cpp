/*
 * Formats the result of one symbol reading as a single line and appends it to a text report.
 * RedigeLigneRapport builds the line, with fixed-width columns for the image, the symbol size and
 * the associated symbol. AjouteAuRapport asks Nature what the target file is and goes on only if
 * it is absent or recognised as a report. A new file gets a three-line header first, the same
 * header that EnTeteDeRapport looks for later.
 */
#include "reader/rapport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/owl/date_time.h"
#include "platform/runtime/dir.h"
#include "platform/runtime/dos_file.h"
#include "platform/runtime/dos_path.h"
#include "source/strutil.h"

namespace {

constexpr std::size_t kTailleLigne = 1024;

// Each piece is appended while room is left: the line stops at the buffer's end.
class Ligne {
public:
    template <class... Args>
    void Ajoute(const char* format, Args... args)
    {
        if (longueur_ + 1 >= kTailleLigne)
            return;
        const int n = std::snprintf(texte_ + longueur_, kTailleLigne - longueur_, format, args...);
        // snprintf returns the length it wanted, not the length written. At 1000 characters, a
        // piece of 100 would give 1100, so the count is held at 1023, the place of the terminator.
        if (n > 0)
            longueur_ = std::min(kTailleLigne - 1, longueur_ + static_cast<std::size_t>(n));
    }
    const char* Texte() const { return texte_; }

private:
    char texte_[kTailleLigne] = {};
    std::size_t longueur_ = 0;
};

double Cote(const TCoordonnee& a, const TCoordonnee& b)
{
    return std::sqrt(static_cast<double>(a.DistanceCarree(b)));
}

char Parite(std::uint16_t proprietes)
{
    if (!(proprietes & 0x100))
        return ' ';
    return (proprietes & 0x200) ? 'P' : 'I';
}

}  // namespace

void RedigeLigneRapport(const LectureRapportee& l, char* line, std::size_t size)
{
    static const char* const BLANCS = "        ";
    const std::string nom = runtime::split_path(l.image).name;
    Ligne ligne;
    // Names are cut or padded to eight characters: "page" takes four blanks from BLANCS, and a
    // name of eight or more takes none.
    ligne.Ajoute("Img. %.8s%.*s ", nom.c_str(), static_cast<int>(8 - std::min<std::size_t>(nom.size(), 8)), BLANCS);
    if (l.symbole && l.symbole->uTaille && l.symbole->pCellules) {
        const unsigned n = l.symbole->uTaille;
        const TQuadrilatere& q = l.quad;
        // The mean side divided by the number of cells along it: four sides of 100 with n = 20
        // give 5.0.
        const double pas = (Cote(q.A, q.B) + Cote(q.B, q.C) + Cote(q.C, q.D) + Cote(q.D, q.A)) / 4 / n;
        const bool force = l.frequence_forcee != 0;
        ligne.Ajoute("%cf=%3d%s t=%4.1f ", force ? '(' : ' ', static_cast<int>(n), force ? ")" : " ", pas);
    } else {
        ligne.Ajoute("XXXXXXXXXXXXXX ");
    }
    const std::size_t associe = std::string(l.symbole_associe).size();
    ligne.Ajoute("smb. %.8s.%.*s", l.symbole_associe, static_cast<int>(8 - std::min<std::size_t>(associe, 8)), BLANCS);
    if (l.comparaison)
        ligne.Ajoute(" %s.", l.comparaison);
    ligne.Ajoute(" Durée %s\xA0s", l.duree);
    if (size > 0)
        strNcpy(line, ligne.Texte(), size);
}

namespace {

bool LigneDeDate(const char* ligne)
{
    unsigned jour = 0, mois = 0, heure = 0, minute = 0, seconde = 0;
    int annee = 0;
    char fin = 0;
    // The seventh item must be the line break right after the seconds, so a line with anything
    // more behind the time is refused.
    return std::sscanf(ligne, "%u/%u/%d %u:%u:%u%c", &jour, &mois, &annee, &heure, &minute, &seconde, &fin) == 7 &&
           fin == '\n';
}

// Reads the header's lines, each bounded (the second holds the line finder's state, 1,024 characters).
bool EnTeteDeRapport(std::FILE* f)
{
    char ligne[1100];
    if (!std::fgets(ligne, sizeof ligne, f))
        return std::feof(f) && !std::ferror(f);
    // The second line must end within the buffer. Otherwise the next read would return the rest of
    // it in place of the third line.
    if (!LigneDeDate(ligne) || !std::fgets(ligne, sizeof ligne, f) || !std::strchr(ligne, '\n'))
        return false;
    return std::fgets(ligne, sizeof ligne, f) && std::strncmp(ligne, "Lec:redress=", 12) == 0;
}

}  // namespace

NatureRapport Nature(const char* file, std::initializer_list<const char*> entrees)
{
    if (dos_access(file, 0) != 0)
        return NatureRapport::Absent;
    // Inputs are compared before the content is read, so a report that is also an input counts as
    // Entree.
    for (const char* entree : entrees)
        if (dos_same_file(file, entree))
            return NatureRapport::Entree;
    std::FILE* f = dos_is_regular(file) ? dos_fopen(file, "rt") : nullptr;
    if (!f)
        return NatureRapport::Autre;
    const bool rapport = EnTeteDeRapport(f);
    std::fclose(f);
    return rapport ? NatureRapport::Rapport : NatureRapport::Autre;
}

int AjouteAuRapport(const char* file, const char* etat_present, const OptionsRapportees& options, const char* line)
{
    // With an empty list, Entree cannot come back: a clash with an input file is not tested here.
    const NatureRapport nature = Nature(file, {});
    if (nature != NatureRapport::Absent && nature != NatureRapport::Rapport)
        return 0;
    std::error_code erreur;
    const std::string chemin = runtime::resolve_path(file);
    // The size is taken before anything is appended, as the length to return to if writing fails.
    const std::uintmax_t taille = nature == NatureRapport::Absent ? 0 : std::filesystem::file_size(chemin, erreur);
    std::FILE* rapport = dos_fopen(file, "at");
    if (!rapport)
        return 0;
    bool ecrit = true;
    if (nature == NatureRapport::Absent) {
        const TDate date;
        const TTime heure;
        ecrit = std::fprintf(rapport, "%u/%u/%d %u:%02u:%02u\n", date.DayOfMonth(), date.Month(), date.Year(),
                             heure.Hour(), heure.Minute(), heure.Second()) > 0 &&
                std::fprintf(rapport, "%s\n", etat_present) > 0 &&
                std::fprintf(rapport, "Lec:redress=%c,suppH=%c,parité=%c\n", options.redressement ? 'Y' : 'N',
                             options.support_horloge ? 'Y' : 'N', Parite(options.proprietes)) > 0;
    }
    // The flush brings out errors that buffered writes would hide until later.
    ecrit = ecrit && std::fprintf(rapport, "%s\n", line) > 0 && std::fflush(rapport) == 0 && !std::ferror(rapport);
    // fclose stands first so that the file is closed even when an earlier write failed.
    ecrit = std::fclose(rapport) == 0 && ecrit;
    // If the size could not be read, erreur is set and the file is not cut, as taille would then
    // be meaningless.
    if (ecrit)
        return 1;
    // A full disk leaves no cut line: the report goes back to what it was.
    if (nature == NatureRapport::Absent)
        std::filesystem::remove(chemin, erreur);
    else if (!erreur)
        std::filesystem::resize_file(chemin, taille, erreur);
    return 0;
}
