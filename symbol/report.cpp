/*
 * Passes reports to the base utilities and keeps the last one, with a running count, in state
 * shared by the whole program. Each Signale function records first and displays second, then
 * returns 0 so that a caller can return its result directly.
 */
#include "symbol/report.h"

#include "source/erreur.h"
#include "source/string_merge.h"
#include "source/trace.h"

namespace symbol_report {
namespace {

TSignalement dernier;
unsigned nombre = 0;

void Retient(const char* module, const char* texte, unsigned reference, bool trace)
{
    // Null pointers are recorded as empty text, because a std::string cannot be assigned from
    // null.
    dernier.module = module ? module : "";
    dernier.texte = texte ? texte : "";
    dernier.reference = reference;
    dernier.trace = trace;
    ++nombre;
}

}  // namespace

int SignaleErreur(const char* module, const char* texte, unsigned reference)
{
    Retient(module, texte, reference, false);
    // The display gets the low 16 bits of the reference, while the record keeps it whole.
    ModuleStringMerge(module, texte, static_cast<std::uint16_t>(reference), Erreur);
    return 0;
}

int SignaleTrace(const char* module, const char* texte, unsigned reference)
{
    Retient(module, texte, reference, true);
    ModuleStringMerge(module, texte, static_cast<std::uint16_t>(reference), Trace);
    return 0;
}

int SignaleErreurSimple(const char* texte)
{
    Retient("", texte, 0, false);
    Erreur(texte);
    return 0;
}

int SignaleErreurJointe(const char* texte, const char* suite, unsigned reference)
{
    std::string joint = std::string(texte ? texte : "") + (suite ? suite : "");
    Retient("", joint.c_str(), reference, false);
    Erreur(texte, suite, static_cast<int>(reference));
    return 0;
}

const TSignalement& DernierSignalement()
{
    // This refers to the live record: copy it to keep it past the next report.
    return dernier;
}
unsigned NombreSignalements()
{
    return nombre;
}

void OublieSignalements()
{
    dernier = TSignalement{};
    nombre = 0;
}

}  // namespace symbol_report
