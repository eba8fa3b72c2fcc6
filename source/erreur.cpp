/*
 * Every report ends in the one-argument Erreur, which shows the text on the console or in a
 * message box. The other forms first build a longer text with a reference, a second value or a
 * module name, then hand it down, some through the merge routines with Erreur as the output
 * routine. Header, icon style and line feeds are shared variables read at display time, so a
 * setter affects all later reports.
 */
#include "source/erreur.h"

#include "source/trace.h"

#include <cstdio>

#if SUITE_DOS
#include "platform/runtime/console.h"
#include "platform/runtime/keyboard.h"
#else
#include "platform/owl/window.h"
#include "source/wsysutil.h"
#endif

std::uint16_t fErrorBLF = 1;
std::uint16_t fErrorALF = 1;
const char* szErrorDefaultHeader = "Error";
char* szErrorHeader = nullptr;
std::uint16_t wMessOK = 1;
#if SUITE_DOS
std::uint16_t wMessIconExclamation = 2;
std::uint16_t wMessPause = 1;
std::uint16_t wMessSystemModal = 4;
#else
std::uint16_t wMessIconExclamation = MB_ICONEXCLAMATION;
#endif
std::uint16_t wErrorIcons = wMessIconExclamation;

std::uint16_t Erreur(const char* text)
{
    // This also skips the wait for a key, but not the trace made by the form with reference 0.
    if (wMessOK == 0)
        return 0;
    if (szErrorHeader == nullptr)
        SetErrorHeader(szErrorDefaultHeader);
    const char* body = text != nullptr ? text : "";
#if SUITE_DOS
    // The default settings print a line feed, "Error", " [!!!] ", the text and a line feed. The
    // prompt needs the wMessPause bit in wErrorIcons: 1 & 2 is 0, so it is left out.
    std::fprintf(runtime::console(), "%s%s%s%s%s%s", fErrorBLF ? "\n" : "",
                 szErrorHeader != nullptr ? szErrorHeader : "", (wErrorIcons & wMessIconExclamation) ? " [!!!] " : "",
                 body, (wMessPause & wErrorIcons) ? "\n(hit any key)" : "", fErrorALF ? "\n" : "");
    // Flushed so that the text is visible before the program waits for a key.
    std::fflush(runtime::console());
    if (wMessPause != 0)
        runtime::read_key_no_echo();
#else
    if (pFenetreControle != nullptr)
        pFenetreControle->MessageBox(body, szErrorHeader, wErrorIcons);
    else
        MessageBox(nullptr, body, szErrorHeader, wErrorIcons);
#endif
    return 0;
}

std::uint16_t Erreur(const char* text, std::uint16_t reference)
{
    if (reference == 0) {
        Trace(text, 0);
        return Erreur(text);
    }
    // The lambda calls the one-argument form, so the merged text is shown without getting a second
    // reference.
    ReferenceMerge(text, reference, [](const char* buffer) { return Erreur(buffer); });
    return 0;
}

std::uint16_t Erreur(const char* text, const char* second, int reference)
{
    // Erreur is overloaded; the cast picks the form whose signature fits OutputRoutine.
    return AutoStringMerge(text, second, static_cast<std::uint16_t>(reference), static_cast<OutputRoutine>(Erreur));
}

std::uint16_t Erreur(const char* text, unsigned long value, int reference)
{
    return AutoStringMerge(text, value, static_cast<std::uint16_t>(reference), static_cast<OutputRoutine>(Erreur));
}

std::uint16_t ErreurCode(std::uint16_t code)
{
    return Erreur("Erreur code", "", code);
}

std::uint16_t ErreurAllocation(std::uint16_t reference)
{
    return Erreur("Erreur allocation", "", reference);
}

std::uint16_t ModuleErreur(const char* module, const char* text, int reference)
{
    const char* name = module != nullptr ? module : "";
    const char* body = text != nullptr ? text : "";
    // The 4 covers the space, two parentheses and the terminating zero: "ABC" and "xy" need 3 + 2
    // + 4 = 9 for "ABC (xy)".
    std::size_t size = std::strlen(name) + std::strlen(body) + 4;
    auto* buffer = static_cast<char*>(std::malloc(size));
    // Without memory for the text nothing is reported, and the caller gets the usual 0.
    if (buffer == nullptr)
        return 0;
    std::snprintf(buffer, size, "%s (%s)", name, body);
    Erreur(buffer, static_cast<std::uint16_t>(reference));
    std::free(buffer);
    return 0;
}

void SetErrorHeader(const char* text)
{
    SetString(&szErrorHeader, text);
}

std::uint16_t SetErrorIcons(std::uint16_t style)
{
    wErrorIcons = style;
    return style;
}

void SetErrorLineFeeds(std::uint16_t before, std::uint16_t after)
{
    fErrorBLF = before;
    fErrorALF = after;
}

void RestaureIconesErreur()
{
    wErrorIcons = wMessIconExclamation;
}
