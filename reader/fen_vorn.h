#pragma once

// TFenVorn: the main window the three symbol programs share. It is the
// workbench's client window with the symbol menus added, the programs'
// options kept in their INI file, the welcome images, and a one-command
// recorder whose predefined list can be replayed after start, which lets a
// whole job run with nobody at the screen.

#include <cstdint>

#include "platform/owl/menu.h"
#include "reader/fichiers.h"
#include "workbench/fenetre.h"

class TDetectLignes;
class TLectureSymbole;

constexpr int kMaxCommandesPredefinies = 256;

class TFenVorn : public TFen {
public:
    explicit TFenVorn(TWindow* parent);
    ~TFenVorn() override;

    void SetupWindow() override;
    bool Find(TEventInfo& info) override;

    // 1 when every option was written, 0 at the first failure.
    virtual int SauvegardeOptions();
    virtual void ChargeOptions();
    void EvRButtonDown(UINT keys, TPoint& point) override;

    void Ascenseurs();
    void Ascenseurs(int show);
    // Called first by every command handler: an armed recorder takes the command as the predefined list.
    void RecordCommand(UINT id);
    // The switches "cp" (the predefined list) and "dc" (the start-command flag) of the saved command line.
    void ChargeOptionsLigneCommande();
    void ChoisirImageAccueil();

    void CmMenuEnvironnement(UINT id);

    // The command groups of the symbol tools.
    void CmMenuVisualisation(UINT id);
    void CmMenuContour(UINT id);
    void CmPrimitivesImages(UINT id);
    void CmMenuLignes(UINT id);
    void CmDetectLectureSymbole(UINT id);
    void CmMenuSymboles(UINT id);
    void CmDiversValide(UINT id);
    void CmDiversTraceurs(UINT id);

    std::uint8_t fAscenseurs = 0;
    std::int16_t fDemarrageCommande = 0;
    std::int16_t awCommandesPredefinies[kMaxCommandesPredefinies] = {};
    std::int16_t wNbCommandesPredefinies = 0;
    TMenu* pmnuConfigVorn = nullptr;
    TMenu* pmnuTraitementVorn = nullptr;
    TMenu* pmnuContours = nullptr;
    TMenu* pmnuVornTools = nullptr;

private:
    void Demarrage();
    void RejoueCommandes();
    void ChargeImagesAccueil();
    void EcritPlan(bool bmp);
    void EditeRapport();
    void InstalleMenus();
    int SauvegardeTalpon();

    // A replay runs: replaying again from inside it would never end.
    bool rejeu_en_cours_ = false;
};

// The single main window, application and frame of a symbol program.
extern TFenVorn* pFenetreVorn;

// Program options (INI sections "localisations" and "options").
extern std::int16_t fFullScreenStartDef;
extern std::int16_t fSauvegardeAuto;
extern std::uint8_t fRecordCommand;
extern char szFichierRapport[80];
extern char szImageAccueil[80];
extern char szRepertoireDepart[66];
