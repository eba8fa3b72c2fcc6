/*
 * Turns the value into decimal text and leaves the joining to symbol_report.
 */
#include "symbol/value_report.h"

#include <string>

#include "symbol/report.h"

int Erreur(const char* texte, int valeur, int reference)
{
    return symbol_report::SignaleErreurJointe(texte, std::to_string(valeur).c_str(), static_cast<unsigned>(reference));
}
