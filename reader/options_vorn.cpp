// The symbol programs' options in their INI file: where things are
// ("localisations") and how the program runs ("options").

#include <cstring>
#include <string>

#include "platform/runtime/dir.h"
#include "platform/runtime/dos_file.h"
#include "platform/windows/profile.h"
#include "reader/echec.h"
#include "reader/fen_vorn.h"
#include "reader/fichiers.h"
#include "source/erreur.h"
#include "source/profile.h"
#include "source/profile_path.h"
#include "source/ruban.h"
#include "source/strutil.h"
#include "source/trace.h"
#include "source/wsysutil.h"
#include "symbol/association.h"
#include "symbol/edges.h"
#include "symbol/texture.h"
#include "workbench/outils.h"

std::int16_t fFullScreenStartDef = 1;
std::int16_t fSauvegardeAuto = 0;
std::uint8_t fRecordCommand = 0;
char szFichierRapport[512] = {};
char szImageAccueil[512] = {};
char szRepertoireDepart[66] = {};

namespace {

const char* const LOCALISATIONS = "localisations";
const char* const OPTIONS = "options";
const char* const TALPON = "Talpon";

// The texture engine's display switches (bytes) and thresholds (16-bit), with their keys.
const char* const CLES_VISU[5] = {"Contour de l'objet basse résolution", "Résultat du décodage de la chaine de Freeman",
                                  "Résultat de la sélection du quadrilatère",
                                  "Résultat de la correction du quadrilatère", "Résultat de la détection"};
// Key, variable and default stand together, so that loading and saving walk the same rows; a
// threshold added here is handled by both.
const struct {
    const char* cle;
    std::int16_t* seuil;
    std::int16_t defaut;
} SEUILS[4] = {{"Seuil ZC", &seuilzc, 60},
               {"Seuil continuité", &seuil1, 70},
               {"Seuil densité", &seuil2, 140},
               {"Seuil proximité", &seuil3, 140}};

void LitTexte(const char* key, const char* fallback, char* out, std::size_t size)
{
    LitOptionTexte(LOCALISATIONS, key, fallback, out, size);
}

// A directory entry: its last element is a folder name, not a file name, and no extension is kept.
void LitRepertoire(const char* key, const char* fallback, char* drive, char* dir)
{
    char text[1024] = {};
    GetPrivateString(LOCALISATIONS, key, fallback, text, sizeof text, szINIFileName);
    runtime::PathParts parts = runtime::split_path(text);
    std::string folder = parts.dir + parts.name;
    // An overlong folder is reported and replaced by the fallback, drive included, instead of
    // being cut: a shortened path would name another directory.
    if (folder.size() >= MAXDIR - 1) {
        Erreur("Entrée trop longue, valeur par défaut gardée : ", key, 0);
        parts = runtime::split_path(fallback);
        folder = parts.dir + parts.name;
    }
    strNcpy(drive, parts.drive.c_str(), MAXDRIVE);
    strNcpy(dir, folder.c_str(), MAXDIR - 1);
}

int EcritRepertoire(const char* key, const char* drive, const char* dir)
{
    // Drive and folder are joined back into the single entry that LitRepertoire splits.
    return WritePrivateString(LOCALISATIONS, key, (std::string(drive) + dir).c_str(), szINIFileName);
}

}  // namespace

void TFenVorn::SignaleIniRefusee() const
{
    const std::string ini = IniSourcePath(szINIFileName);
    // Only an existing path that is not a regular file, such as a directory, is reported. A
    // missing file stays silent, since the options then take their defaults.
    if (dos_access(ini.c_str(), 0) == 0 && !dos_is_regular(ini.c_str()))
        SignaleEchec("Impossible d'ouvrir en lecture : ", ini.c_str(), 1319);
}

void LitOptionTexte(const char* section, const char* key, const char* fallback, char* out, std::size_t size)
{
    // The entry is read into a buffer larger than the destinations, so that its length can be
    // judged before the copy.
    char text[1024] = {};
    GetPrivateString(section, key, fallback, text, sizeof text, szINIFileName);
    // The size counts the final zero: a 66-byte destination takes an entry of 65 characters, while
    // one of 66 is refused and the fallback used.
    if (std::strlen(text) >= size) {
        Erreur("Entrée trop longue, valeur par défaut gardée : ", key, 0);
        strNcpy(text, fallback, sizeof text);
    }
    strNcpy(out, text, size);
}

