#include "symbol/symbol_files.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/dos_file.h"
#include "platform/runtime/dos_path.h"
#include "platform/runtime/replacement_file.h"
#include "source/filutil.h"
#include "source/profile.h"
#include "source/strtool.h"
#include "source/strutil.h"
#include "symbol/report.h"
#include "symbol/scaltool.h"

namespace {

constexpr char kModule[] = "SYMBOLE";
constexpr char kSection[] = "configuration";
constexpr char kCleCompte[] = "nombre de symboles";
constexpr char kCleTaille[] = "taille";
constexpr char kCleType[] = "type";
constexpr int kLargeurLigne = 78;
constexpr unsigned kLongueurMot = 80;

using Fichier = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

Fichier Ouvre(const std::string& nom, const char* mode)
{
    return {dos_fopen(nom.c_str(), mode), std::fclose};
}

// A line read by the base utilities' bounded readers, freed on every path.
using Ligne = std::unique_ptr<char, void (*)(void*)>;
Ligne LigneLue(char* l)
{
    return {l, std::free};
}

// Reads lines (78 characters at most) until one names the form; false at the end of the file.
bool CherchePosition(std::FILE* f, int forme)
{
    for (;;) {
        Ligne ligne = LigneLue(fgetlline(f, kLargeurLigne));
        if (!ligne)
            return false;
        if (ReconnRefLec(ligne.get()) == forme)
            return true;
    }
}

// The next blank-separated word, 80 characters at most (the rest of a longer word is dropped).
bool LitMot(std::FILE* f, std::string& mot)
{
    mot.clear();
    int c;
    while ((c = std::fgetc(f)) != EOF && std::isspace(c)) {}
    if (c == EOF)
        return false;
    do {
        if (mot.size() < kLongueurMot)
            mot += static_cast<char>(c);
    } while ((c = std::fgetc(f)) != EOF && !std::isspace(c));
    return true;
}

// The decimal value of a word as the run-time reads it, saturated instead of overflowing.
long ValeurMot(const std::string& mot)
{
    return std::strtol(mot.c_str(), nullptr, 10);
}

// Size of a symbol whose text form holds L characters: ceil(sqrt(8L)) + 2, made odd.
int TailleDeriveeDuTexte(long L)
{
    int m = PlafondEntier(std::sqrt(8.0 * static_cast<double>(L)), kModule);
    int n = m + 2;
    if (n % 2 == 0)
        ++n;
    return n;
}

// Counts the text after the TXT marker (one line skipped) and comes back to just after the marker.
int DeriveTaille(std::FILE* f, long* compte)
{
    if (!CherchePosition(f, kRefTXT))
        return 0;
    LigneLue(fgetlline(f, kLargeurLigne));
    // The count is a 16-bit integer: a text of more than 32767 characters reads negative.
    long L = static_cast<std::int16_t>(fcontchar(f));
    if (compte)
        *compte = L;
    if (L < 0)
        return -1;
    std::rewind(f);
    if (!CherchePosition(f, kRefTXT))
        return 0;
    return TailleDeriveeDuTexte(L);
}

// q characters of text, line ends dropped; a shorter text is padded with blanks up to q - 1
// characters and ends with a 0 byte at place q - 1.
std::vector<unsigned char> LitTexte(std::FILE* f, unsigned q)
{
    std::vector<unsigned char> octets(q + 1, 0);
    Ligne texte = LigneLue(fgetltext(f, static_cast<int>(q)));
    std::size_t lu = texte ? std::strlen(texte.get()) : 0;
    if (lu > q)
        lu = q;
    if (texte)
        std::memcpy(octets.data(), texte.get(), lu);
    if (lu < q) {
        for (std::size_t i = lu; i + 1 < q; ++i)
            octets[i] = ' ';
        octets[q - 1] = 0;
    }
    return octets;
}

int TermineParOctets(TDataMatrix* matrix, const std::vector<unsigned char>& octets, int n)
{
    if (!matrix->Binarisation(octets.data(), n))
        return 0;
    return matrix->Encadrement();
}

// One row of the matrix form; the module value of each character, or -1 for a refused one.
using ValeurCaractere = int (*)(unsigned char c);

bool LitRangee(TDataMatrix* matrix, unsigned i, const char* ligne, ValeurCaractere valeur)
{
    const unsigned n = matrix->uTaille;
    bool fin = false;
    for (unsigned j = 0; j < n; ++j) {
        if (!fin && ligne[j] == 0)
            fin = true;
        int v = fin ? kModuleBlanc : valeur(static_cast<unsigned char>(ligne[j]));
        if (v < 0)
            return false;
        *matrix->Cellule(i, j) = static_cast<unsigned char>(v);
    }
    return true;
}

int ValeurNouveauFormat(unsigned char c)
{
    if (c == ' ' || c == '0')
        return kModuleBlanc;
    if (c == 'X' || c == '1')
        return kModuleNoir;
    return kModuleInconnu;
}

int ValeurAncienFormat(unsigned char c)
{
    if (c == ' ' || c == '0')
        return kModuleBlanc;
    if (c == '1' || c == 0xDB)
        return kModuleNoir;
    return -1;
}

bool TailleAcceptable(long n)
{
    return n >= 2 && n <= static_cast<long>(kTailleMaxMatrice);
}

}  // namespace

