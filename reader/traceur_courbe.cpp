/*
 * Plots a block of byte samples and turns mouse positions back into curve coordinates.
 * NouvelleCourbe supplies the block, Paint draws it and updates the mapping repCourbe, and
 * EvMouseMove reads that mapping in reverse. Coordinates shown before the first successful paint
 * therefore rest on the constructor's mapping.
 */
#include "reader/traceur_courbe.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>

#include "reader/courbes.h"
#include "symbol/scaltool.h"
#include "workbench/zones.h"

namespace {

constexpr char kModule[] = "WINTRAC";

// Keeps an empty range from dividing by zero when the scale is computed.
float Etendue(float span)
{
    return span == 0 ? 1e-6f : span;
}

}  // namespace

TTraceurCourbe::TTraceurCourbe(TWindow* parent, const char* title, int position)
    : TAssociatif(parent, title, static_cast<char>(position))
{
    rZoneTracage = TRect(0, 0, sClient.cx, sClient.cy);
    // The origin is the lower left corner, and the vertical step is negative because device y
    // grows downwards. A width of 400 over the default range 0 to 1 gives 400 pixels per unit.
    repCourbe.SetRa(Complexe(rZoneTracage.left, rZoneTracage.bottom),
                    Complexe(rZoneTracage.Width() / Etendue(xMax - xMin), 0),
                    Complexe(0, -rZoneTracage.Height() / Etendue(yMax - yMin)));
}

TTraceurCourbe::~TTraceurCourbe()
{
    NouvelleCourbe(0);
}

bool TTraceurCourbe::Find(TEventInfo& info)
{
    static const TResponseTable table{
        OnCommandAndId(CM_INTERPOLATION_0, &TTraceurCourbe::CmChangeOptions),
        OnCommandAndId(CM_INTERPOLATION_1, &TTraceurCourbe::CmChangeOptions),
    };
    return table.Find(*this, info) || TAssociatif::Find(info);
}

void TTraceurCourbe::NouvelleCourbe(unsigned n)
{
    // The old samples go first, so a pointer kept to the former block is no longer valid after
    // this call.
    delete[] pbCourbe;
    pbCourbe = nullptr;
    wNbElements = 0;
    fConsistance = 0;
    if (n == 0)
        return;
    wNbElements = static_cast<std::uint16_t>(n);
    // The new samples start at zero. A failed allocation gives null rather than an exception;
    // fConsistance then stays 0 although the count is set, which is why Paint tests all three.
    pbCourbe = new (std::nothrow) std::uint8_t[n]();
    fConsistance = pbCourbe != nullptr ? 1 : 0;
}

void TTraceurCourbe::Paint(TDC& dc, bool erase, TRect& rect)
{
    TAssociatif::Paint(dc, erase, rect);
    if (!wNbElements || !pbCourbe || !fConsistance) {
        // Nothing is drawn, so the mapping of the former curve is dropped too.
        repCourbe = TReperage();
        return;
    }
    const TRect all(0, 0, sClient.cx, sClient.cy);
    if (fLegendePresente) {
        // The legend takes part of the client area; the call receives rZoneTracage and repCourbe
        // by address to report where the curve went.
        TraceLgdedCourbe(pbCourbe, wNbElements, all, dc, szLegendeX, szLegendeY, xMin, xMax, yMin, yMax, bDonneeMin,
                         bDonneeMax, xOrigineGraduations, yOrigineGraduations, xPas, yPas, cOrdreInterpolation,
                         &rZoneTracage, &repCourbe);
    } else {
        rZoneTracage = all;
        TraceSplCourbe(pbCourbe, wNbElements, rZoneTracage, dc, bDonneeMin, bDonneeMax, cOrdreInterpolation,
                       &repCourbe);
    }
}

void TexteCoordonneesCourbe(char* text, std::size_t size, double X, double Y, std::uint8_t order)
{
    if (order == 0) {
        std::snprintf(text, size, "X=%d,Y=%f", PlancherEntier(X, kModule), Y);
        return;
    }
    // k is the number of digits before the point, held between 1 and 4: 123.4 gives 3 and one
    // decimal, 12345 gives none. The tiny addend keeps the logarithm finite at X = 0, which prints
    // "0.000".
    const double k = std::clamp(std::ceil(std::log10(std::fabs(X) + 1e-15)), 1.0, 4.0);
    std::snprintf(text, size, "X=%.*f,Y=%.5f", 4 - static_cast<int>(k), X, Y);
}

void TTraceurCourbe::EvMouseMove(UINT, TPoint& point)
{
    const Complexe c = repCourbe.Rb2Ra(Complexe(point.x, point.y));
    char text[80];
    TexteCoordonneesCourbe(text, sizeof text, c.real(), c.imag(), cOrdreInterpolation);
    EcritZone(ZONE_POSITION, text);
}

void TTraceurCourbe::GenereMenuFlottant(TPopupMenu& menu)
{
    TAssociatif::GenereMenuFlottant(menu);
    // Only the order not in use is offered.
    if (cOrdreInterpolation != 0)
        menu.AppendMenu(MF_STRING, CM_INTERPOLATION_0, "Interpolation d'ordre 0");
    if (cOrdreInterpolation != 1)
        menu.AppendMenu(MF_STRING, CM_INTERPOLATION_1, "Interpolation linéaire");
}

void TTraceurCourbe::CmChangeOptions(UINT id)
{
    cOrdreInterpolation = id == CM_INTERPOLATION_0 ? 0 : 1;
    // Repainting redraws the same samples with the new order.
    Invalidate(true);
}
