/*
 * Composes the reader's error and trace texts before passing them to Erreur or Trace, and places a
 * numeric field beside its label.
 */
#include "texture_reader/utilitaires_talpon.h"

#include <cstdio>
#include <string>

#include "platform/owl/controls.h"
#include "source/erreur.h"
#include "source/trace.h"
#include "source/wsysutil.h"

// A null text counts as empty, but module must not be null, since it is appended directly to a
// std::string.
std::uint16_t ErreurModuleTalpon(const char* module, const char* text, int reference)
{
    const std::string message = std::string(text ? text : "") + " (" + module + ")";
    return Erreur(message.c_str(), static_cast<std::uint16_t>(reference));
}

std::uint16_t Twanallec(const char* text, float value, int reference)
{
    std::string message = std::string(text ? text : "") + " (WANALLEC)";
    if (value != 0) {
        char nombre[32];
        // The value follows the parenthesis without a blank: 2.5 gives "texte (WANALLEC)2.5".
        std::snprintf(nombre, sizeof nombre, "%g", static_cast<double>(value));
        message += nombre;
    }
    return Trace(message.c_str(), static_cast<std::uint16_t>(reference));
}

TEditParametre::TEditParametre(TWindow* parent, int id, float value, const char* label, int x, int y, int labelWidth,
                               int fieldWidth, int height, unsigned limit)
    : TEditNumCR(parent, id, value, x + labelWidth, y, fieldWidth, height, limit),
      pLabel(new TStatic(parent, 0, label, x, y + uDLE, labelWidth, uHauteurLigne))
{
}
