#pragma once

// The colour dialogs of a colour image (red plane 2, green plane 3, blue
// plane 1). `TConvcolor` saves and restores the colour planes and turns them
// into reduced coordinates or intensity, saturation and hue. `TConvsegredui`
// segments the reduced image by its red-green histogram: save, look at the
// histogram, threshold it (`TSeuilC`), click one blob, keep its colours.

#include <memory>

#include "workbench/bandeaux.h"

// Copies of colour planes 1, 2 and 3 that a dialog keeps for itself. Nothing is
// restored before a save: the copies hold nothing until then.
class SauvegardeCouleur {
public:
    SauvegardeCouleur();
    // False when the memory for the copies could not be had.
    bool Sauve();
    // False (and the planes untouched) before any save.
    bool Restitue();
    bool Sauvee() const { return sauvee_; }

    std::unique_ptr<unsigned char[]> sauve1, sauve2, sauve3;

private:
    bool sauvee_ = false;
};

class TConvcolor : public TChoixMenu {
public:
    explicit TConvcolor(TWindow* parent);
    ~TConvcolor() override;
    void EvCommun(char c) override;

    SauvegardeCouleur sauvegarde;

private:
    // The minimum sum of the components typed by the user; false when cancelled or no number.
    bool DemandeSeuil(const char* title, int& value);
};

class TConvsegredui : public TChoixMenu {
public:
    explicit TConvsegredui(TWindow* parent);
    ~TConvsegredui() override;
    void EvCommun(char c) override;

    SauvegardeCouleur sauvegarde;

private:
    // Keeps the colours of the histogram blob under the last point clicked.
    void VisuClasse();
};

class TSeuilC : public TSeuil {
public:
    explicit TSeuilC(TWindow* parent);
    ~TSeuilC() override;
    void EvCommun(int seuil) override;
};

extern TConvcolor* TConvcolorPtr;
extern TConvsegredui* TConvsegreduiPtr;
extern TSeuilC* TSeuilCPtr;

// The box a dialog shows when asked to restore colour planes it never saved.
constexpr const char* AUCUNE_SAUVEGARDE = "Aucune sauvegarde à restituer";
