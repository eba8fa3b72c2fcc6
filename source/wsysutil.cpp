/*
 * Holds the shared layout and metric values. System sizes are read during static initialisation,
 * so static initialisers in other source files cannot count on them being set. Character sizes
 * start at 8 by 16 and change when CalculeCaracteristiquesPolice runs, its window form passing to
 * the device context form and then to the metrics form.
 */
#include "source/wsysutil.h"

#include "platform/owl/window.h"
#include "platform/windows/metrics.h"

namespace {

// Keeps the low byte only, so a metric must be below 256 to survive.
std::uint8_t metric_byte(int index)
{
    return static_cast<std::uint8_t>(GetSystemMetrics(index));
}

std::int16_t metric_word(int index)
{
    return static_cast<std::int16_t>(GetSystemMetrics(index));
}

constexpr std::uint8_t kHauteurLigneDepart = 16;

}  // namespace

std::uint8_t uLargeurAscenseurs = metric_byte(SM_CXSIZE);
std::uint8_t uHauteurAscenseurs = metric_byte(SM_CYSIZE);
std::uint8_t uMargeTEdit = 4;
std::uint8_t uHauteurEdit = 24;
std::uint8_t uLargeurMaxCar = 5;
// (24 - 16) / 2 = 4, not recomputed when a font is measured.
std::uint8_t uDLE = static_cast<std::uint8_t>((24 - kHauteurLigneDepart) / 2);
std::uint16_t fDemarrPleinEcr = 1;
Marges sMarges{8, 8};
TWindow* pFenetreControle = nullptr;

std::int16_t iLargeurEcran = metric_word(SM_CXSCREEN);
std::int16_t iHauteurEcran = metric_word(SM_CYSCREEN);
std::int16_t iHauteurTitre = metric_word(SM_CYCAPTION);
std::uint8_t uHauteurBordure = metric_byte(SM_CYFRAME);
std::uint8_t uLargeurBordure = metric_byte(SM_CXFRAME);
std::uint8_t uHauteurBordureFine = metric_byte(SM_CYBORDER);
std::uint8_t uLargeurBordureFine = metric_byte(SM_CXBORDER);
std::uint8_t uHauteurMenu = metric_byte(SM_CYMENU);
std::uint8_t uHauteurLigne = kHauteurLigneDepart;
std::uint8_t uLargeurCar = 8;
TWindow* pFocusedControl = nullptr;

void CalculeCaracteristiquesPolice(const TEXTMETRIC& metrics)
{
    uLargeurCar = static_cast<std::uint8_t>(metrics.tmAveCharWidth & 0xFF);
    uHauteurLigne = static_cast<std::uint8_t>((metrics.tmHeight + metrics.tmExternalLeading) & 0xFF);
}

void CalculeCaracteristiquesPolice(TClientDC& dc)
{
    TEXTMETRIC metrics{};
    // A failed query leaves the previous sizes in force.
    if (dc.GetTextMetrics(metrics))
        CalculeCaracteristiquesPolice(metrics);
}

void CalculeCaracteristiquesPolice(TWindow* window)
{
    // Without a handle there is no client area to measure.
    if (window == nullptr || window->HWindow == nullptr)
        return;
    TClientDC dc(window->HWindow);
    CalculeCaracteristiquesPolice(dc);
}
