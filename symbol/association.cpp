/*
 * Finds the symbol name of an image by trying rules in a fixed order: the image's own name, then a
 * number coded in it, then an INI entry. NomSymboleAssocie runs the sequence. The first two rules
 * hold only if ChercheFichierSymbole can open the file, while an INI name is returned without that
 * test.
 */
#include "symbol/association.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/runtime/dir.h"
#include "platform/runtime/dos_file.h"
#include "source/profile.h"

char szLecteurSymboles[3] = "";
char szRepertoireSymboles[66] = "";

namespace {

constexpr char kSection[] = "associations Image-Symbole";
constexpr char kAucun[] = "«none»";
constexpr std::size_t kLongueurChemin = 80;

bool Lisible(const std::string& chemin)
{
    std::FILE* f = dos_fopen(chemin.c_str(), "r");
    if (!f)
        return false;
    std::fclose(f);
    return true;
}

// The base name of a path (no drive, directory or extension).
std::string NomDeBase(const char* chemin)
{
    return runtime::split_path(chemin).name;
}

std::string Compose(const char* lecteur, const char* repertoire, const char* nom)
{
    return runtime::merge_path({lecteur, repertoire, nom, "smb"});
}

int Chiffre(char c)
{
    return (c >= '0' && c <= '9') ? c - '0' : -1;
}

}  // namespace

int ChercheFichierSymbole(const char* nom, char* chemin)
{
    // Emptied first, so a failed search leaves no old path behind.
    if (chemin)
        *chemin = 0;
    if (!nom)
        return 0;
    // The symbol directory comes first, so its file wins over one of the same name in the current
    // directory.
    const std::string candidats[2] = {Compose(szLecteurSymboles, szRepertoireSymboles, nom), Compose("", "", nom)};
    for (const auto& candidat : candidats) {
        // A name too long for the caller's buffer is not handed back cut.
        if (candidat.size() >= kLongueurChemin || !Lisible(candidat))
            continue;
        // At most 79 characters get here, so the final zero still fits.
        if (chemin)
            std::strcpy(chemin, candidat.c_str());
        return 1;
    }
    return 0;
}

int AnalyseNomImage(const char* nomImage, char* lettre1, char* code, unsigned char* numero, char* lettre2, char* nombre)
{
    if (!nomImage || std::strlen(nomImage) < 8)
        return 0;
    char n[8];
    for (int i = 0; i < 8; ++i)
        n[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(nomImage[i])));
    auto lettre = [](char c) { return c >= 'a' && c <= 'z'; };
    // A digit stands for itself and a to c for 10 to 12.
    int valeurCode = Chiffre(n[1]);
    if (valeurCode < 0 && n[1] >= 'a' && n[1] <= 'c')
        valeurCode = 10 + (n[1] - 'a');
    if (!lettre(n[0]) || valeurCode < 0 || n[2] != 'n' || Chiffre(n[3]) < 0 || Chiffre(n[4]) < 0 || !lettre(n[5]) ||
        Chiffre(n[6]) < 0 || Chiffre(n[7]) < 0)
        return 0;
    // Outputs are written only once the whole name has passed. For example a3n07b12 gives a, 3, 7,
    // b and 12.
    if (lettre1)
        *lettre1 = n[0];
    if (code)
        *code = static_cast<char>(valeurCode);
    if (numero)
        *numero = static_cast<unsigned char>(10 * Chiffre(n[3]) + Chiffre(n[4]));
    if (lettre2)
        *lettre2 = n[5];
    if (nombre)
        *nombre = static_cast<char>(10 * Chiffre(n[6]) + Chiffre(n[7]));
    return 1;
}

int NomSymboleNumerote(const char* nomImage, char* nom, char* chemin)
{
    if (chemin)
        *chemin = 0;
    if (!nomImage || !nom)
        return 0;
    unsigned char numero = 0;
    if (!AnalyseNomImage(NomDeBase(nomImage).c_str(), nullptr, nullptr, &numero, nullptr, nullptr))
        return 0;
    // numero is at most 99, so the text fits 9 bytes; no zero is padded, and 07 gives smb-7.
    std::snprintf(nom, 9, "smb-%d", numero);
    return ChercheFichierSymbole(nom, chemin);
}

int NomSymboleAssocie(char* nom, const char* image, const char* ini)
{
    if (!image || !nom)
        return 0;
    const std::string base = NomDeBase(image);
    // An image without a base name counts as answered, with an empty symbol name.
    if (base.empty()) {
        *nom = 0;
        return 1;
    }
    // Eight characters and the final zero fill the 9 bytes of nom.
    const std::string court = base.substr(0, 8);
    if (ChercheFichierSymbole(court.c_str(), nullptr)) {
        std::strcpy(nom, court.c_str());
        return 1;
    }
    // A failure here can leave in nom a numbered name that has no file, so the result counts only
    // when 1 comes back.
    if (NomSymboleNumerote(image, nom, nullptr))
        return 1;
    if (!ini) {
        std::strcpy(nom, kAucun);
        return 0;
    }
    // The key is the whole base name, not the 8-character cut. The default doubles as the sign
    // that no entry was found.
    GetPrivateString(kSection, base.c_str(), kAucun, nom, 9, ini);
    return std::strcmp(nom, kAucun) != 0 ? 1 : 0;
}
