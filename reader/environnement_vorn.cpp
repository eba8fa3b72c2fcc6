// The main window's environment commands: plane files, the report, the option
// switches, the welcome images and the recorder with its replay.

#include <cstring>
#include <string>
#include <vector>

#include "imaging/image_files.h"
#include "imaging/planes.h"
#include "platform/owl/file_dialog.h"
#include "platform/runtime/dir.h"
#include "platform/runtime/dos_file.h"
#include "platform/runtime/find_files.h"
#include "platform/windows/kernel.h"
#include "reader/commandes.h"
#include "reader/echec.h"
#include "reader/fen_vorn.h"
#include "reader/fichiers.h"
#include "reader/rapport.h"
#include "source/erreur.h"
#include "source/profile.h"
#include "source/profile_path.h"
#include "source/ruban.h"
#include "source/strutil.h"
#include "source/trace.h"
#include "source/wsysutil.h"

namespace {

bool EstBmp(const std::string& extension)
{
    return extension.size() == 4 && extension[0] == '.' && std::tolower(extension[1]) == 'b' &&
           std::tolower(extension[2]) == 'm' && std::tolower(extension[3]) == 'p';
}

}  // namespace

void TFenVorn::CmMenuEnvironnement(UINT id)
{
    RecordCommand(id);
    switch (id) {
    case CM_SAUVE_BMP: EcritPlan(true); break;
    case CM_FERMETURE: CloseWindow(0); break;
    case CM_SAUVE_IMG: EcritPlan(false); break;
    case CM_EDITION_RAPPORT: EditeRapport(); break;
    case CM_COPIE_PHYSIQUE: SelectHardCopyFile(); break;
    case CM_IMAGE_ACCUEIL: ChoisirImageAccueil(); break;
    case CM_DEMARRAGE: Demarrage(); break;
    case CM_ENREGISTRE_COMMANDE: fRecordCommand = 1; break;
    case CM_PLEIN_ECRAN: fDemarrPleinEcr = fDemarrPleinEcr ? 0 : 1; break;
    case CM_COMMANDE_PREDEFINIE: RejoueCommandes(); break;
    case CM_DEMARRAGE_COMMANDE: fDemarrageCommande = fDemarrageCommande ? 0 : 1; break;
    case CM_TRACAGE:
        fTracage = fTracage || !SortieLibre(szNomTraceur) ? 0 : 1;
        ActiveTracage(static_cast<std::uint8_t>(fTracage));
        break;
    case CM_RUBANS: fRuban = fRuban ? 0 : 1; break;
    case CM_SAUVEGARDE_EN_QUITTANT: fSauvegardeAuto = fSauvegardeAuto ? 0 : 1; break;
    case CM_SAUVEGARDE_OPTIONS: EnregistreOptions(); break;
    default: break;
    }
}

