#pragma once

// TDetectLignes: the tool window "Chercheur de lignes", which turns the source
// plane into a quadrilateral around a symbol step by step or in one go:
// contours, chaining, lines, joining and unification, the search for the L
// with its texture check, the corner re-fit. It keeps the thresholds of that
// machinery in the INI file, the line table in "Lignes.img", and hands the
// quadrilateral found to the symbol reader through the INI file.

#include <cstdint>

#include "source/combo_items.h"
#include "source/edit_controls.h"
#include "platform/owl/buttons.h"
#include "symbol/geometry.h"
#include "symbol/locate_read.h"
#include "workbench/outils.h"

constexpr UINT CM_CORRECTION_QUAD = 829, CM_AFFICHAGE_LIGNES = 830, CM_RACCORDEMENT = 831, CM_UNIFICATION = 832,
               CM_RESTAURATION = 833, CM_RECHERCHE_SYMBOLE_LIGNES = 834, CM_RECHERCHE_RESTAURATION = 835,
               CM_RECHERCHE_DE_LIGNES = 836, CM_SAUVEGARDE_LIGNES = 837, CM_CHARGE_LIGNES = 838, CM_EXPORTE_QUAD = 839,
               CM_LECTURE_SYMBOLE_LIGNES = 840;

class TDetectLignes : public TAssociatif {
public:
    explicit TDetectLignes(TWindow* parent);
    ~TDetectLignes() override;

    void SetupWindow() override;
    bool Find(TEventInfo& info) override;
    void GenereMenuFlottant(TPopupMenu& menu) override;

    void ReleveOptions() override;
    void SauvegardeOptions() override;
    void ChargeOptions() override;
    virtual void NouveauPoint();
    void Paint(TDC& dc, bool erase, TRect& rect) override;
    bool CanClose() override;
    virtual void AfficheOptions();

    void CmMenu(UINT id);
    void CmSuicideMenu(UINT id);
    void CmTextureCall(UINT id);
    void OutsiderReleveOptions() { ReleveOptions(); }
    // The hand-over to the reader in section "Lecture de symbole": the corners, the image and the
    // finder's "present state".
    void SaveDatasToLectureSymbole();
    // The corners "ABCD" and "image utilisée" alone, into the section given.
    void RemetQuadrilatere(const char* section);
    // Copies the line table from or into a plane in the "Lignes.img" layout; 0 when the plane
    // is none of the planes, the table is missing, or (loading) the plane holds more lines than the table.
    int ChargeTableLignes(unsigned char* plane, LIGNE_AB* table);
    int SauvegardeTableLignes(const LIGNE_AB* table, unsigned char* plane);
    int CorrigeQuadrilatere(unsigned char* plane);

    std::uint8_t cTypeLaplacien = 8;
    std::uint8_t cTypeLaplacienCalcule = 0;
    std::int16_t iPartition = 8;
    std::uint8_t uSeuilZC = 0;
    std::int16_t iCoinsSeuil = 128;
    std::uint8_t uCoinsNoyau = 3;
    std::int16_t iTypeRecalage = 0;
    std::uint8_t uNoPlanImage = 255, uNoPlanAmpl = 255, uNoPlanDirExp = 255, uNoPlanChain = 255;
    std::int16_t iNoLigneEnCours = -1;
    std::int16_t fEtat = 0;
    std::int16_t fValidationTexel = 1;
    std::uint16_t wTexelsTotal = 0, wTexelsSymbole = 0, wPeriodeTexel = 0;
    char szImageUtilisee[256] = {};
    TQuadrilatere qSymbole = QuadrilatereErreur;
    TLigne Ligne;
    // The frame of the painted status text.
    TRect rTexte;

private:
    void CmTexel();
    void CmPlanContours();
    void CmPlanTextures();
    // The bit-plane dialog with these choices, its buttons in the reader's shared font.
    void OuvrePlanBits(const char* titre, const char* choix);
    void RechercheContours(bool restauration, int& r);
    void RechercheSymbole(int& r);
    // Joins the lines, then unifies them, each step only when its failure has a reference; then shows them.
    void RestaureLignes(int jointure, int unification, const char* format, int reference, int& r);
    void MontreLignes(const char* format, int reference, int& r);
    // The line finder's settings as its members and the core's thresholds hold them.
    LineFinderSettings Reglages() const;
    int Echec(const char* text, int reference);

    TRadioButton *prbBinaire, *prbV4, *prbV8, *prbV4x4;
    TEditNumCR *pePartition, *peSeuilZC, *peLongueurMin, *peAngleParallele, *peAngleL, *peCoinsSeuil, *peCoinsNoyau;
    TButton *pbContours, *pbTextures;
    TComboBoxItems* pcmbRecalage;
    TCheckBox* pchkTexel;
    TStatic* apsTexels[4];
    TEdit* peImage;
    TRect rCoins;
};

extern TDetectLignes* pDetectLignes;
// 0 in the generator, whose line finder neither reads nor writes "Seuil raccordement": there the
// joining distance keeps its built-in value.
extern std::int16_t fOptionSeuilRaccordement;

// "%d : %s" with the plane number and the text, or four blanks and the text when the number is 255.
void RedigeNoPlansTDetecteLignes(const char* text, std::uint8_t plane, char* out, std::size_t size);
