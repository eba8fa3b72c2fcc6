#pragma once

// The sequence recorder: takes images from the camera on channel 0 as fast as
// its timer allows and, by its record mode, only shows them, writes each as a
// file of a numbered series (generic name + number + ".img" in the current
// folder), or codes each one and appends it as a record to a grey-level
// sequence file (raw, DCT at two settings, or binary run length).

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "imaging/snb_file.h"
#include "platform/owl/file_dialog.h"
#include "platform/runtime/replacement_file.h"
#include "workbench/bandeaux.h"
#include "workbench/lecteur_regles.h"

constexpr UINT ID_TIMER_CREASEQ = 12348;

class TCreaseq : public TChoixMenu {
public:
    explicit TCreaseq(TWindow* parent);
    ~TCreaseq() override;

    void SetupWindow() override;
    void EvCommun(char c) override;
    // Takes one image into the destination plane when the camera answers.
    virtual void Acq_destin();
    void EvTimer(UINT id) override;

    void Enregim();
    void Arret_Enreg();

    std::int16_t iMode = 0;  // 0 none, 1 series of .img files, 2 to 5 sequence of coding type 0 to 3
    std::int16_t fArret = 1;
    std::int16_t fArme = 0;  // the series name or the sequence file is given
    std::int16_t fVis = 1;   // each image shown in the source view
    std::int16_t fTest = 0;  // each code decoded into the destination view
    std::int32_t lPris = 0;  // images taken since GO
    Cadence cadence;
    std::int32_t lPremier = 0;
    std::int32_t lDernier = 0;
    std::string szGenerique;  // at most 4 characters
    std::int32_t lTotal = 0;
    std::vector<unsigned char> code;
    TOpenSaveDialog::TData DataFichier;
    std::FILE* pSequence = nullptr;  // the stream of the recording, while it is written
    std::int32_t alLien[2] = {0, 0};  // the previous record's size, this record's
    en_tete_image EnTete{};

    TStatic* pPris;
    TStatic* pTaille;
    TStatic* pVitesse;
    TStatic* pTotal;

private:
    std::string Titre() const;
    void ChoixMode();
    void Noms();
    bool NomsSerie();
    // Starts the sequence file anew, the one still open finished first. The
    // recording is written beside the file and put in its place when it
    // ends: killed or on a full disk, the earlier file stays whole.
    bool CreeSequence();
    // Ends the recording after its last whole record with the end link and
    // puts it in the file's place; a failure is reported.
    void FermeSequence();
    // A store failed: recording stops, the image is not counted.
    void EchecEcriture(const std::string& name);
    void Boite(const char* caption, const std::string& text);

    std::unique_ptr<runtime::ReplacementFile> enregistrement_;  // the recording until it ends
    long fin_valide_ = 0;                                       // end of its last whole record
};

extern TCreaseq* TCreaseqPtr;
