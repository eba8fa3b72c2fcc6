/*
 * Records camera images from a timer: each tick makes up to three passes through `Enregim`, which
 * acquires, shows, codes and stores one image. `fArret` holds the passes back, `fArme` lets them
 * write, and `lPris` at 0 marks the first image of a run, when the sequence file is opened. The
 * mode has to be chosen before the name, since choosing a mode disarms the recorder and naming
 * arms it again. A sequence is written to a replacement stream that takes the file's place only in
 * `FermeSequence`.
 */
#include "workbench/creaseq.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "imaging/board.h"
#include "imaging/image_files.h"
#include "imaging/planes.h"
#include "platform/owl/dialog.h"
#include "platform/runtime/dos_path.h"
#include "workbench/fen_regles.h"
#include "workbench/fenetre.h"
#include "workbench/nombres.h"
#include "workbench/operations_choix.h"
#include "workbench/saisie_serie.h"
#include "workbench/vue.h"

TCreaseq* TCreaseqPtr = nullptr;

namespace {

constexpr const char* kTitreSequence = "CREATION DE SEQUENCE D'IMAGES N/B";
constexpr const char* kTitreSuite = "CREATION DE SUITE D'IMAGES N/B";
constexpr int ID_TEXTE_CREASEQ = 301;
constexpr int kTailleEnregistrement = 8 + taille_en_tete_image;  // link and header before the code

// Modes 2 to 5 are the ones that write a sequence, with coding types 0 to 3.
bool ModeSequence(int mode)
{
    return mode >= 2 && mode <= 5;
}

}  // namespace

TCreaseq::TCreaseq(TWindow* parent)
    : TChoixMenu(parent, kTitreSequence, "&0 GO\n&1 HLT\n&2 VIS\n&3 ACQ\n&4 TST\n&5 MODE\n&6 NOM"),
      DataFichier(OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "Sequences N/B (*.SNB)|*.SNB", nullptr,
                  nullptr, nullptr, 1024)
{
    pPris = new TStatic(this, ID_TEXTE_CREASEQ, "", 0, 0, 100, 17);
    pTaille = new TStatic(this, ID_TEXTE_CREASEQ, "", 150, 0, 100, 17);
    pVitesse = new TStatic(this, ID_TEXTE_CREASEQ, "", 0, 70, 100, 17);
    pTotal = new TStatic(this, ID_TEXTE_CREASEQ, "", 150, 70, 100, 17);
}

TCreaseq::~TCreaseq()
{
    // There is no timer to kill when the window was never created.
    if (HWindow)
        KillTimer(ID_TIMER_CREASEQ);
    // A sequence being written gets its end link: the file stays playable.
    FermeSequence();
    LibereInstance(TCreaseqPtr, this);
}

void TCreaseq::SetupWindow()
{
    TChoixMenu::SetupWindow();
    if (Fenetre)
        Fenetre->CmModenb();
    iMode = 0;
    // The timer runs from here on, but its ticks do nothing until GO clears this.
    fArret = 1;
    fArme = 0;
    fVis = 1;
    fTest = 0;
    lPris = 0;
    lPremier = lDernier = 0;
    szGenerique.clear();
    lTotal = 0;
    EnTete = en_tete_image{};
    EnTete.taille = taille_en_tete_image;
    EnTete.type = 2;
    EnTete.xmax = 255;
    EnTete.ymax = 255;
    // Allocated once at the largest code size, as `Enregim` hands the buffer to the coder without
    // a length.
    code.assign(taille_code_max, 0);
    SetTimer(ID_TIMER_CREASEQ, 1);
}

void TCreaseq::EvTimer(UINT id)
{
    if (id != ID_TIMER_CREASEQ)
        return;
    // `fArret` is tested before each image because `Enregim` can set it itself, at the end of a
    // series or on a failed write.
    for (int i = 0; i < 3; ++i)
        if (!fArret)
            Enregim();
}

void TCreaseq::Acq_destin()
{
    // Without the camera bit nothing is acquired, yet the pass goes on with the plane as it
    // stands.
    if (presacq & 1)
        Acqui();
}

std::string TCreaseq::Titre() const
{
    if (iMode == 1)
        return kTitreSuite;
    if (!ModeSequence(iMode))
        return kTitreSequence;
    return std::string(kTitreSequence) + " type_codage : " + std::to_string(EnTete.type);
}

void TCreaseq::Boite(const char* caption, const std::string& text)
{
    MessageBox(text.c_str(), caption, MB_OK | MB_ICONEXCLAMATION);
}

