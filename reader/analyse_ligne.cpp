/*
 * Samples the grey values under a picked segment and shows the line's geometry, the frequency
 * analysis of the profile and its plot. NouvelleLigne does the work for each new line: it fills
 * the profile, its count and its mean, writes the text fields and asks for a repaint. Paint draws
 * from those stored values and leaves the plot's mapping in repIntensiteLigne. EvMouseMove needs
 * that mapping to turn a mouse position back into profile values.
 */
#include "reader/analyse_ligne.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "imaging/planes.h"
#include "imaging/statistics.h"
#include "platform/owl/controls.h"
#include "reader/courbes.h"
#include "reader/polices.h"
#include "source/wsysutil.h"
#include "symbol/drawing.h"
#include "symbol/run_analysis.h"

namespace {

const char* const kInitiaux[9] = {"Long.", "Freq.", "Période", "Ec. type", "Pér. min.", "Pér. max.", "Raccourcissement",
                                  "",      ""};
// The labels put back when there is no line to show.
const char* const kReinitialises[8] = {"Longueur",  "Frequence", "Periode",          "Ec. type",
                                       "Per. min.", "Per. max.", "Raccourcissement", "Seuil rejet"};

// The sign is printed apart from the magnitude, which callers pass through fabs: -3 shows as "-
// 3", not "+ -3". Zero counts as '+'.
char Signe(double v)
{
    return v < 0 ? '-' : '+';
}

void Ecrit(TStatic* field, const char* format, auto... values)
{
    char text[160];
    // Text longer than 159 characters is cut by snprintf, so the buffer cannot overflow.
    std::snprintf(text, sizeof text, format, values...);
    field->SetText(text);
}

}  // namespace

bool OrientationLigne(float vx, float vy, double* degrees)
{
    // Squares are compared, which spares the root: a vector shorter than 0.01 is refused and
    // *degrees stays untouched.
    if (vx * vx + vy * vy < 0.01f * 0.01f)
        return false;
    double angle = std::atan2(static_cast<double>(vy), static_cast<double>(vx)) * 180.0 / std::numbers::pi;
    // atan2 gives -180 to 180: -135 becomes 45, 135 becomes -45, and -90 becomes 90, so both
    // senses of a vertical line read alike.
    if (angle <= -90)
        angle += 180;
    else if (angle > 90)
        angle -= 180;
    *degrees = angle;
    return true;
}

TAnalyseLigne::TAnalyseLigne(TWindow* parent, TLigne line)
    : TPickupLine(parent, "Analyse fréquence ligne", 2, line.A, line.B)
{
    SetAffichagePolygone(SW_SHOW, sMarges.x, 0);
    const int h = uHauteurLigne, right = sClient.cx - sMarges.x;
    const int x = rBlocCoordonnees[2] + sMarges.x, w = right - x;
    pDroite = new TStatic(this, 0, "Droite :", x, 0, w, h);
    pEquation = new TStatic(this, 0, "Eq2 :", x, h, w, h);
    pOrientation = new TStatic(this, 0, "Ori :", x, 2 * h, w / 2, h);
    pLongueurPx = new TStatic(this, 0, "", x + w / 2, 2 * h, w - w / 2, h);
    // 18 characters of the system font, at least 110 pixels, so that values of six digits show whole.
    const int column = std::max(110, 18 * static_cast<int>(uLargeurCar));
    const int x0 = sMarges.x, y0 = rBlocCoordonnees[3] + uDLE;
    for (int i = 0; i < 9; ++i) {
        // The first six fields fill two columns of three rows: i = 4 lands in the second column,
        // second row. Field 6 takes a row of double width, and 7 and 8 share the row below it.
        int cx = x0 + (i / 3) % 2 * column, cy = y0 + i % 3 * h, cw = column;
        if (i == 6) {
            cx = x0;
            cy = y0 + 3 * h;
            cw = 2 * column;
        } else if (i >= 7) {
            cx = x0 + (i - 7) * column;
            cy = y0 + 4 * h;
        }
        apResultats[i] = new TStatic(this, ID_LONGUEUR_LIGNE + i, kInitiaux[i], cx, cy, cw, h);
    }
    rTraceLigne = TRect(sMarges.x, y0 + 5 * h + sMarges.y, right, sClient.cy - sMarges.y);
}

void TAnalyseLigne::SetupWindow()
{
    TPickupLine::SetupWindow();
    for (TStatic* texte : {pDroite, pEquation, pOrientation, pLongueurPx})
        DonnePoliceFenetre(texte->HWindow);
    for (TStatic* resultat : apResultats)
        DonnePoliceFenetre(resultat->HWindow);
}

void TAnalyseLigne::Reinitialise()
{
    // The profile and its count are kept, so when only the frequency analysis fails the profile
    // just read is still plotted.
    lgn = LigneErreur;
    for (int i = 0; i < 8; ++i)
        apResultats[i]->SetText(kReinitialises[i]);
}

