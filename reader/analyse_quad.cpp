/*
 * Measures the frequency of a picked quadrilateral cut by cut and plots the results. NouveauQuad
 * runs the analysis and fills auTabFreq, auTabCrit and wNbCoupes, which Paint plots and the two
 * trace buttons write out. Paint also leaves the mappings that EvMouseMove reads. CmRechercheCoupe
 * calls the same analysis for one cut and opens a line analysis on its segment. Each analysis goes
 * through CopieNormalisee first, because that is where the parity list and the second direction
 * box reach wProprietes and f2eDirection.
 */
#include "reader/analyse_quad.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "imaging/planes.h"
#include "platform/owl/buttons.h"
#include "platform/owl/controls.h"
#include "platform/owl/gadgets.h"
#include "reader/analyse_ligne.h"
#include "reader/courbes.h"
#include "reader/lecture_symbole.h"
#include "reader/operations_plans.h"
#include "reader/polices.h"
#include "source/combo_items.h"
#include "source/edit_controls.h"
#include "source/profile.h"
#include "source/trace.h"
#include "source/wsysutil.h"
#include "symbol/curves.h"
#include "symbol/drawing.h"
#include "symbol/frequency_analysis.h"
#include "symbol/scaltool.h"
#include "workbench/fenetre.h"
#include "workbench/zones.h"

namespace {

const char* const SECTION = "Analyse fréquence de quadrilatère";
constexpr UINT ID_RESULTAT = 829, ID_2E_DIRECTION = 813, ID_PARITE = 813;

// A point of the arrow rounded half away from zero, as the image window would hold it.
bool DansImage(double x, double y)
{
    // With this rounding -0.4 becomes 0 and is inside, -0.5 becomes -1 and is outside; 255.4 is
    // inside, 255.5 becomes 256 and is outside.
    const double rx = x < 0 ? std::ceil(x - 0.5) : std::floor(x + 0.5);
    const double ry = y < 0 ? std::ceil(y - 0.5) : std::floor(y + 0.5);
    return rx >= 0 && rx <= 255 && ry >= 0 && ry <= 255;
}

// Writes a curve to the trace file, switching tracing on for the write alone when it is off.
void TraceCourbe(const char* titre, const std::uint8_t* courbe, unsigned points, std::uint16_t reference)
{
    const std::uint16_t avant = fTracage;
    if (!avant)
        ActiveTracage(1);
    Trace(titre, courbe, points, reference);
    if (!avant)
        ActiveTracage(0);
}

}  // namespace

TAnalyseQuad::TAnalyseQuad(TWindow* parent) : TPickupQuad(parent, SECTION, 1)
{
    fOptionsPresentes = 1;
    const int h = uHauteurLigne, e = uHauteurEdit, c = uLargeurCar, mx = sMarges.x, my = sMarges.y;
    const int W = sClient.cx, H = sClient.cy;
    SetAffichagePolygone(SW_SHOW, mx, my);
    const int basChamps = rBlocCoordonnees[3];
    pstFreq = new TStatic(this, ID_RESULTAT, "", mx, basChamps, W - 2 * mx, h, 16);
    const int t = basChamps + h + my;
    // The criteria plot takes half the height left below the result line; the buttons come next
    // and the frequency plot gets the rest.
    rTracTabCrit = TRect(mx, t, W - 2 * mx, t + (H - t) / 2);
    const int yBoutons = rTracTabCrit.bottom + mx / 2, milieu = W / 2;
    pbHistTraceTabCrit = new TButton(this, CM_TRACE_CRITERES, "Trace critères (traceur)", mx, yBoutons, milieu - mx, h);
    pbHistTraceTabFreq = new TButton(this, CM_TRACE_FREQUENCES, "Trace fréquences (traceur)", milieu, yBoutons,
                                     W - 2 * mx - milieu + mx, h);
    rTracTabFreq = TRect(mx, yBoutons + h + my, W - 2 * mx, H - my);
    // Right of the coordinate fields: the cut to open, the parity, the second direction.
    const int x = rBlocCoordonnees[2] + mx;
    new TStatic(this, 0, "Rech. Coupe", x, my + uDLE, 12 * c, h);
    peCoupe = new TEditNumCR(this, CM_RECHERCHE_COUPE, fValeurVide, x + 12 * c, my, 5 * c, e, 5);
    const int yParite = my + e + 3 * my / 2;
    // 19.5 characters: "Parité inconnue" and the list's button fit in the system font.
    pcmbParite = new TComboBoxItems(this, ID_PARITE, x, yParite, 39 * c / 2, 4 * e, CBS_DROPDOWNLIST, 128);
    pchk2eDirection = new TCheckBox(this, ID_2E_DIRECTION, "2e direction", x, yParite + e, 14 * c, h);
}