int ReconnRefLec(const char* text)
{
    if (!text)
        return kRefAucune;
    while (*text == ' ')
        ++text;
    if (std::strlen(text) < 3)
        return kRefAucune;
    if (text[3] != 0 && !std::strchr(" !.,:;()|-#'\"~/", text[3]))
        return kRefAucune;
    static const char* const kFormes[4] = {"STD", "MAT", "NUM", "TXT"};
    for (int i = 0; i < 4; ++i)
        if (std::strncmp(text, kFormes[i], 3) == 0)
            return i;
    return kRefAucune;
}

int PrendRefLec(const char* line)
{
    if (!line)
        return kRefAucune;
    const char* deux = std::strchr(line, ':');
    if (!deux)
        return kRefAucune;
    return ReconnRefLec(deux + 1);
}

int AcquierInt(char* line, int* value, char** rest)
{
    int v = -1;
    int r = 0;
    char* deux = line ? std::strchr(line, ':') : nullptr;
    if (deux)
        r = ExtractValue(deux + 1, &v, rest);
    if (value)
        *value = deux ? v : -1;
    return r;
}

int Acquier2Int(char* line)
{
    int v = -1;
    AcquierInt(line, &v, nullptr);
    return v;
}

namespace {

// A bare name is taken in the current directory once, so the file and the profile entries
// inside it are read from the same place (the profile functions would look for a bare name in
// the Windows directory).
std::string CheminComplet(const char* file)
{
    std::error_code erreur;
    std::filesystem::path chemin = std::filesystem::absolute(runtime::resolve_path(file), erreur);
    return erreur ? runtime::resolve_path(file) : chemin.string();
}

int LitFormeNouveauFormat(std::FILE* f, TDataMatrix* matrix, int forme, int n)
{
    if (forme == kRefMAT) {
        matrix->Set(static_cast<unsigned>(n));
        if (!matrix->pCellules)
            return 0;
        LigneLue(fgetlline(f, kLargeurLigne));
        for (int i = 0; i < n; ++i) {
            Ligne rangee = LigneLue(fgetlline(f, n));
            if (!rangee)
                return 0;
            LitRangee(matrix, static_cast<unsigned>(i), rangee.get(), ValeurNouveauFormat);
        }
        return 1;
    }
    const unsigned q = NombreOctetsSymbole(static_cast<unsigned>(n));
    if (forme == kRefNUM) {
        std::vector<unsigned char> octets(q + 1, 0);
        std::string mot;
        for (unsigned k = 0; k < q && LitMot(f, mot); ++k)
            octets[k] = static_cast<unsigned char>(ValeurMot(mot) & 0xFF);
        return TermineParOctets(matrix, octets, n);
    }
    return TermineParOctets(matrix, LitTexte(f, q), n);
}

}  // namespace

int ChargeSymboleNouveauFormat(const char* file, TDataMatrix* matrix)
{
    if (!file || !matrix)
        return 0;
    const std::string chemin = CheminComplet(file);
    if (dos_access(chemin.c_str(), 4) != 0)
        return 0;
    int compte = GetPrivateInt(kSection, kCleCompte, 1, chemin.c_str());
    if (compte == 0)
        compte = 1;
    if (compte != 1)
        return 0;
    int n = GetPrivateInt(kSection, kCleTaille, 0, chemin.c_str());
    if (n == 0 || n < -1)
        return 0;
    char type[256] = {};
    GetPrivateString(kSection, kCleType, "STD", type, sizeof type, chemin.c_str());
    for (char* c = type; *c; ++c)
        *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
    int forme = ReconnRefLec(type);
    if (forme == kRefAucune)
        return 0;
    if (forme == kRefSTD)
        forme = kRefMAT;

    Fichier f = Ouvre(chemin, "rt");
    if (!f)
        return 0;
    if (n == 1)
        return 0;
    if (n == -1) {
        if (forme != kRefTXT)
            return 0;
        n = DeriveTaille(f.get(), nullptr);
        if (n <= 0)
            return 0;
    } else if (!CherchePosition(f.get(), forme)) {
        return 0;
    }
    if (!TailleAcceptable(n))
        return 0;
    if (!LitFormeNouveauFormat(f.get(), matrix, forme, n)) {
        matrix->Set(0);
        return 0;
    }
    return 1;
}

