/*
 * Holds the players' arithmetic apart from their windows: mouse positions become steps or images,
 * image numbers become gauge values or are brought back into the sequence, and Cadence times the
 * rate.
 */
#include "workbench/lecteur_regles.h"

#include "platform/windows/messages.h"

bool DansLigneVitesse(int y)
{
    return y >= Y_VITESSE_HAUT && y < Y_VITESSE_BAS;
}

// The step grows by one every 9 pixels away from the middle boxes: x = 238 gives 1, 291 gives 53 /
// 9 + 1 = 6, and 77 gives -54 / 9 - 1 = -7. The ranges share their edges, so the order of the
// tests decides: 184 counts as 1, not -1.
int PasVitesse(int x)
{
    if (x >= 238 && x <= 291)
        return (x - 238) / 9 + 1;
    if (x >= 184 && x <= 238)
        return 1;
    if (x >= 131 && x <= 184)
        return -1;
    if (x >= 77 && x <= 131)
        return (x - 131) / 9 - 1;
    return 0;
}

int PasArret(int x)
{
    if (x >= 184 && x <= 238)
        return 1;
    if (x >= 131 && x <= 184)
        return -1;
    return 0;
}

bool DansCurseur(int x, int y)
{
    return x >= 50 && x < 562 && y >= 0 && y < 50;
}

long ImageCurseur(long count, int x)
{
    if (count < 1)
        return 0;
    // x = 50 gives image 0 and x = 561, the last slider pixel, gives count - 1.
    return static_cast<long>((count - 1) * (x - 50) / 511.0);
}

int ValeurJauge(long current, long count)
{
    // Returned early because count - 1 would make the division below one by zero.
    if (count == 1)
        return 1;
    if (count < 1)
        return 0;
    return static_cast<int>(static_cast<double>(current) / (count - 1) * 512.0);
}

long Boucle(long value, long count)
{
    // % keeps the sign of the value, hence the second pass: -1 of 10 gives (-1 + 10) % 10 = 9. The
    // count must not be 0.
    return (value % count + count) % count;
}

long Borne(long value, long count)
{
    return value < 0 ? 0 : value >= count ? count - 1 : value;
}

void Cadence::Depart(long from)
{
    depuis_ = GetTickCount();
    reference = from;
}

bool Cadence::Seconde(long& hundredths)
{
    const std::uint32_t now = GetTickCount();
    // The unsigned difference stays right when the tick counter wraps past 32 bits.
    const long passed = static_cast<long>((now - depuis_) / 10);
    // Below a full second depuis_ is left alone, so successive calls add up until 100 hundredths
    // have passed.
    if (passed < 100)
        return false;
    depuis_ = now;
    hundredths = passed;
    return true;
}
