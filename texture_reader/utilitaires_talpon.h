#pragma once

// The texture code reader's own utilities: its modules' error reports, which
// put the module after the text ("texte (WSCALMAT) (Ref. 12)."), a labelled
// numeric field, and character tests.

#include <cstdint>

#include "source/edit_controls.h"

class TStatic;
class TWindow;

// The text, a blank and the module in parentheses, reported with the reference; Erreur's result.
std::uint16_t ErreurModuleTalpon(const char* module, const char* text, int reference);

inline std::uint16_t Ewfilutil(const char* t, int r)
{
    return ErreurModuleTalpon("WTLPNTFC", t, r);
}
inline std::uint16_t Ewscalmat(const char* t, int r)
{
    return ErreurModuleTalpon("WSCALMAT", t, r);
}
inline std::uint16_t Ewgeometr(const char* t, int r)
{
    return ErreurModuleTalpon("WGEOMETR", t, r);
}
inline std::uint16_t Ewintrac(const char* t, int r)
{
    return ErreurModuleTalpon("WASSOWIN", t, r);
}
inline std::uint16_t Ewstrutil(const char* t, int r)
{
    return ErreurModuleTalpon("WTLPNTFC", t, r);
}
inline std::uint16_t Ewanallec(const char* t, int r)
{
    return ErreurModuleTalpon("WANALLEC", t, r);
}
inline std::uint16_t Ewanlfreq(const char* t, int r)
{
    return ErreurModuleTalpon("WANALFREQ", t, r);
}
inline std::uint16_t Ewsymbole(const char* t, int r)
{
    return ErreurModuleTalpon("WSYMBOLE", t, r);
}
inline std::uint16_t Evorn(const char* t, int r)
{
    return ErreurModuleTalpon("VORN", t, r);
}
inline std::uint16_t Evrnoutil(const char* t, int r)
{
    return ErreurModuleTalpon("VRNOUTILS", t, r);
}
inline std::uint16_t Ewcontour(const char* t, int r)
{
    return ErreurModuleTalpon("WCONTOUR", t, r);
}
inline std::uint16_t Ewpiadiv(const char* t, int r)
{
    return ErreurModuleTalpon("WPIADIV", t, r);
}

// The WANALLEC text to the trace file, with the value appended as a float when it is not 0.
std::uint16_t Twanallec(const char* text, float value, int reference);

// A numeric field at x + labelWidth holding the value, its label at (x, y + uDLE) to its left.
class TEditParametre : public TEditNumCR {
public:
    TEditParametre(TWindow* parent, int id, float value, const char* label, int x, int y, int labelWidth,
                   int fieldWidth, int height, unsigned limit);

    TStatic* pLabel;
};

inline bool Digit(char c)
{
    return c >= '0' && c <= '9';
}
inline bool NumericInt(char c)
{
    return Digit(c) || c == '+' || c == '-';
}
inline bool NumericFloat(char c)
{
    return NumericInt(c) || c == '.';
}
