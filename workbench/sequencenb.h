#pragma once

// The grey-level sequence player: plays the images of a .SNB file (each image
// coded raw, by DCT or by run length, with its own header) in the source view.
// It may exist with no file; playback stops at either end.

#include <cstdint>

#include "workbench/lecteur.h"

constexpr UINT ID_TIMER_SEQUENCENB = 12386;

class TSequencenb : public TLecteurSeq {
public:
    TSequencenb(TWindow* parent, const char* title);
    ~TSequencenb() override;

    void SetupWindow() override;
    void EvMButtonDown(UINT keys, TPoint& point) override {}

    void Affim() override;
    void Goto(long n) override;
    void Goto_Anim(long n) override;
    void Calimsuiv() override;
    long NombreImages() const override { return lNombre; }

    // The texts of the image just read, whose record has `size` bytes.
    void Affcarim(long size);

    std::int32_t lNombre = 0;  // images of the open file, 0 when none is open

protected:
    void OuvreFichier(const std::string& name) override;
    void Parametres() override;
    bool EditeurOuvert() const override;
    void CreeEditeur(int creation, const std::string& name) override;
};

extern TSequencenb* TSequencenbPtr;
