#include "reader/affichage_valeurs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "atelier.h"
#include "source/wsysutil.h"

namespace {

class AffichageValeurs : public Atelier {
protected:
    // The ink of the area where the values are written, as rows of '#' and '.'.
    std::vector<std::string> ink(TDC& dc) const
    {
        std::vector<std::string> rows;
        for (int y = kZone.top; y < kZone.bottom; ++y) {
            std::string row;
            for (int x = kZone.left; x < kZone.right; ++x)
                row += dc.GetPixel(x, y) == RGB(0, 0, 0) ? '#' : '.';
            rows.push_back(row);
        }
        return rows;
    }
    void clear(TDC& dc) const { dc.FillRect(kZone, TBrush(RGB(255, 255, 255))); }

    const TRect kZone = TRect(0, 0, 120, 40);
};

// A line's ends go one under the other, lettered A and B; an undefined end shows its letter alone.
TEST_F(AffichageValeurs, ALineShowsItsEndsOneUnderTheOther)
{
    struct Cas {
        TLigne ligne;
        const char* a;
        const char* b;
    } const cas[] = {
        {TLigne(TCoordonnee(12, -3), TCoordonnee(200, 45)), "A:12;-3", "B:200;45"},
        {TLigne(TCoordonnee(7, 8), CoordonneeErreur), "A:7;8", "B"},
    };
    TClientDC dc(*fen);
    dc.SetTextColor(RGB(0, 0, 0));
    dc.SetBkColor(RGB(255, 255, 255));
    clear(dc);
    const std::vector<std::string> vide = ink(dc);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.b);
        clear(dc);
        dc.TextOut(TPoint(4, 2), c.a);
        dc.TextOut(TPoint(4, 2 + uHauteurLigne), c.b);
        const std::vector<std::string> attendu = ink(dc);
        ASSERT_NE(attendu, vide);
        clear(dc);
        AfficheValLigne(c.ligne, TPoint(4, 2), dc);
        EXPECT_EQ(ink(dc), attendu);
    }
}

}  // namespace