void TCreaseq::EchecEcriture(const std::string& name)
{
    // Set before the box opens: a message box keeps dispatching timer messages, which would
    // otherwise record further images behind it.
    fArret = 1;
    pVitesse->SetText("");
    Boite("Erreur d'écriture de", name);
}

bool TCreaseq::CreeSequence()
{
    FermeSequence();
    enregistrement_ = std::make_unique<runtime::ReplacementFile>(runtime::resolve_path(DataFichier.FileName));
    pSequence = enregistrement_->stream();
    if (!pSequence)
        enregistrement_.reset();
    fin_valide_ = 0;
    // A previous size of 0 marks the first record of the chain.
    alLien[0] = alLien[1] = 0;
    return pSequence != nullptr;
}

// Does nothing when no recording is open, so stop, naming, a new start and the destructor can all
// call it.
void TCreaseq::FermeSequence()
{
    if (!pSequence)
        return;
    // After a failed write, reported then, the recording is cut back to its last whole record.
    std::clearerr(pSequence);
    // The end link goes right after the last whole record, over whatever a failed write left
    // there. The flush must precede the cut, or buffered bytes could reach the file after it. With
    // records of 1031 and 531 bytes, the link is written at 1562 and the file is cut to 1570.
    const bool ended = std::fseek(pSequence, fin_valide_, SEEK_SET) == 0 && Ecr_fin_nb(pSequence, alLien[0]) == 0 &&
                       std::fflush(pSequence) == 0 && ftruncate(fileno(pSequence), fin_valide_ + 8) == 0;
    const bool replaced = ended && enregistrement_->commit();
    // The stream belongs to `enregistrement_`, so the pointer is dropped before its owner goes.
    pSequence = nullptr;
    enregistrement_.reset();
    if (!replaced)
        Boite("Erreur d'écriture de", DataFichier.FileName);
}

void TCreaseq::Enregim()
{
    Acq_destin();
    Calsuiv();
    if (fVis && Fenetre)
        Fenetre->Visim(this, 0, source);
    if (lPris == 0) {
        lTotal = 0;
        pTotal->SetText("");
        pTaille->SetText("");
        std::string title = Titre();
        if (ModeSequence(iMode) && fArme) {
            title = std::string("ENREGISTREMENT DE : ") + DataFichier.FileName + " type_codage : " +
                    std::to_string(EnTete.type);
            // The file is opened with the first image, not when it is named. On failure `lPris`
            // stays 0, so the next GO tries again.
            if (!CreeSequence()) {
                EchecEcriture(DataFichier.FileName);
                return;
            }
        }
        SetCaption(title.c_str());
    }
    long passed = 0;
    if (cadence.Seconde(passed)) {
        // The rate covers only the images since the last display: 25 images with `passed` at 100
        // give 25.
        pVitesse->SetText(("V:" + TexteReel((lPris - cadence.reference) * 100.0 / passed, 4)).c_str());
        cadence.reference = lPris;
    }
    if (fArret)
        pVitesse->SetText("");
    if (iMode == 1 && fArme) {
        // With `lPremier` 5 and `lDernier` 7, images 0, 1 and 2 become files 5, 6 and 7; at
        // `lPris` 3 the sum is 8 and the run stops before writing.
        if (lPris + lPremier > lDernier || szGenerique.empty()) {
            fArret = 1;
            Boite("FIN D'ENREGISTREMENT", "");
            return;
        }
        const std::string name =
            (std::filesystem::current_path() / (szGenerique + std::to_string(lPris + lPremier) + ".img")).string();
        if (!WMN(name.c_str(), source)) {
            EchecEcriture(name);
            return;
        }
        SetCaption(("ENREGISTREMENT IMAGE : " + name).c_str());
    } else if (ModeSequence(iMode)) {
        // Coding takes place even when nothing is armed, so the sizes and the decoded view also
        // work without a file.
        const std::uint16_t size = Code_nb(&EnTete, source, code.data(), 128, nullptr);
        // A returned size of 0 stands for a full `taille_code_max`. A code of 1000 bytes makes a
        // record of 1031: 8 of link, 23 of header and the code.
        const std::int32_t record = (size == 0 ? taille_code_max : size) + kTailleEnregistrement;
        if (fArme && pSequence) {
            alLien[1] = record;
            if (Ecr_enreg_nb(pSequence, alLien[0], &EnTete, code.data()) != record) {
                EchecEcriture(DataFichier.FileName);
                return;
            }
            // Advanced only after a complete write, so `FermeSequence` can always cut back to this
            // point.
            fin_valide_ += record;
        }
        // Reached only when the store succeeded, so the end link never carries the size of a
        // failed record.
        alLien[0] = record;
        alLien[1] = 0;
        lTotal += record;
        pTaille->SetText(("C:" + std::to_string(record)).c_str());
        pTotal->SetText(("T:" + std::to_string(lTotal)).c_str());
        if (fVis && fTest && Fenetre) {
            Decode_nb(&EnTete, destin, code.data());
            Fenetre->Visim(this, 1, destin);
        }
    }
    // Counted last: the early returns above leave a failed image out of the count.
    ++lPris;
    pPris->SetText(std::to_string(lPris).c_str());
}

