#include "symbol/report.h"

namespace symbol_report {
namespace {

TSignalement dernier;
unsigned nombre = 0;

int Retient(const char* module, const char* texte, unsigned reference, bool trace)
{
    dernier.module = module ? module : "";
    dernier.texte = texte ? texte : "";
    dernier.reference = reference;
    dernier.trace = trace;
    ++nombre;
    return 0;
}

}  // namespace

// FIXME: shown through ModuleStringMerge/Erreur/Trace once the base utilities land on main.
int SignaleErreur(const char* module, const char* texte, unsigned reference)
{
    return Retient(module, texte, reference, false);
}

int SignaleTrace(const char* module, const char* texte, unsigned reference)
{
    return Retient(module, texte, reference, true);
}

int SignaleErreurSimple(const char* texte)
{
    return Retient("", texte, 0, false);
}

int SignaleErreurJointe(const char* texte, const char* suite, unsigned reference)
{
    std::string joint = std::string(texte ? texte : "") + (suite ? suite : "");
    return Retient("", joint.c_str(), reference, false);
}

const TSignalement& DernierSignalement() { return dernier; }
unsigned NombreSignalements() { return nombre; }

void OublieSignalements()
{
    dernier = TSignalement{};
    nombre = 0;
}

}  // namespace symbol_report
