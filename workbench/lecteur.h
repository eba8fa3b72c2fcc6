#pragma once

// What the binary and the grey-level sequence players share: a strip along
// the bottom of the screen with nine command buttons, the image number, rate
// and step texts, four texts on the right, the position gauge and four speed
// boxes under the first four buttons; playback on a timer, the speed boxes and
// the slider under the mouse, stepping through a numbered series of files and
// the choice of an editor's target file. Each player adds its file format, its
// texts, its parameters and its range editor.

#include <cstdint>
#include <string>

#include "platform/owl/buttons.h"
#include "platform/owl/file_dialog.h"
#include "platform/owl/frame_window.h"
#include "workbench/lecteur_regles.h"

constexpr int ID_TEXTE_LECTEUR = 301;
// Commands '0' to '9': the nine buttons, then 312 (no button) to open the file named in `FileData`.
constexpr int CM_LECTEUR0 = 303;
constexpr int CM_OUVRE_FILEDATA = 312;

class TLecteurSeq : public TFrameWindow {
public:
    // The strip with its caption; the file dialogs' filter and flags; the
    // width of the right-hand texts; the playback timer and its period.
    TLecteurSeq(TWindow* parent, const char* title, const char* filter, DWORD flags, int rightWidth, UINT timer,
                UINT period);
    ~TLecteurSeq() override;

    void SetupWindow() override;
    bool Find(TEventInfo& info) override;
    void Paint(TDC& dc, bool erase, TRect& rect) override;
    void EvLButtonDown(UINT keys, TPoint& point) override;
    void EvMouseMove(UINT keys, TPoint& point) override;
    void EvLButtonUp(UINT keys, TPoint& point) override;
    void EvTimer(UINT id) override;

    virtual void EvCommun(char c);
    virtual void Affim() = 0;
    virtual void Goto(long n) = 0;
    virtual void Goto_Anim(long n) = 0;
    // The next image at the step, when a sequence is open.
    virtual void Calimsuiv() = 0;
    // Images of the open sequence; 0 when none is open.
    virtual long NombreImages() const = 0;

    // Stops playback and clears the rate.
    void Arret();
    // Chooses the target of a range editor and opens it.
    void Edit();
    // Opens a file for playing: refused with a box when it cannot be read.
    void Ouvre(const std::string& name);
    // The file being played ("" when none).
    std::string NomJoue() const { return DataOuvre.FileName; }

    std::int32_t lImage = 0;  // the image shown, from 0
    std::int16_t fArret = 1;
    std::int16_t iPas = 1;
    std::int16_t fBoucle = 0;  // stepping past either end wraps around
    std::int16_t fBouton = 0;  // left button held in the client area
    Cadence cadence;
    TOpenSaveDialog::TData DataOuvre;
    TOpenSaveDialog::TData DataEdit;

    TButton* apBoutons[9] = {};
    TStatic* pNumero;
    TStatic* pVitesse;
    TStatic* pPas;
    TStatic* apDroite[4];  // right-hand texts, top to bottom
    TGauge* pJauge;

protected:
    // Opens a readable file as the played one: on failure the player is left
    // with none, else it shows its first image.
    virtual void OuvreFichier(const std::string& name) = 0;
    // Command '4'.
    virtual void Parametres() = 0;
    virtual bool EditeurOuvert() const = 0;
    virtual void CreeEditeur(int creation, const std::string& name) = 0;

    // A box on this window: the message in the caption, a file name as the text.
    void Boite(const char* caption, const std::string& text);
    // The file is played: its name kept, image 0 shown, the caption says it.
    void Ouverte(const std::string& name);
    // Image number, rate (while playing, measured over a second or more),
    // gauge and step.
    void AffcarimCommun();
    // Shows image n after the `before` images leading to it, at about 20 per second.
    void Anime(long n, int before);

private:
    void EvBouton(UINT id);
    void Souris(const TPoint& point);
    void Voisin(int delta);

    UINT timer_;
    UINT period_;
    // The texts' face: dates, times and rates fit the narrow boxes they are placed in.
    HFONT police_ = nullptr;
};
