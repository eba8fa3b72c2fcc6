#pragma once

// TFenVorn: the main window the three symbol programs share. It is the
// workbench's client window with the symbol menus added, the programs'
// options kept in their INI file, the welcome images, and a one-command
// recorder whose predefined list can be replayed after start, which lets a
// whole job run with nobody at the screen.

#include <cstddef>
#include <cstdint>
#include <initializer_list>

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
    virtual void RecordCommand(UINT id);
    // The switches "cp" (the predefined list) and "dc" (the start-command flag) of the saved command line.
    void ChargeOptionsLigneCommande();
    void ChoisirImageAccueil();

    void CmMenuEnvironnement(UINT id);

    // The command groups of the symbol tools.
    void CmMenuVisualisation(UINT id);
    void CmMenuContour(UINT id);
    // The Laplacian of the source with a kernel (2, 4 or 8), or with zc its zero crossings above a
    // threshold the user gives, into the next plane named by `nom` (a "%d" there takes the threshold).
    void CalculeLaplacienNomme(int noyau, bool zc, const char* nom);
    void CmPrimitivesImages(UINT id);
    void CmMenuLignes(UINT id);
    void CmDetectLectureSymbole(UINT id);
    // The line finder (opened when it is not) searches the lines, then the symbol; false when it cannot run.
    bool RechercheSymbole();
    // The finder's quadrilateral and image handed to the symbol reader through the INI file; the finder closes.
    void RemetSymboleAuLecteur();
    // The symbol reader reads what was handed over: it reloads its corners, or opens on them.
    void LitSymboleRemis();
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

protected:
    // What a program does once its window stands: by default options, tracing, menus, a new report,
    // the command line's switches, then the welcome images and the start replay (command 624).
    virtual void DemarrageProgramme();
    // Command 630: the predefined commands sent in turn.
    virtual void RejoueCommandes();
    // The name of the sixth plane of command 611, the straight-corner map.
    virtual const char* NomCarteCoins() const;
    // The system menu's "Ascenseurs", "V&orn" and the "&Vorn" configuration popup; with the contours,
    // "Co&ntours" before "V&orn" and the symbol tools at the end of "&Outils".
    void InstalleMenus(bool fContoursEtOutils = true);

private:
    void Demarrage();
    // The image the command line names, when it names one: a first argument that is no switch.
    const char* ImageNommee() const;
    // False, said in a box, when an output named in the options is one of the run's inputs.
    bool SortieLibre(const char* sortie) const;
    void NouveauRapport();
    void ChargeImagesAccueil();
    void EcritPlan(bool bmp);
    void EditeRapport();
    int SauvegardeTalpon();
    // SauvegardeOptions, a failure reported.
    void EnregistreOptions();
    // An INI file that is no file (a folder, a device, a pipe) reads as missing and is never written:
    // the options keep their defaults, and the program says it could not read it.
    void SignaleIniRefusee() const;

    // A replay runs: replaying again from inside it would never end.
    bool rejeu_en_cours_ = false;
};

// The single main window, application and frame of a symbol program.
extern TFenVorn* pFenetreVorn;

// Program options (INI sections "localisations" and "options").
extern std::int16_t fFullScreenStartDef;
extern std::int16_t fSauvegardeAuto;
extern std::uint8_t fRecordCommand;
extern char szFichierRapport[512];
extern char szImageAccueil[512];
extern char szRepertoireDepart[66];

// Whether the report may be written under its name: not one of the run's inputs (the image named
// on the command line, the INI file, those given), not a file that is no report. Otherwise false,
// after the message (reader/echec.h).
bool RapportAccepte(std::initializer_list<const char*> entrees);

// A text entry of the program's INI file into a variable of that size. An entry longer than the
// variable is refused whole, with a message, and the default kept: cut, it would name another file.
void LitOptionTexte(const char* section, const char* key, const char* fallback, char* out, std::size_t size);