void TAnalyseLigne::NouvelleLigne()
{
    unsigned count = 0;
    // MemoLigne runs only when both ends exist. It counts into a local, so wNbProfil changes only
    // on success.
    if (!lgn.A.Existe() || !lgn.B.Existe() || !MemoLigne(source, TBipoint(lgn.A, lgn.B), abProfil, &count)) {
        Reinitialise();
        return;
    }
    wNbProfil = static_cast<std::uint16_t>(count);
    Ecrit(apResultats[0], "%d pixels", static_cast<int>(count));
    // The line is a x + b y + c = 0 through both ends. A(0,10) and B(20,50) give a = 40, b = -20,
    // c = 200, hence y = 2 x + 10 below.
    const float a = static_cast<float>(lgn.B.y - lgn.A.y), b = static_cast<float>(lgn.A.x - lgn.B.x);
    const float c = -a * lgn.A.x - b * lgn.A.y;
    const TDroite line(a, b, c);
    Ecrit(pDroite, "Droite : %g x %c %g y %c %g.", a, Signe(b), std::fabs(b), Signe(c), std::fabs(c));
    // A vertical line has b = 0 and is solved for x instead; when the ends coincide both are 0 and
    // the field is emptied.
    if (b != 0)
        Ecrit(pEquation, "Equ. lin. : y= %g x %c %g.", -a / b, Signe(-c / b), std::fabs(-c / b));
    else if (a != 0)
        Ecrit(pEquation, "Equ. lin. : x= %g.", -c / a);
    else
        pEquation->SetText("");
    const TVecteur direction = line.VecteurPorteur();
    double degrees = 0;
    if (OrientationLigne(direction.x, direction.y, &degrees))
        Ecrit(pOrientation, "Orient.: %g°.", degrees);
    else
        pOrientation->SetText("");
    Ecrit(pLongueurPx, "Long.: %g px.", lgn.A.Distance(lgn.B));
    InvalidateRect(rTraceLigne, true);
    xMoyenne = Moyenne_courbe(abProfil, wNbProfil);

    int frequency = 0, flags = 0, short_start = 0, short_end = 0;
    float period = 0, deviation = 0, reject = 0, criterion = 1;
    unsigned period_min = 0, period_max = 0;
    // Bit 0 of flags accepts the result without the validity test, and the criterion then shows
    // its initial 1. The periods are capped at 255 before narrowing, since 300 would wrap to 44.
    if (!AnalyseFrequenceLigne(abProfil, wNbProfil, xMoyenne, &frequency, &period, &deviation, &period_min, &period_max,
                               &flags, &short_start, &short_end, &reject, 48, nullptr) ||
        (!(flags & 1) && !CritereValiditeFrequenceDUneLigne(
                             frequency, period, deviation, static_cast<unsigned char>(std::min(period_min, 255u)),
                             static_cast<unsigned char>(std::min(period_max, 255u)), &criterion))) {
        Reinitialise();
        return;
    }
    Ecrit(apResultats[1], "Freq. : %d.", frequency);
    Ecrit(apResultats[2], "Periode : %g.", period);
    Ecrit(apResultats[3], "Ec. type : %g.", deviation);
    Ecrit(apResultats[4], "Per. min. : %d.", static_cast<int>(period_min));
    Ecrit(apResultats[5], "Per. max. : %d.", static_cast<int>(period_max));
    if (flags & 2)
        apResultats[6]->SetText("Raccourcissement aveugle.");
    else
        Ecrit(apResultats[6], "Raccourcissement : %c %c .", short_start ? 'D' : ' ', short_end ? 'F' : ' ');
    Ecrit(apResultats[7], "Seuil rejet : %g.", reject);
    Ecrit(apResultats[8], "Critère : %g.", criterion);
}

void TAnalyseLigne::Paint(TDC& dc, bool erase, TRect& rect)
{
    TPickupLine::Paint(dc, erase, rect);
    dc.SetBkMode(TRANSPARENT);
    TRect drawn;
    TraceLgdedCourbe(abProfil, wNbProfil, rTraceLigne, dc, "Indice", "Luminance", 0,
                     wNbProfil ? static_cast<float>(wNbProfil - 1) : 0.0f, 0, 255, 0, 255, 0, 0, 10, 10, 0, &drawn,
                     &repIntensiteLigne);
    // This must follow the plot, which fills repIntensiteLigne: the mean is drawn as a level line
    // across it.
    const TCoordonnee from = repIntensiteLigne.NRa2Rb(0.0f, xMoyenne);
    const TCoordonnee to = repIntensiteLigne.NRa2Rb(static_cast<float>(wNbProfil), xMoyenne);
    dc.MoveTo(from.x, from.y);
    dc.LineTo(to.x, to.y);
}

void TAnalyseLigne::EvMouseMove(UINT keys, TPoint& point)
{
    if (rTraceLigne.Contains(point)) {
        // Inside the plot the point is replaced by profile index and luminance, so the base class
        // receives those instead of window pixels.
        const Complexe c = repIntensiteLigne.Rb2Ra(Complexe(point.x, point.y));
        point = TPoint(static_cast<int>(c.real()), static_cast<int>(c.imag()));
    }
    TPickupLine::EvMouseMove(keys, point);
}