void TCreaseq::Arret_Enreg()
{
    fArret = 1;
    pVitesse->SetText("");
    lPris = 0;
    // `fArme` and `iMode` must still hold the values of the recording here. Disarming afterwards
    // means a new name is needed before anything is written again.
    if (fArme && ModeSequence(iMode))
        FermeSequence();
    fArme = 0;
}

void TCreaseq::EvCommun(char c)
{
    switch (c) {
    case '0':
        // GO during an armed sequence also starts over: the next image ends the open file and
        // begins it anew.
        lPris = 0;
        cadence.Depart(0);
        fArret = 0;
        break;
    case '1': Arret_Enreg(); break;
    case '2': fVis = fVis ? 0 : 1; break;
    // A single image, allowed only when unarmed so that it can't enter a recording.
    case '3':
        if (!fArme) {
            fArret = 1;
            lPris = 0;
            Enregim();
        }
        break;
    case '4':
        // The test view can be switched on only when unarmed; during a recording this key just
        // turns it off.
        if (fTest || fArme) {
            fTest = 0;
            if (TAffimPtr[1])
                TAffimPtr[1]->ShutDownWindow();
        } else {
            fTest = 1;
        }
        break;
    case '5': ChoixMode(); break;
    case '6': Noms(); break;
    default: break;
    }
}

void TCreaseq::ChoixMode()
{
    // Comes before the dialog because closing the file depends on the old mode. Cancelling the
    // choice therefore still ends the recording.
    Arret_Enreg();
    char c = 0;
    if (!AppelChoixDial(this, TitreValeur("MODE SEQUENCE N/B (", iMode).c_str(),
                        "&0 Pas d'enr.\n&1 Enr.img\n&2 Enr.seq\n&3 Enr.cmp1\n&4 Enr.cmp2\n&5 Enr.bin", &c,
                        TRect(0, 0, 0, 0)) ||
        c < '0' || c > '5')
        return;
    iMode = static_cast<std::int16_t>(c - '0');
    // Mode 4 gives coding type 2; modes 0 and 1 leave the type as it was.
    if (ModeSequence(iMode))
        EnTete.type = static_cast<unsigned char>(iMode - 2);
    SetCaption(Titre().c_str());
    if (iMode != 3 && iMode != 4)
        return;
    char text[20];
    std::snprintf(text, sizeof text, "%d", EnTete.qualite);
    int quality = 0;
    // An answer that is no number keeps the quality.
    if (TInputDialog(this, "Compression DCT", "Facteur de qualité (0 : standard <->20 : faible) ?", text, sizeof text)
                .Execute() == IDOK &&
        std::sscanf(text, "%d", &quality) == 1)
        EnTete.qualite = static_cast<std::int16_t>(std::clamp(quality, 0, 20));
}

bool TCreaseq::NomsSerie()
{
    const char* title = "Enregistrement suite d'images";
    if (!DemandeMot(this, title, "Nom générique (4 caractères max) ?", szGenerique))
        return false;
    szGenerique = szGenerique.substr(0, 4);
    if (!DemandeNumeros(this, title, lPremier, lDernier))
        return false;
    if (lDernier < lPremier) {
        Boite("Valeurs incorrectes", "");
        return false;
    }
    return true;
}

void TCreaseq::Noms()
{
    // Stops the timer's passes while the dialogs are open.
    fArret = 1;
    bool named = true;
    if (iMode == 1) {
        named = NomsSerie();
    } else if (ModeSequence(iMode)) {
        // The file being written is ended before its name is forgotten.
        FermeSequence();
        DataFichier.FileName[0] = '\0';
        named = DialogueEnregistrement(this, DataFichier) == IDOK;
    }
    fArme = named ? 1 : 0;
}