TAnalyseQuad::~TAnalyseQuad() = default;

void TAnalyseQuad::SetupWindow()
{
    TPickupQuad::SetupWindow();
    // The list is filled before SelectionneParite below, which needs the entry to exist.
    RemplitListeParite(pcmbParite);
    for (TButton* bouton : {pbHistTraceTabCrit, pbHistTraceTabFreq})
        DonnePoliceFenetre(bouton->HWindow);
    pchk2eDirection->SetCheck(f2eDirection ? BF_CHECKED : BF_UNCHECKED);
    SelectionneParite(pcmbParite, wProprietes);
}

bool TAnalyseQuad::Find(TEventInfo& info)
{
    static const TResponseTable table{
        OnCommand(CM_TRACE_CRITERES, &TAnalyseQuad::Cm_HistTracTabCrit),
        OnCommand(CM_TRACE_FREQUENCES, &TAnalyseQuad::Cm_HistTracTabFreq),
        OnCommand(CM_RECHERCHE_COUPE, &TAnalyseQuad::CmRechercheCoupe),
    };
    // The commands of this window are tried first; what the table does not know goes to the base
    // class.
    return table.Find(*this, info) || TPickupQuad::Find(info);
}

void TAnalyseQuad::ChargeOptions()
{
    TPickupQuad::ChargeOptions();
    f2eDirection = static_cast<std::int16_t>(GetPrivateFlag(SECTION, "2e direction", 0, szINIFileName));
}

void TAnalyseQuad::SauvegardeOptions()
{
    TPickupQuad::SauvegardeOptions();
    WritePrivateFlag(SECTION, "2e direction", f2eDirection, szINIFileName);
}

TQuadrilatere TAnalyseQuad::CopieNormalisee()
{
    // The controls can be read only once the window exists; before that the stored properties and
    // direction serve as they are.
    if (HWindow) {
        AppliqueParite(pcmbParite->GetSelItem(), &wProprietes);
        f2eDirection = pchk2eDirection->GetCheck() == BF_CHECKED ? 1 : 0;
    }
    TQuadrilatere copie = qABCD;
    // Normalising may change the properties together with the corners, so both are passed by
    // address and the properties are stored back. The corners change in the copy alone: qABCD
    // keeps the order in which it was picked.
    unsigned proprietes = wProprietes;
    NormaliseCoinsQuadrilatere(&copie, &proprietes);
    // The shift starts from the canonical order, so it has to come after the normalisation.
    if (f2eDirection)
        DecaleCoinsQuadrilatere(&copie, &proprietes);
    wProprietes = static_cast<std::uint16_t>(proprietes);
    return copie;
}

