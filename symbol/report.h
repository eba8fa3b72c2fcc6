#pragma once

// The symbol core's single channel to the base utilities' reports. Every module of
// the core reports "(in module NAME): text" with a fixed reference through here, so
// the box (or the trace line) and the record of the last report always agree.

#include <string>

namespace symbol_report {

// What the last report said: callers (and tests) can tell which check failed.
struct TSignalement {
    std::string module;
    std::string texte;
    unsigned reference = 0;
    bool trace = false;  // written to the trace file instead of a box
};

// Error box "(in module %s): %s (Ref. %d)."; always 0, the failure value callers pass on.
int SignaleErreur(const char* module, const char* texte, unsigned reference);
// The same text to the trace file only (no box); 0.
int SignaleTrace(const char* module, const char* texte, unsigned reference);
// A box with the bare text and no module prefix (the older symbol reader's loading messages).
int SignaleErreurSimple(const char* texte);
// A box with the text joined to a second text ("%s%s") and a reference.
int SignaleErreurJointe(const char* texte, const char* suite, unsigned reference);

const TSignalement& DernierSignalement();
unsigned NombreSignalements();
void OublieSignalements();

}  // namespace symbol_report
