#pragma once

// Reports and traces of the texture module: module-tagged lines "(in module ANALTEX): text",
// and texts joined to a number or to a line's text form, written without the module prefix.

#include <cstdint>

#include "symbol/geometry.h"
#include "symbol/report.h"

inline constexpr char kModuleTexture[] = "ANALTEX";

inline int TraceTexture(const char* texte, unsigned reference)
{
    return symbol_report::SignaleTrace(kModuleTexture, texte, reference);
}

inline int ErreurTexture(const char* texte, unsigned reference)
{
    return symbol_report::SignaleErreur(kModuleTexture, texte, reference);
}

// The text immediately followed by the number; the number with the text in a box is the
// reading modules' Erreur(text, value, reference).
std::uint16_t Trace(const char* texte, int valeur, int reference);
// The text followed by "(a=%g, b=%g, c=%g)".
std::uint16_t Trace(const char* texte, const TDroite& droite, int reference);
