#pragma once

// TFen: the client window of the workbench's frame, where every workbench
// command lands. It keeps the image modes, the planes' file names, the
// automatic mode and the free-memory timer, and offers `Visim`, the one way
// every window shows a plane in one of the two image views.

#include <cstdint>
#include <string>

#include "platform/owl/file_dialog.h"
#include "platform/owl/menu.h"
#include "platform/owl/window.h"

constexpr int CM_ACQUI = 202, CM_FILEOPEN = 24332, CM_FILESAVEAS = 24334, CM_TRANSFERT = 205, CM_SEUIL = 222,
              CM_NEGAT = 223, CM_TACHE = 226, CM_EFFAC = 228, CM_MIRE = 229, CM_MODEAUTO = 231, CM_INTEG = 292,
              CM_CONNEX = 293, CM_HELPINDEX = 302, CM_HELPHELP = 303, CM_ABOUT = 304, CM_SOURCE0 = 242;
constexpr int CM_HISTO = 212, CM_FEN = 213, CM_PRLIG = 214, CM_PRCOL = 215, CM_PERSPEC = 216, CM_STAT = 217,
              CM_COOCUR = 218, CM_COVAR = 219, CM_GEOM = 225, CM_PSEUDO = 227, CM_VISU = 230, CM_FILT = 262,
              CM_MOYEN = 266, CM_CARAC = 272;
constexpr int CM_DIFF = 224, CM_MODIF = 252, CM_QUANTIF = 253, CM_PLANBIT = 254, CM_RESOL = 255, CM_CONTO = 263,
              CM_COMPASS = 264, CM_MEDIAN = 265, CM_MORPHO = 273;
constexpr int CM_ANIMA = 206, CM_ANIMASEQ = 207, CM_CREASEQ = 208;
constexpr UINT ID_TIMER_MEMOIRE = 12345;

class TFen : public TWindow {
public:
    explicit TFen(TWindow* parent);
    ~TFen() override;

    void SetupWindow() override;
    bool CanClose() override { return true; }
    bool Find(TEventInfo& info) override;

    void Visim(TWindow* parent, int slot, unsigned char* plane);
    // Loads an image or sequence file chosen by its extension (command line, dropped file). False when
    // nothing was loaded: a file refused (said in a box) or of an extension no reader takes (said nowhere).
    bool Charge_image(const char* name);
    // Read or write the file named in `FileData`; reading gives false when the file was refused.
    bool OpenFile();
    void SaveFile();
    void Efface_TableFich();
    int CmHelp(int topic);

    virtual void CmSequence();
    virtual void CmModenb();
    virtual void CmModecoul();
    void EvLButtonUp(UINT keys, TPoint& point) override;
    void EvLButtonDown(UINT keys, TPoint& point) override;
    // Opens a measurement window of kind 1 to 7 (any other kind does nothing).
    virtual void NewUtil(int kind);
    void EvTimer(UINT id) override;

    void CmAcqui();
    void CmFileOpen();
    void CmFileSaveAs();
    void CmSeuil();
    void CmTransfert();
    void CmNegat();
    void CmTache();
    void CmEffac();
    void CmMire();
    void CmModeauto();
    void CmInteg();
    void CmConnex();
    void CmHelpIndex();
    void CmHelpHelp();
    void CmAbout();
    void CmSource(UINT id);
    void CmHisto();
    void CmFen();
    void CmPrlig();
    void CmPrcol();
    void CmPerspec();
    void CmStat();
    void CmCovar();
    void CmVisu();
    void CmCoocur();
    void CmGeom();
    void CmPseudo();
    void CmFilt();
    void CmMoyen();
    void CmCarac();
    void CmDiff();
    void CmModif();
    void CmQuantif();
    void CmPlanbit();
    void CmResol();
    void CmConto();
    void CmCompass();
    void CmMedian();
    void CmMorpho();
    void CmAnima();
    void CmAnimaseq();
    void CmCreaseq();

    TMenu* pmnuPrincipal = nullptr;
    TMenu *pmnuImage = nullptr, *pmnuMesures = nullptr, *pmnuOutils = nullptr, *pmnuTraitements = nullptr;
    TMenu* pmnuApplications = nullptr;
    TMenu* pmnuConfiguration = nullptr;
    std::int16_t NumeroApplication = 4;
    std::int16_t nAcquisition = 0;
    std::int16_t fVueDestPrincipale = 0;
    // The dialogs start here: the whole folder, however deep, since a folder cut
    // short would name another file.
    std::string szRepertoire;
    std::int16_t fModeAuto = 0;
    // Whether the image named on the command line, when there is one, was loaded at start.
    bool fImageDepartLue = false;

protected:
    // A box on this window: the message in the caption, the text empty or a file name.
    void Boite(const char* caption, const char* text = "", UINT type = MB_OK);

private:
    void ChangeMode(const struct ModeImage& mode);
    void CocheMenu(int id, bool checked);
    void Montre() { Visim(this, 0, source_plane()); }
    static unsigned char* source_plane();
    void ChoixValeur(const char* head, int& value, const char* choices);
    void LibereMenus();
    void GardeRepertoire(const char* name);
    bool NomTropLong(const char* name);
    // Sequence mode: the file goes on into the player of its kind.
    void OuvreSequence(const char* name);

    bool relance_en_cours_ = false;
};

extern TFen* Fenetre;
// Shared by the open and save dialogs and `Charge_image`. The dialogs take
// paths of up to 1,023 characters and refuse longer ones with a message.
extern TOpenSaveDialog::TData FileData;
// Puts a name of any length into a dialog's data, into `FileData`.
void DonneNom(TOpenSaveDialog::TData& data, const char* name);
void DonneNomFichier(const char* name);
// The save dialog on a dialog's data: a new file may be named (the open dialog's
// "file must exist" stays out of it), an existing one is replaced only once the user agrees.
int DialogueEnregistrement(TWindow* parent, TOpenSaveDialog::TData& data);
// The name of the file or acquisition that filled each plane. It names files
// that are opened again, so it holds a whole path (the dialogs' 1,023
// characters); the status bar shows what fits.
extern char TableFich[8][1024];
extern std::int16_t F1Pressed;
extern char TitreApplication[256], TexteAbout[256], FichierAide[256];
extern int argc_;
extern char** argv_;