void TAnalyseQuad::NouveauQuad()
{
    TPickupQuad::NouveauQuad();
    // The count goes into the analysis as the capacity of the tables and comes back as the number
    // of cuts.
    wNbCoupes = wSizeOfTables;
    const char* resultat = nullptr;
    // This buffer is declared outside the branches because resultat may point into it until
    // SetText below.
    char texte[32];
    // A degenerate quadrilateral empties the tables and the count, so the plots show nothing from
    // the previous one.
    if (qABCD.Pervers()) {
        qABCD = QuadrilatereErreur;
        wNbCoupes = 0;
        wProprietes &= ~std::uint16_t{0x80};
        std::fill(std::begin(auTabFreq), std::end(auTabFreq), 0);
        std::fill(std::begin(auTabCrit), std::end(auTabCrit), 0);
        resultat = "Pas de quadrilatère.";
    } else {
        wProprietes |= 0x80;
        // Bit 0x40 is cleared when the test of B against A and C gives 1 and set otherwise. It
        // must be settled before CopieNormalisee, which passes the properties on with the corners.
        if (TVecteur(qABCD.B).DroiteOuGaucheDroite(TVecteur(qABCD.A), TVecteur(qABCD.C)) == 1)
            wProprietes &= ~std::uint16_t{0x40};
        else
            wProprietes |= 0x40;
        const TQuadrilatere copie = CopieNormalisee();
        unsigned frequence = wFreq, coupes = wNbCoupes;
        if (AnalFreqQuadGenerique(copie, &frequence, source, wProprietes, 1, auTabFreq, auTabCrit, &coupes, nullptr,
                                  nullptr)) {
            std::snprintf(texte, sizeof texte, "Fréquence : %d.", static_cast<int>(frequence));
            resultat = texte;
        } else {
            resultat = "Echec fréquence.";
        }
        wFreq = static_cast<std::uint16_t>(frequence);
        // The cap keeps later reads within the 256 entries of the tables. The arrow that follows
        // is drawn even when the analysis failed.
        wNbCoupes = static_cast<std::uint16_t>(std::min(coupes, unsigned{wSizeOfTables}));
        DessineFlecheDAnalQuad();
        Calsuiv(255);
        Calsuiv();
        if (Fenetre)
            Fenetre->Visim(this, 0, source);
    }
    if (pstFreq->HWindow)
        pstFreq->SetText(resultat);
    InvalidateRect(rTracTabCrit, true);
    InvalidateRect(rTracTabFreq, true);
    // The plots' repaint runs over the whole client area: the buttons between them paint again after it.
    pbHistTraceTabCrit->Invalidate();
    pbHistTraceTabFreq->Invalidate();
}

void TAnalyseQuad::DessineFlecheDAnalQuad()
{
    if (qABCD.Pervers())
        return;
    TQuadrilatere q = qABCD;
    int decalage = 0;
    q.DecCircMaxEnTete(&decalage);
    q.FlipMaxEnSecond(0);
    if (f2eDirection)
        q.DecCirc(1);
    // Multiplying by 1 copies the image, so the arrow is drawn on the copy and the original plane
    // stays intact.
    MultipliePlanScalaire(source, 1.0f, destin);
    const TVecteur P0(q.A), P1(q.B), P2(q.C), P3(q.D);
    // The arrow runs alongside the side from A to B of the reordered corners, pushed outwards
    // along the two adjoining sides, at first by 15 pixels.
    const TVecteur u0 = (P0 - P3).Unitaire(), u1 = (P1 - P2).Unitaire();
    double d = 15.0;
    TVecteur S = P0 + u0 * static_cast<float>(d), E = P1 + u1 * static_cast<float>(d);
    // While an end is outside the image, d goes 15, 7.5, 3.75, 1.875, then -0.125, -2.125, then
    // doubles: -4.25, -8.5 and so on. Negative values bring the arrow to the inner side. At -544
    // the loop gives up and the last position is used.
    while (!(DansImage(S.x, S.y) && DansImage(E.x, E.y))) {
        if (d > 2)
            d /= 2;
        else if (d > -2)
            d -= 2;
        else
            d *= 2;
        S = P0 + u0 * static_cast<float>(d);
        E = P1 + u1 * static_cast<float>(d);
        if (d <= -512)
            break;
    }
    const TBipoint fleche(TCoordonnee(ArrondiEntier(S.x, "wvrnymb"), ArrondiEntier(S.y, "wvrnymb")),
                          TCoordonnee(ArrondiEntier(E.x, "wvrnymb"), ArrondiEntier(E.y, "wvrnymb")));
    DessineFleche(source, fleche, destin);
    // The number is taken before Calsuiv moves the source, because the new plane's name is built
    // from the old one's.
    const int precedent = Numeroplan(source) - '0';
    Calsuiv();
    NomPlanAvec(TableFich[Numeroplan(source) - '0'], sizeof TableFich[0], TableFich[precedent],
                "direction d'échantillonnage");
    if (Fenetre)
        Fenetre->Visim(this, 0, source);
}

