#pragma once

// The choice box and the choice strips: most workbench operations need one
// choice among up to ten. A derived strip supplies its title and choices and
// `EvCommun`, which runs the operation; command 350 runs the last choice again.

#include "platform/owl/controls.h"
#include "platform/owl/frame_window.h"
#include "source/wsystool.h"
#include "workbench/choix.h"

// The modal choice box is the base utilities' choice dialog.
using TChoixDial = TDialChoice;

// 1 and the chosen character; 0 when the box was closed without a choice or
// the result argument is null. An empty rectangle asks for the automatic place.
int AppelChoixDial(TWindow* parent, const char* title, const char* choices, char* result, TRect rect);

class TChoix : public TFrameWindow {
public:
    TChoix(TWindow* parent, const char* title, const char* choices, TRect rect);
    void SetupWindow() override;
    bool Find(TEventInfo& info) override;
    virtual void EvCommun(char c);
    // Widens the choice buttons whose texts their fonts make wider than an equal share of the row, the others
    // sharing what is left; the row keeps its place. Nothing moves while every text fits its share.
    void AjusteBoutons();

    std::int16_t nChoix;
    TButton* pBoutonFermer;
    TButton* apBoutons[MAX_CHOIX] = {};
    char acChoix[MAX_CHOIX] = {};
    char cChoix = '0';

private:
    void EvChoix(UINT id);
    void EvExecute();
    void EvFermer();
};

// The strip at the standard place along the bottom of the screen, below the two views.
class TChoixMenu : public TChoix {
public:
    TChoixMenu(TWindow* parent, const char* title, const char* choices);
    void EvCommun(char c) override;
};

class TScrollBar;
class TEditNumRC;

// The threshold strip: an integer in a range from a scroll bar or a typed
// value (Return in the field, or a middle click, applies it).
class TSeuil : public TFrameWindow {
public:
    TSeuil(TWindow* parent, const char* title, int min, int max, int initial);
    ~TSeuil() override;
    void SetupWindow() override;
    bool Find(TEventInfo& info) override;
    virtual void EvCommun(int value);
    void EvMButtonDown(UINT keys, TPoint& point) override;
    void AfficheSeuil(int value);

    std::int16_t iSeuil;
    std::int16_t iMin, iMax;
    TScrollBar* pAscenseur;
    TEditNumRC* pEdition;

private:
    void EvAscenseur(UINT code);
    void EvExecute();
    void EvOk(UINT code);
};

// The single plain threshold strip of the main window.
extern TSeuil* TSeuilPtr;
