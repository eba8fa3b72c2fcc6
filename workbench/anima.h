#pragma once

// The series animation: plays a numbered series of raw grey image files
// (base + number + extension, numbers first to last) as a film in the source
// view, one file read per tick. The series is named by hand, by picking its
// first and last files, or by picking its first file and letting it grow for
// as long as the next file exists.

#include <cstdint>
#include <string>

#include "platform/owl/buttons.h"
#include "platform/owl/file_dialog.h"
#include "platform/owl/frame_window.h"
#include "platform/runtime/dir.h"
#include "workbench/lecteur_regles.h"

constexpr UINT ID_TIMER_ANIMA = 12347;

class TAnima : public TFrameWindow {
public:
    explicit TAnima(TWindow* parent);
    ~TAnima() override;

    void SetupWindow() override;
    bool Find(TEventInfo& info) override;
    void Paint(TDC& dc, bool erase, TRect& rect) override {}
    void EvLButtonDown(UINT keys, TPoint& point) override;
    void EvMouseMove(UINT keys, TPoint& point) override;
    void EvLButtonUp(UINT keys, TPoint& point) override;
    void EvTimer(UINT id) override;

    void EvCommun(char c);
    // Reads and shows the image at the position, when the series has one.
    void Affim1();
    // The file of image k of the series (0-based).
    std::string NomImage(long k) const;

    std::int32_t lPosition = 0;
    std::int32_t lNombre = 0;
    std::int32_t lPremier = 0;
    std::int32_t lDernier = 0;
    std::string szBase;
    runtime::PathParts parties;  // folder and extension of the last file picked
    std::int16_t iDirection = 1;
    std::int16_t iPas = 1;
    std::int16_t fArret = 1;
    std::int16_t fAuto = 0;  // the series grows while the next file exists
    std::int16_t fBouton = 0;
    Cadence cadence;
    TOpenSaveDialog::TData DataSerie;

    TStatic* pNumero;
    TStatic* pVitesse;
    TStatic* pNombre;
    TGauge* pJauge;

private:
    void EvBouton(UINT id);
    void EvFermer();
    void Souris(const TPoint& point);
    void SerieManuelle();
    void Choisit(char c);
    void Boite(const char* caption, const std::string& text);
};

extern TAnima* TAnimaPtr;