// The source plane under its own name with another extension. The name may be the
// image the plane came from: an existing file is written over only when the user says so.
void TFenVorn::EcritPlan(bool bmp)
{
    runtime::PathParts parts = runtime::split_path(TableFich[plan]);
    parts.ext = bmp ? ".bmp" : ".img";
    const std::string name = runtime::merge_path(parts);
    if (dos_access(name.c_str(), 0) == 0 && MessageBox(name.c_str(), "Le fichier existe déjà. Le remplacer ?",
                                                       MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return;
    if (bmp)
        Ecr_bmp(name.c_str(), source);
    else
        WMN(name.c_str(), source);
}

// The report opens in the text viewer, its name one argument whatever it holds: no shell reads it.
void TFenVorn::EditeRapport()
{
    platform::start_program(std::string("notepad ") + szFichierRapport, {"notepad", szFichierRapport});
}

namespace {

// The report name refused in this run. The name is looked at when the run starts and again before each
// line; its fault is said the first time only.
std::string rapportRefuse;

// What stands under the report's name, a refused name reported once.
NatureRapport NatureSignalee(std::initializer_list<const char*> entrees)
{
    const std::string ini = IniSourcePath(szINIFileName);
    const char* image = argc_ > 1 && argv_ ? argv_[1] : nullptr;
    NatureRapport nature = Nature(szFichierRapport, {image, ini.c_str()});
    for (const char* entree : entrees)
        if (nature != NatureRapport::Absent && dos_same_file(szFichierRapport, entree))
            nature = NatureRapport::Entree;
    if (nature != NatureRapport::Entree && nature != NatureRapport::Autre)
        return nature;
    if (rapportRefuse == szFichierRapport)
        return nature;
    rapportRefuse = szFichierRapport;
    if (nature == NatureRapport::Entree)
        SignaleEchec("Output file is also an input file : ", szFichierRapport, 116);
    else
        SignaleEchec("Fichier de rapport incorrect : ", szFichierRapport, 1316);
    return nature;
}

}  // namespace

// The trace file is emptied when tracing starts and the hard copy written over: named like the image
// on the command line or the INI file, either would destroy it.
bool TFenVorn::SortieLibre(const char* sortie) const
{
    const std::string ini = IniSourcePath(szINIFileName);
    for (const char* entree : {ImageNommee(), ini.c_str()})
        if (entree && dos_same_file(sortie, entree)) {
            Erreur("Output file is also an input file : ", sortie, 116);
            return false;
        }
    return true;
}

bool RapportAccepte(std::initializer_list<const char*> entrees)
{
    const NatureRapport nature = NatureSignalee(entrees);
    return nature == NatureRapport::Absent || nature == NatureRapport::Rapport;
}

// Each run starts a new report: the last run's goes, any other file stays.
void TFenVorn::NouveauRapport()
{
    rapportRefuse.clear();
    if (NatureSignalee({}) == NatureRapport::Rapport)
        dos_remove(szFichierRapport);
}

void TFenVorn::EnregistreOptions()
{
    if (!SauvegardeOptions())
        SignaleEchec("Echec à la sauvegarde des options : ", IniSourcePath(szINIFileName).c_str(), 1318);
}

const char* TFenVorn::ImageNommee() const
{
    if (argc_ <= 1 || !argv_ || !argv_[1] || !*argv_[1])
        return nullptr;
    // A switch is "/name..." with no other slash; a path that starts at the root has more.
    const char* image = argv_[1];
    return image[0] == '/' && !std::strchr(image + 1, '/') ? nullptr : image;
}

void TFenVorn::Demarrage()
{
    if (rejeu_en_cours_)
        return;
    const std::uint16_t messages = wMessOK;
    wMessOK = 0;
    const char* image = ImageNommee();
    if (image && dos_access(image, 4) == 0 && dos_is_regular(image)) {
        // A file that no reader took (refused, said at loading, or of an extension none reads): the job
        // still runs and reports its empty reading, but it never had its image.
        if (!fImageDepartLue)
            fEchecTache = true;
        if (fDemarrageCommande)
            SendMessage(WM_COMMAND, CM_COMMANDE_PREDEFINIE);
    } else {
        // Missing, or no file (a pipe would block, a device never end): a job has nothing to work on.
        if (image)
            SignaleEchec("Impossible d'ouvrir en lecture : ", image, 1319);
        if (image && fDemarrageCommande) {
            wMessOK = messages;
            CloseWindow(0);
            return;
        }
        ChargeImagesAccueil();
    }
    wMessOK = messages;
}

void TFenVorn::ChargeImagesAccueil()
{
    const runtime::PathParts pattern = runtime::split_path(szImageAccueil);
    for (const std::string& found : runtime::find_files(szImageAccueil)) {
        runtime::PathParts parts = runtime::split_path(found.c_str());
        parts.drive = pattern.drive;
        parts.dir = pattern.dir;
        const std::string name = runtime::merge_path(parts);
        const bool lu = EstBmp(parts.ext) ? Lec_bmp(name.c_str(), destin) : RMN(name.c_str(), destin);
        if (lu) {
            const char slot = Numeroplan(destin);
            if (slot >= '0' && slot <= '7')
                strNcpy(TableFich[slot - '0'], name.c_str(), sizeof TableFich[0]);
            Calsuiv();
        }
        if (fDemarrageCommande && HWindow)
            SendMessage(WM_COMMAND, CM_COMMANDE_PREDEFINIE);
        if (!HWindow)
            return;
    }
    Visim(this, 0, source);
}

void TFenVorn::RejoueCommandes()
{
    if (rejeu_en_cours_)
        return;
    rejeu_en_cours_ = true;
    // A replayed command may arm the recorder and change the list: the replay follows the list it began with.
    const std::vector<std::int16_t> liste(awCommandesPredefinies, awCommandesPredefinies + wNbCommandesPredefinies);
    for (std::int16_t id : liste) {
        if (!HWindow)
            break;
        SendMessage(WM_COMMAND, static_cast<UINT>(static_cast<std::uint16_t>(id)));
    }
    rejeu_en_cours_ = false;
}

void TFenVorn::ChoisirImageAccueil()
{
    DonneNomFichier("");
    if (TFileOpenDialog(this, FileData).Execute() == IDOK) {
        const char* name = FileData.FileName;
        if (RMN(name, destin)) {
            if (std::strlen(name) < sizeof szImageAccueil)
                strNcpy(szImageAccueil, name, sizeof szImageAccueil);
            Calsuiv();
            strNcpy(TableFich[plan], name, sizeof TableFich[plan]);
            Visim(this, 0, source);
        }
    } else {
        szImageAccueil[0] = '\0';
    }
    WritePrivateString("localisations", "accueil", szImageAccueil, szINIFileName);
}
