#pragma once

// Error reports: the one channel through which the programs report errors.
// Nothing is thrown: a failing routine reports a text with a reference fixed
// per call site and returns its failure value. The Windows build shows a
// message box owned by the control window; the DOS build prints the report
// on the console. Every form returns 0, the failure value callers pass on.

#include "source/string_merge.h"

#include <cstdint>

extern std::uint16_t fErrorBLF;             // line feed before an error (console)
extern std::uint16_t fErrorALF;             // line feed after an error (console)
extern const char* szErrorDefaultHeader;    // "Error"
extern char* szErrorHeader;                 // caption / header; null until first use
extern std::uint16_t wMessOK;               // 0: no report is shown at all
extern std::uint16_t wMessIconExclamation;  // Windows: MB_ICONEXCLAMATION; DOS: the " [!!!] " bit
extern std::uint16_t wErrorIcons;           // style of every report
#if SUITE_DOS
extern std::uint16_t wMessPause;        // DOS: wait for a key after each error
extern std::uint16_t wMessSystemModal;  // DOS: kept for the callers, not read
#endif

// The report itself: a box (Windows) or the console form (DOS).
std::uint16_t Erreur(const char* text);
// Reference 0: traces the text, then reports it; otherwise reports
// "%s (Ref. %d)." without tracing.
std::uint16_t Erreur(const char* text, std::uint16_t reference);
std::uint16_t Erreur(const char* text, const char* second, int reference);
std::uint16_t Erreur(const char* text, unsigned long value, int reference);
std::uint16_t ErreurCode(std::uint16_t code);
std::uint16_t ErreurAllocation(std::uint16_t reference);
// "%s (%s)" of module name and text.
std::uint16_t ModuleErreur(const char* module, const char* text, int reference);

void SetErrorHeader(const char* text);
std::uint16_t SetErrorIcons(std::uint16_t style);
void SetErrorLineFeeds(std::uint16_t before, std::uint16_t after);
// Program start: wErrorIcons = wMessIconExclamation.
void RestaureIconesErreur();