namespace {

constexpr int kRelire = -1;

int LitAncienneMatrice(std::FILE* f, TDataMatrix* matrix, int n)
{
    LigneLue(fgetlline(f, kLargeurLigne));
    Ligne rangee = LigneLue(fgetlline(f, n));
    if (!rangee)
        return symbol_report::SignaleErreurSimple("Erreur au chargement : matrice non présente en lignes.");
    matrix->Set(static_cast<unsigned>(n));
    if (!matrix->pCellules)
        return 0;
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            rangee = LigneLue(fgetlline(f, n));
        if (!rangee) {
            matrix->Set(0);
            return symbol_report::SignaleErreurSimple("Erreur au chargement : matrice non complète en lignes.");
        }
        if (!LitRangee(matrix, static_cast<unsigned>(i), rangee.get(), ValeurAncienFormat)) {
            matrix->Set(0);
            return symbol_report::SignaleErreurSimple("Erreur au chargement : matrice non conforme.");
        }
    }
    return 1;
}

int LitAncienneListe(std::FILE* f, TDataMatrix* matrix, int n)
{
    const unsigned m = static_cast<unsigned>(n - 2);
    const unsigned q = m * m / 8 + 1;
    std::vector<unsigned char> octets(q, 0);
    std::string mot;
    for (unsigned k = 0; k < q; ++k) {
        if (!LitMot(f, mot)) {
            symbol_report::SignaleErreurSimple("Erreur au chargement : liste numérique incomplète (complétée avec 0).");
            break;
        }
        long v = ValeurMot(mot);
        if (v < 0)
            symbol_report::SignaleErreurSimple("Erreur au chargement : valeur négative repérée (lecture poursuivie).");
        else if (v > 255)
            symbol_report::SignaleErreurSimple(
                "Erreur au chargement : valeur supérieure à 255 repérée (lecture poursuivie).");
        octets[k] = static_cast<unsigned char>(v & 0xFF);
    }
    return TermineParOctets(matrix, octets, n);
}

int LitAncienTexte(std::FILE* f, TDataMatrix* matrix, int n)
{
    const unsigned m = static_cast<unsigned>(n - 2);
    return TermineParOctets(matrix, LitTexte(f, m * m / 8 + 1), n);
}

// One reading of an older-format file; kRelire when its first value was a symbol count.
int LitAncienFormat(TDataMatrix* matrix, const char* file, bool sansCompte)
{
    Fichier f = Ouvre(file, "rt");
    if (!f)
        return symbol_report::SignaleErreurJointe("Fichier de symbole non disponible: ", file, 249);
    if (!sansCompte) {
        Ligne ligne = LigneLue(fgetslline(f.get(), kLargeurLigne));
        int compte = Acquier2Int(ligne.get());
        if (compte < 1)
            return symbol_report::SignaleErreur(kModule, "", 1963);
        if (compte > 1)
            symbol_report::SignaleErreur(kModule, "", 1969);
    }
    Ligne ligneTaille = LigneLue(fgetslline(f.get(), kLargeurLigne));
    int n = Acquier2Int(ligneTaille.get());
    if (n < 0)
        return symbol_report::SignaleErreur(kModule, "Erreur au chargement : taille lue non positive.", 1982);
    if (n == 0) {
        Ligne ligneForme = LigneLue(fgetslline(f.get(), kLargeurLigne));
        int forme = PrendRefLec(ligneForme.get());
        if (forme == kRefAucune)
            return symbol_report::SignaleErreur(kModule, "", 1995);
        if (forme != kRefTXT)
            return symbol_report::SignaleErreur(kModule, "", 2001);
        long L = 0;
        n = DeriveTaille(f.get(), &L);
        if (L < 0) {
            symbol_report::SignaleErreur(kModule, "Anomalie inconnue", 317);
            std::rewind(f.get());
            n = CherchePosition(f.get(), kRefTXT) ? TailleDeriveeDuTexte(0) : 0;
        }
        if (n == 0)
            return 0;  // the file ends before its text form: a plain failure
        if (!TailleAcceptable(n)) {
            matrix->Set(static_cast<unsigned>(n));
            return 0;
        }
        return LitAncienTexte(f.get(), matrix, n);
    }
    if (n % 2 == 0)
        return symbol_report::SignaleErreur(kModule, "Erreur au chargement : la taille doit être impaire.", 1997);
    if (n == 1)
        return kRelire;
    Ligne ligneForme = LigneLue(fgetslline(f.get(), kLargeurLigne));
    int forme = PrendRefLec(ligneForme.get());
    if (forme == kRefAucune)
        return symbol_report::SignaleErreurSimple(
            "Erreur au chargement : la forme de référence du symbole n'est pas claire.");
    if (forme == kRefSTD)
        forme = kRefMAT;
    if (!CherchePosition(f.get(), forme))
        return 0;  // the file ends before the form's marker line: a plain failure
    if (!TailleAcceptable(n)) {
        matrix->Set(static_cast<unsigned>(n));  // reports that the matrix cannot hold it
        return 0;
    }
    if (forme == kRefMAT)
        return LitAncienneMatrice(f.get(), matrix, n);
    if (forme == kRefNUM)
        return LitAncienneListe(f.get(), matrix, n);
    return LitAncienTexte(f.get(), matrix, n);
}

}  // namespace

