#pragma once

// TLectureSymbole: the tool window "Lecture de symbole", in which a symbol is
// read from the quadrilateral of its four corners (clicked, typed, or handed
// over by the line finder through the INI file), then shown three ways: as a
// matrix of modules, as a list of byte values and as text. It also loads and
// saves symbol files, and writes the reading report.

#include <cstdint>

#include "platform/owl/buttons.h"
#include "reader/pickup.h"
#include "source/combo_items.h"
#include "source/edit_controls.h"
#include "symbol/data_matrix.h"
#include "symbol/locate_read.h"
#include "symbol/reperage.h"

constexpr UINT CM_RAPPORT_LECTURE = 818, CM_GENERATION = 820, CM_LECTURE = 821, CM_CHARGE_SMB = 822,
               CM_TRANSFERT_PLAN = 823, CM_NOUVELLE_MATRICE = 824, CM_SAUVEGARDE_SMB = 825, CM_CONTENU_PLAN = 826,
               CM_AGRANDISSEMENT = 827, CM_RECADRAGE = 828, CM_COMPARAISON_PLANS = 830, CM_SYMBOLE_ASSOCIE = 817;
// The fields and buttons of the matrix's forms: Return in a field, or a button, sends its id.
constexpr UINT ID_OCTETS_SYMBOLE = 811, ID_TEXTE_SYMBOLE = 812, ID_FREQUENCE_SYMBOLE = 813, ID_NB_OCTETS_SYMBOLE = 814,
               ID_MODIF_TEXTE = 815, ID_MODIF_OCTETS = 816;

// The reading-property word a new window starts with, and its INI default; a program may change it at start.
extern std::uint16_t wProprietesLectureDefaut;

class TLectureSymbole : public TPickupQuad {
public:
    explicit TLectureSymbole(TWindow* parent);
    ~TLectureSymbole() override;

    void SetupWindow() override;
    bool Find(TEventInfo& info) override;
    void GenereMenuFlottant(TPopupMenu& menu) override;
    void EvMouseMove(UINT keys, TPoint& point) override;
    void ReleveOptions() override;
    void SauvegardeOptions() override;
    void ChargeOptions() override;
    void Paint(TDC& dc, bool erase, TRect& rect) override;
    void NouveauPoint() override;
    void NouveauQuad() override;
    virtual void AfficheOptions();
    // Toggles the module under the pointer (the matrix editor).
    void EvLButtonDblClk(UINT keys, TPoint& point) override;

    void CmMenu(UINT id);
    // Return in the module-count (813) or byte-count (814) field: a random matrix of that size.
    void CmUserIntervention(UINT id);
    void Ev_ModifTexteSymbole();
    void Ev_ModifNumeriqueSymbole();
    void CmComparaison();
    void InvalidateMatrice();
    void NouvelleMatrice();
    // The report line of the last reading, cut to size - 1 characters.
    void RedigeLigneRapport(char* line, std::size_t size) const;

    std::int16_t fAffichageOptions = 1;
    TDataMatrix Symbole;
    std::int16_t fSymbolePresent = 0;
    std::int16_t fRedressement = 0;
    std::int16_t fSupportHorloge = 1;
    // Bit 5 left clear: the count is measured over the whole clock track, not one short.
    std::uint16_t wProprietes = wProprietesLectureDefaut;
    std::int16_t fFenetreCreee = 0;
    std::uint16_t wFreqForcee = 0;
    char szImageUtilisee[512] = {};
    char szSymboleAssocie[9] = {};
    // The associated symbol whose file was found but could not be loaded by the last comparison.
    char szReferenceIllisible[9] = {};
    char szSymboleAccueil[256] = {};
    TReperage repSymbole;
    TRect rTexte, rOctets, rSymbole, rAppliqueTexte, rAppliqueOctets, rFrequence, rPoint;

    TEdit* peTxtSmb;
    TEditNumCR* peNumSmb;
    TEditNumCR* peFreq;
    TEditNumCR* peNbOct;
    TButton *pbModifTxt, *pbModifNum, *pbSymboleAssocie;
    TCheckBox *pchkRedressement, *pchkSupportHorloge;
    TComboBoxItems* pcmbParite;

protected:
    // The pick-up items keep 700 to 702 in every form: 820 to 822 are this window's own commands.
    UINT PremierArticlePickup() const override;

private:
    int Lecture();
    // The matrix commands 820, 823, 827, 828 and 830; says whether the matrix changed and planes were written.
    void CommandeMatrice(UINT id, bool& matrice_changee, bool& plans_ecrits);
    // A random n x n symbol; a size the matrix cannot hold fails there and leaves the symbol empty.
    void GenereAleatoire(unsigned n);
    void Charge();
    void Sauvegarde();
    // The module count to read with when the measure failed; 0 when there is none.
    unsigned FrequenceDeSecours();
    void VideChamps();
};

extern TLectureSymbole* pLectureSymbole;

// The parity list of the reading windows: its three items, the item of a property word, and the
// property bits 8-9 of the selected item (none selected leaves them).
void RemplitListeParite(TComboBoxItems* liste);
void SelectionneParite(TComboBoxItems* liste, std::uint16_t proprietes);
void AppliqueParite(long item, std::uint16_t* proprietes);

// The shared symbol-file dialog: open or save form, flags set for each call. 1 with the chosen
// path in `name` (size characters), else 0.
int GetSymboleFileName(TWindow* parent, char* name, std::size_t size, bool fOpen);