void TAnalyseQuad::Paint(TDC& dc, bool erase, TRect& rect)
{
    TPickupQuad::Paint(dc, erase, rect);
    dc.SetBkMode(TRANSPARENT);
    const float dernier = wNbCoupes ? static_cast<float>(wNbCoupes - 1) : 0.0f;
    TraceLgdedCourbe(auTabCrit, wNbCoupes, rTracTabCrit, dc, "N° de coupe", "Critère", 0, dernier, 0, 99, 0, 255, 0, 0,
                     5, 10, 0, &rFigTabCrit, &repCrit);
    // The highest frequency sets the top of the scale, so low counts still fill the plot.
    const std::uint8_t maximum = Maximum_courbe(auTabFreq, wNbCoupes);
    TraceLgdedCourbe(auTabFreq, wNbCoupes, rTracTabFreq, dc, "N° de coupe", "Fréquence", 0, dernier, 0, maximum, 0,
                     maximum, 0, 0, 5, 1, 0, &rFigTabFreq, &repFreq);
}

void TAnalyseQuad::EvMouseMove(UINT keys, TPoint& point)
{
    // Over a plot the mapping from the last paint gives the values shown, and the base class is
    // not called.
    const TReperage* repere = rTracTabFreq.Contains(point)   ? &repFreq
                              : rTracTabCrit.Contains(point) ? &repCrit
                                                             : nullptr;
    if (!repere) {
        TPickupQuad::EvMouseMove(keys, point);
        return;
    }
    const Complexe c = repere->Rb2Ra(Complexe(point.x, point.y));
    char texte[64];
    // The abscissa is rounded down to a cut number: anywhere between cuts 12 and 13 shows 12.
    std::snprintf(texte, sizeof texte, "X=%d,Y=%f", static_cast<int>(std::floor(c.real())), c.imag());
    if (pZ1)
        pZ1->SetText(texte);
}

void TAnalyseQuad::Cm_HistTracTabCrit()
{
    TraceCourbe("Courbe des critères.", auTabCrit, wNbCoupes, 1966);
}

void TAnalyseQuad::Cm_HistTracTabFreq()
{
    TraceCourbe("Courbe des fréquences.", auTabFreq, wNbCoupes, 1957);
}

void TAnalyseQuad::CmRechercheCoupe()
{
    // The controls are read again here, so a parity or direction changed since the last analysis
    // applies to this cut.
    const TQuadrilatere copie = CopieNormalisee();
    std::uint16_t coupe = 0;
    // Cuts count from 0: with 40 of them, 39 is the last accepted. Anything else, or no number,
    // does nothing.
    if (!wNbCoupes || !peCoupe->GetValue(&coupe) || coupe >= wNbCoupes)
        return;
    // In this mode k carries the cut number in, where NouveauQuad passes the frequency. No image
    // or tables are given; only the segment is wanted.
    unsigned k = coupe, taille = 0;
    TBipoint segment;
    if (!AnalFreqQuadGenerique(copie, &k, nullptr, wProprietes, 3, nullptr, nullptr, &taille, nullptr, &segment))
        return;
    TLigne ligne = LigneErreur;
    ligne.A = TCoordonnee(segment.x0, segment.y0);
    ligne.B = TCoordonnee(segment.x1, segment.y1);
    (new TAnalyseLigne(GetParentO(), ligne))->Create();
}
