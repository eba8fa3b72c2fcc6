#include "reader/rapport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/owl/date_time.h"
#include "platform/runtime/dir.h"
#include "platform/runtime/dos_file.h"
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
    ligne.Ajoute("Img. %.8s%.*s ", nom.c_str(), static_cast<int>(8 - std::min<std::size_t>(nom.size(), 8)), BLANCS);
    if (l.symbole && l.symbole->uTaille && l.symbole->pCellules) {
        const unsigned n = l.symbole->uTaille;
        const TQuadrilatere& q = l.quad;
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

int AjouteAuRapport(const char* file, const char* etat_present, const OptionsRapportees& options, const char* line)
{
    const bool nouveau = dos_access(file, 0) != 0;
    std::FILE* rapport = dos_fopen(file, "at");
    if (!rapport)
        return 0;
    if (nouveau) {
        const TDate date;
        const TTime heure;
        std::fprintf(rapport, "%u/%u/%d %u:%02u:%02u\n", date.DayOfMonth(), date.Month(), date.Year(), heure.Hour(),
                     heure.Minute(), heure.Second());
        std::fprintf(rapport, "%s\n", etat_present);
        std::fprintf(rapport, "Lec:redress=%c,suppH=%c,parité=%c\n", options.redressement ? 'Y' : 'N',
                     options.support_horloge ? 'Y' : 'N', Parite(options.proprietes));
    }
    std::fprintf(rapport, "%s\n", line);
    std::fclose(rapport);
    return 1;
}
