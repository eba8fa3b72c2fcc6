#pragma once

// The binary sequence player: plays the images of a .SEQ file (run-length
// coded two-level images) in the source view, with a profile of the white-point
// counts to jump along, a search for the next image with enough white points,
// and a characteristics window.

#include <cstdint>

#include "workbench/lecteur.h"

class TEditNumRC;

constexpr UINT ID_TIMER_SEQUENCE = 12346;

class TSequence : public TLecteurSeq {
public:
    // The main window has opened the file as `in` and scanned it into `carseq` and `id`.
    TSequence(TWindow* parent, const char* title);
    ~TSequence() override;

    void SetupWindow() override;
    void Paint(TDC& dc, bool erase, TRect& rect) override;
    // Return in the number field, or a middle click: the minimum point count typed.
    void EvMButtonDown(UINT keys, TPoint& point) override;

    // Hooks for a window that recognises objects in the images.
    virtual void Reconnais() {}
    virtual void Aff_Recon() {}
    void Affim() override;
    void Goto(long n) override;
    void Goto_Anim(long n) override;
    void Calimsuiv() override;
    long NombreImages() const override;

    void Affcarim();

    std::int32_t lMinPoints = 50;
    std::int16_t fRecherche = 0;       // AUTO: the next image is searched by point count
    std::int16_t fReconnaissance = 0;  // runs the recognition hooks
    TEditNumRC* pMinimum;

protected:
    void OuvreFichier(const std::string& name) override;
    void Parametres() override;
    bool EditeurOuvert() const override;
    void CreeEditeur(int creation, const std::string& name) override;
};

extern TSequence* TSequencePtr;

// Opens a .SEQ file for the player: the stream `in` replaced (the one it
// replaces closed), the file scanned into `carseq` and `id`. False, with no
// stream and no images, when the file cannot be opened or is damaged.
bool OuvreSequenceBinaire(const char* name);