int ChargeSymboleAncienFormat(TDataMatrix* matrix, const char* file, char fSansCompte)
{
    if (!matrix || !file)
        return 0;
    int r = LitAncienFormat(matrix, file, fSansCompte != 0);
    if (r != kRelire)
        return r;
    r = LitAncienFormat(matrix, file, false);
    // The second reading is the last: a size of 1 again is a plain failure.
    return r != kRelire ? r : 0;
}

int ChargeSymbole(const char* file, TDataMatrix* matrix)
{
    if (ChargeSymboleNouveauFormat(file, matrix))
        return 1;
    return ChargeSymboleAncienFormat(matrix, file, 1);
}

namespace {

// Room for a wrapped form: each line break adds a CR LF pair, and a line holds 2 characters at least.
std::vector<char> TamponEnveloppe(std::size_t longueur)
{
    return std::vector<char>(2 * longueur + 16, 0);
}

bool Enveloppe(const char* texte, std::size_t longueur, bool largeurFixe, std::vector<char>& sortie)
{
    sortie = TamponEnveloppe(longueur);
    return WrappText(texte, static_cast<unsigned>(longueur), sortie.data(), static_cast<unsigned>(sortie.size()),
                     kLargeurLigne, largeurFixe ? 1 : 0) != 0;
}

}  // namespace

int SauvegardeSymbole(TDataMatrix* matrix, const char* file)
{
    if (!matrix || !file || !IsFileExtension(file, ".smb"))
        return 0;
    const unsigned n = matrix->uTaille;
    const unsigned q = NombreOctetsSymbole(n);
    std::vector<char> octets(q + 1, 0);
    std::vector<char> liste(4 * std::size_t{q} + 1, 0);
    std::vector<char> listeEnveloppee, texteEnveloppe;
    const unsigned m = n >= 2 ? n - 2 : 0;
    if (!Octavisation(matrix, octets.data(), q) || !NumeraliseListeOctets(liste.data(), octets.data(), q) ||
        !TextualiseListeOctets(octets.data(), static_cast<float>(m * m) / 8.0f) ||
        !Enveloppe(liste.data(), std::strlen(liste.data()), false, listeEnveloppee))
        return 0;
    const bool intelligent = IsIntelligentText(octets.data()) != 0;
    if (!Enveloppe(octets.data(), q, intelligent, texteEnveloppe))
        return 0;

    // The head as the profile functions write these three keys into an empty file.
    std::string texte = std::string("[") + kSection + "]\n" + kCleCompte + "=1\n" + kCleTaille + "=" +
                        std::to_string(static_cast<std::int16_t>(n)) + "\n" + kCleType + "=STD\n";
    texte += std::string(80, '-') + "\n-- Forme matricielle.\nMAT\n\n";
    for (unsigned i = 0; i < n && matrix->pCellules; ++i) {
        for (unsigned j = 0; j < n; ++j)
            texte += *matrix->Cellule(i, j) ? 'X' : ' ';
        texte += '\n';
    }
    texte += "\n-- Forme numérique.\nNUM\n";
    texte += listeEnveloppee.data();
    texte += "\n-- Forme textuelle.\nTXT\n";
    texte += texteEnveloppe.data();

    // Written beside the file and put in its place whole: a kill or a full disk leaves the last save.
    runtime::ReplacementFile fichier(CheminComplet(file));
    if (!fichier.stream())
        return 0;
    for (const char c : texte) {
        if (c == '\n')
            std::fputc('\r', fichier.stream());
        std::fputc(c, fichier.stream());
    }
    return fichier.commit() ? 1 : 0;
}
