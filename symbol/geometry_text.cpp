/*
 * Formats geometry values into buffers supplied by the caller and reports the size those buffers
 * need. Corners are first written to small local buffers, then joined into the final text.
 */
#include "symbol/geometry_text.h"

#include <cstdio>

#include "source/profile.h"

namespace {

constexpr std::size_t kTailleTexte = 64;
// Two 16-bit numbers and the separator.
constexpr std::size_t kTailleCoin = 14;

const char* Coin(TCoordonnee c, char* out)
{
    // The longest corner, "-32768,-32768", takes 13 characters plus the terminator.
    std::snprintf(out, kTailleCoin, "%d%c%d", c.x, cPointSeparator, c.y);
    return out;
}

}  // namespace

char* Item2String(const TVecteur3& v, char* out)
{
    std::snprintf(out, kTailleTexte, "(a=%g, b=%g, c=%g)", v.a, v.b, v.c);
    return out;
}

char* Item2String(const TQuadrilatere& q, char* out)
{
    // One buffer per corner, since all four texts must exist together when the format is applied.
    // At their longest they fill 63 characters, just within the limit.
    char a[kTailleCoin], b[kTailleCoin], c[kTailleCoin], d[kTailleCoin];
    std::snprintf(out, kTailleTexte, "(%s),(%s),(%s),(%s)", Coin(q.A, a), Coin(q.B, b), Coin(q.C, c), Coin(q.D, d));
    return out;
}

char* Item2String(const TLigne& l, char* out)
{
    char a[kTailleCoin], b[kTailleCoin];
    std::snprintf(out, kTailleTexte, "(%s),(%s),%d", Coin(l.A, a), Coin(l.B, b), l.lg);
    return out;
}

std::size_t SizeOfOutput(const TVecteur3&)
{
    return kTailleTexte;
}
std::size_t SizeOfOutput(const TQuadrilatere&)
{
    return kTailleTexte;
}
std::size_t SizeOfOutput(const TLigne&)
{
    return kTailleTexte;
}
