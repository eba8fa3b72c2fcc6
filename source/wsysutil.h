#pragma once

// Layout and metrics globals of the Windows programs, set once at program
// start from the system metrics, and the window that owns every error box
// and progress tape.

#include <cstdint>

#include "platform/owl/dc.h"

class TWindow;

// Layout (WSYSTOOL).
extern std::uint8_t uLargeurAscenseurs;  // SM_CXSIZE
extern std::uint8_t uHauteurAscenseurs;  // SM_CYSIZE
extern std::uint8_t uMargeTEdit;         // 4
extern std::uint8_t uHauteurEdit;        // 24
extern std::uint8_t uLargeurMaxCar;      // 5
extern std::uint8_t uDLE;                // (uHauteurEdit - 16) / 2, fixed at start
extern std::uint16_t fDemarrPleinEcr;    // 1: start full screen

struct Marges {
    std::int16_t x;
    std::int16_t y;
};
extern Marges sMarges;  // 8, 8

extern TWindow* pFenetreControle;  // owner of error boxes and the tape; null: the desktop

// Metrics (WSYSUTIL).
extern std::int16_t iLargeurEcran;        // SM_CXSCREEN
extern std::int16_t iHauteurEcran;        // SM_CYSCREEN
extern std::int16_t iHauteurTitre;        // SM_CYCAPTION
extern std::uint8_t uHauteurBordure;      // SM_CYFRAME
extern std::uint8_t uLargeurBordure;      // SM_CXFRAME
extern std::uint8_t uHauteurBordureFine;  // SM_CYBORDER
extern std::uint8_t uLargeurBordureFine;  // SM_CXBORDER
extern std::uint8_t uHauteurMenu;         // SM_CYMENU
extern std::uint8_t uHauteurLigne;        // text line height; 16 until measured
extern std::uint8_t uLargeurCar;          // average character width; 8 until measured
extern TWindow* pFocusedControl;          // edit field that last passed a Tab on

// Measures the font of a window's client context: uLargeurCar = low byte of
// the average width, uHauteurLigne = low byte of height + external leading.
void CalculeCaracteristiquesPolice(TWindow* window);
void CalculeCaracteristiquesPolice(TClientDC& dc);
void CalculeCaracteristiquesPolice(const TEXTMETRIC& metrics);