// Each entry is read with a default of its own, so a missing key still leaves a defined setting.
// The values go straight into the globals that SauvegardeOptions writes back under the same keys.
void TFenVorn::ChargeOptions()
{
    LitTexte("rapports", "report.txt", szFichierRapport, sizeof szFichierRapport);
    LitTexte("accueil", "", szImageAccueil, sizeof szImageAccueil);
    LitTexte("répertoire", ".", szRepertoireDepart, sizeof szRepertoireDepart);
    LitTexte("nom traceur", "vorn.tmp", szNomTraceur, sizeof szNomTraceur);
    // The directory in force serves as its own default, so a missing entry keeps it. It is joined
    // into a separate string because LitRepertoire writes into the two buffers it comes from.
    const std::string symboles = std::string(szLecteurSymboles) + szRepertoireSymboles;
    LitRepertoire("symboles", symboles.c_str(), szLecteurSymboles, szRepertoireSymboles);
    LitRepertoire("images", "c:.", szLecteurImages, szRepertoireImages);
    LitRepertoire("scripts", "c:.", szLecteurScripts, szRepertoireScripts);
    LitTexte("nom copie physique", "hardcopy.img", szHardCopyFile, sizeof szHardCopyFile);
    fTracage = static_cast<std::uint16_t>(GetPrivateFlag(OPTIONS, "traçage", 0, szINIFileName));
    fRuban = static_cast<std::uint16_t>(GetPrivateFlag(OPTIONS, "ruban", 1, szINIFileName));
    fSauvegardeAuto = GetPrivateFlag(OPTIONS, "sauvegarde automatique", fSauvegardeAutoDef, szINIFileName);
    // The array and its count belong together: the count returned here tells SauvegardeOptions how
    // many commands to write back.
    wNbCommandesPredefinies = static_cast<std::int16_t>(GetPrivateIntList(
        OPTIONS, "commandes prédéfinies", awCommandesPredefinies, kMaxCommandesPredefinies, szINIFileName, 0));
    fDemarrageCommande = GetPrivateFlag(OPTIONS, "démarrage commande", 0, szINIFileName);
    fHardCopy = GetPrivateFlag(OPTIONS, "copie physique", 0, szINIFileName);
    // The value is cut to a byte, 257 becoming 1.
    for (int k = 0; k < 5; ++k)
        abVisuTexture[k] =
            static_cast<std::uint8_t>(GetPrivateInt(TALPON, CLES_VISU[k], abVisuTextureDef[k], szINIFileName));
    for (const auto& s : SEUILS)
        *s.seuil = GetPrivateInt(TALPON, s.cle, s.defaut, szINIFileName);
}

// The entries go into the file in one rewrite, not one each: a program closing with its options saved does not
// wait on the disk for every entry.
int TFenVorn::SauvegardeOptions()
{
    const char* ini = szINIFileName;
    // The batch must exist before the first write and last until the commit, so that the entries
    // below, those of SauvegardeTalpon included, fall within it.
    windows::ProfileBatch lot(ini);
    // The chain stops at the first write that fails, and the entries after it are not attempted.
    const bool ecrites =
        WritePrivateString(LOCALISATIONS, "accueil", szImageAccueil, ini) &&
        WritePrivateString(LOCALISATIONS, "rapports", szFichierRapport, ini) &&
        WritePrivateString(LOCALISATIONS, "répertoire", szRepertoireDepart, ini) &&
        WritePrivateString(LOCALISATIONS, "nom traceur", szNomTraceur, ini) &&
        EcritRepertoire("symboles", szLecteurSymboles, szRepertoireSymboles) &&
        EcritRepertoire("images", szLecteurImages, szRepertoireImages) &&
        EcritRepertoire("scripts", szLecteurScripts, szRepertoireScripts) &&
        WritePrivateFlag(OPTIONS, "traçage", static_cast<std::int16_t>(fTracage), ini) &&
        WritePrivateFlag(OPTIONS, "ruban", static_cast<std::int16_t>(fRuban), ini) &&
        WritePrivateFlag(OPTIONS, "démarrage plein écran", static_cast<std::int16_t>(fDemarrPleinEcr), ini) &&
        WritePrivateFlag(OPTIONS, "sauvegarde automatique", fSauvegardeAuto, ini) &&
        WritePrivateIntList(OPTIONS, "commandes prédéfinies", awCommandesPredefinies, wNbCommandesPredefinies, ini) &&
        WritePrivateFlag(OPTIONS, "démarrage commande", fDemarrageCommande, ini) &&
        WritePrivateString(LOCALISATIONS, "nom copie physique", szHardCopyFile, ini) &&
        WritePrivateFlag(OPTIONS, "copie physique", fHardCopy, ini) && SauvegardeTalpon();
    // The commit stands first so that it runs even when a write has failed: the entries accepted
    // before the failure still go to the file. In the other order a failure would skip it. The
    // result is 1 only when both succeeded.
    return lot.commit() && ecrites;
}

// Writes the texture engine's switches, then its thresholds, and returns 0 at the first failure,
// which makes the whole save report failure. SauvegardeOptions calls it last, within its batch.
int TFenVorn::SauvegardeTalpon()
{
    for (int k = 0; k < 5; ++k)
        if (!WritePrivateInt(TALPON, CLES_VISU[k], abVisuTexture[k], szINIFileName))
            return 0;
    // The current value is read through the pointer in the table; the default plays no part in
    // saving.
    for (const auto& s : SEUILS)
        if (!WritePrivateInt(TALPON, s.cle, *s.seuil, szINIFileName))
            return 0;
    return 1;
}
