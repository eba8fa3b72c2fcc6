// The main window's command groups of the symbol tools: contour, gradient and
// Laplacian operations on the current planes, image primitives, the line finder
// and symbol reader commands with their chaining, validations and views.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "imaging/planes.h"
#include "platform/windows/modal_loop.h"
#include "reader/comparateur.h"
#include "reader/commandes.h"
#include "reader/detect_lignes.h"
#include "reader/fen_vorn.h"
#include "reader/lecture_symbole.h"
#include "reader/analyse_ligne.h"
#include "reader/analyse_quad.h"
#include "reader/detecte_coin.h"
#include "reader/loupe.h"
#include "reader/traceur_courbe.h"
#include "reader/morphologie_niveaux.h"
#include "reader/operations_plans.h"
#include "reader/parametre_programme.h"
#include "reader/plans_dessin.h"
#include "source/erreur.h"
#include "source/profile.h"
#include "source/string_merge.h"
#include "source/strutil.h"
#include "source/trace.h"
#include "source/wsystool.h"
#include "symbol/chaining.h"
#include "symbol/corners.h"
#include "symbol/curves.h"
#include "symbol/edges.h"
#include "symbol/geometry_profile.h"
#include "symbol/rectification.h"
#include "symbol/scaltool.h"
#include "symbol/value_report.h"
#include "symbol/vectorisation.h"
#include "workbench/bandeaux.h"

namespace {

const char* const MODULE = "WVORN";
const TRect RECT_AUTO(0, 0, 0, 0);

int Echec(const char* text, int reference)
{
    return ModuleStringMerge(MODULE, text, static_cast<std::uint16_t>(reference), Erreur);
}

// Planes are counted from the current source, so the same k designates another plane once Calsuiv
// has moved it.
unsigned char* Plan(int k)
{
    return PlanSuiv(source, static_cast<signed char>(k));
}

void Nomme(int k, const char* text)
{
    const char c = Numeroplan(Plan(k));
    // Only planes '0' to '7' have an entry in TableFich; for others the name is dropped. Callers
    // must name their results before a display step moves the source.
    if (c >= '0' && c <= '7')
        strNcpy(TableFich[c - '0'], text, sizeof TableFich[0]);
}

// The display steps after an operation.
void Montre1(TFenVorn* w)
{
    // Calsuiv first makes the following plane the source, which is where the operation put its
    // first result as Plan(1).
    Calsuiv();
    w->Visim(w, 1, source);
}

// For two results: Plan(1) goes to view 0 and Plan(2) to view 1, and the source ends on the
// second.
void Montre2(TFenVorn* w)
{
    Calsuiv();
    w->Visim(w, 0, source);
    Calsuiv();
    w->Visim(w, 1, source);
}

void MontreS(TFenVorn* w)
{
    Calsuiv();
    w->Visim(w, 0, source);
}

// The Laplacian kernel chosen in the box: 4 or 8 neighbours, or the 4 x 4 one.
bool ChoixNoyau(TWindow* w, int& noyau)
{
    char c = 0;
    if (!AppelChoixDial(w, "Laplacien", "3×3 v-&4\n3×3 v-&8\n4×4 &v-4", &c, RECT_AUTO))
        return false;
    // The answer is the character after '&' in the chosen line: '4' and '8' name the 3 x 3
    // kernels, and the remaining 'v' falls through to 2 for the 4 x 4 one.
    noyau = c == '4' ? 4 : c == '8' ? 8 : 2;
    return true;
}

bool ChoixSeuil(TWindow* w, unsigned char& seuil)
{
    return GetIntValue(w, "ZC Laplacien", "Seuil ?", &seuil) != 0;
}

bool ChoixPartitions(TWindow* w, int& n)
{
    return GetIntValue(w, "Gradient polaire", "Nombre de partition ?", &n) != 0;
}

// The three answers of the contour commands 637 and 638.
bool ChoixContours(TWindow* w, int& mode, unsigned char& seuil, int& n)
{
    char c = 0;
    if (!AppelChoixDial(w, "Laplacien", "int &4\nfloat &8", &c, RECT_AUTO))
        return false;
    mode = c == '8' ? 8 : 4;
    // The questions stop at the first refusal. The outputs may then be partly set, so callers must
    // give up on false.
    return ChoixSeuil(w, seuil) && ChoixPartitions(w, n);
}

void NommeContours(int mode, unsigned char seuil, int n)
{
    char texte[80];
    std::snprintf(texte, sizeof texte, "Amplitude ZC Laplacien %d (seuil ZC : %d)", mode, seuil);
    Nomme(1, texte);
    std::snprintf(texte, sizeof texte, "Direction gradient (%d partitions)", n);
    Nomme(2, texte);
}

}  // namespace

// Common path of the two Laplacian commands. With zc, nom is a format that takes the threshold;
// without it, nom is copied as it stands. A refusal or a failure returns before naming and
// display, so the plane names and the source stay as they were.
void TFenVorn::CalculeLaplacienNomme(int noyau, bool zc, const char* nom)
{
    char texte[80];
    unsigned char seuil = 0;
    if (zc) {
        if (!ChoixSeuil(this, seuil))
            return;
        if (!CalculeZCLaplacien(source, Plan(1), static_cast<std::uint8_t>(noyau), seuil)) {
            Echec("Echec dans la calcul du ZC laplacien", 538);
            return;
        }
        std::snprintf(texte, sizeof texte, nom, seuil);
    } else {
        // The border is treated only when the Laplacian succeeded, and either failure gives the
        // same message.
        if (!CalculeLaplacien(noyau, source, Plan(1)) || !RemplaceBord(Plan(1))) {
            Echec("Echec dans la calcul du laplacien", 527);
            return;
        }
        strNcpy(texte, nom, sizeof texte);
    }
    Nomme(1, texte);
    Montre1(this);
}

const char* TFenVorn::NomCarteCoins() const
{
    return "Recherches coins droits";
}

// Each case computes, names the planes it wrote and, where it displays, moves the source last,
// because Nomme counts from the source. A failed computation reports and returns with names and
// views unchanged.
void TFenVorn::CmMenuContour(UINT id)
{
    // Recorded before the checks, so a refused command is recorded as well.
    RecordCommand(id);
    if (modcoul) {
        Echec("Mauvais mode couleur", 368);
        return;
    }
    int noyau = 0, n = 0, mode = 0;
    unsigned char seuil = 0;
    switch (id) {
    case CM_GRADIENT_RECT:
        if (!ImageAbsGrad2x2(source, destin)) {
            Echec("Echec dans la calcul du gradient", 376);
            return;
        }
        Nomme(1, "Gradient");
        Montre1(this);
        return;
    case CM_GRADIENT_XY: {
        // This case overwrites the six planes after the source: the two gradients, their absolute
        // values, the sum of these and the corner map.
        if (!CalculeGrad_xy(source, Plan(1), Plan(2))) {
            Echec("Echec dans la calcul du gradient", 380);
            return;
        }
        ValeurAbsolue128(Plan(1), Plan(3));
        ValeurAbsolue128(Plan(2), Plan(4));
        unsigned char *x3 = Plan(3), *x4 = Plan(4), *somme = Plan(5), *coins = Plan(6);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                const int k = 256 * y + x;
                // The factor is 255/256: two values of 128 add up to 256, which it brings down to
                // 255, the largest a byte holds.
                somme[k] = static_cast<unsigned char>(static_cast<int>((x3[k] + x4[k]) * 0.99609375));
                // The estimator reads the 3 x 3 neighbourhood: on the plane's border it would read past
                // the plane, so the border stays 0.
                const bool interieur = x >= 1 && x <= 254 && y >= 1 && y <= 254;
                // The clamp comes before the narrowing: an estimate of 900 gives 300 and is stored
                // as 255 instead of wrapping to 44, and negative estimates become 0.
                coins[k] = interieur ? static_cast<unsigned char>(
                                           std::clamp(EstimateurPixelCoinDroit(source, x, y, 128) / 3, 0, 255))
                                     : 0;
            }
        const char* noms[] = {"Gradient x",      "Gradient y",           "V.A. Gradient x",
                              "V.A. Gradient y", "Somme V.A. gradients", NomCarteCoins()};
        // Entry k names plane k + 1, so the order of noms must follow the order in which the
        // planes were filled.
        for (int k = 0; k < 6; ++k)
            Nomme(k + 1, noms[k]);
        Montre2(this);
        return;
    }
    case CM_GRADIENT_POLAIRE:
        if (!ChoixPartitions(this, n))
            return;
        if (!CalculeGradPolaire_2comp(source, Plan(1), Plan(2), n)) {
            Echec("Echec dans la calcul du gradient", 384);
            return;
        }
        Nomme(1, "Gradient (valeur absolue)");
        Nomme(2, "Gradient (directions)");
        Montre2(this);
        return;
    case CM_ZC_LAPLACIEN:
        if (ChoixNoyau(this, noyau))
            CalculeLaplacienNomme(noyau, true, "ZC Laplacien (seuil ZC : %d)");
        return;
    case CM_LAPLACIEN:
        if (ChoixNoyau(this, noyau))
            CalculeLaplacienNomme(noyau, false, "Laplacien");
        return;
    case CM_CHAINAGE:
        // The inputs match what CM_CONTOURS leaves behind: the source on the amplitude plane, with
        // the gradient directions in the plane after it.
        if (!ChaineurContours(source, Plan(1), Plan(2), 2)) {
            Echec("Echec dans le chaînage", 359);
            return;
        }
        Nomme(2, "Chaînage des contours");
        Montre1(this);
        return;
    case CM_CONTOURS:
        if (!ChoixContours(this, mode, seuil, n))
            return;
        if (!CalculeContoursChaineurIteratif(mode, source, Plan(1), Plan(2), n, seuil)) {
            Echec("Echec dans les contours", 350);
            return;
        }
        NommeContours(mode, seuil, n);
        Montre1(this);
        return;
    case CM_CONTOURS_CHAINAGE:
        if (!ChoixContours(this, mode, seuil, n))
            return;
        // The same answers as CM_CONTOURS, with the chaining done in the same call and put in a
        // third plane.
        if (!ContoursEtChaineurContoursIteratif(mode, source, Plan(1), Plan(2), Plan(3), n, seuil, 2)) {
            Echec("Echec dans les contour et chaînage", 368);
            return;
        }
        NommeContours(mode, seuil, n);
        Nomme(3, "Chaînage des contours");
        Montre1(this);
        return;
    case CM_AMINCISSEMENT:
        if (!AmincissementGradientFilaire(source, Plan(1))) {
            Echec("Echec dans l'amincissement", 351);
            return;
        }
        Nomme(0, "Image amincie");
        return;
    default: return;
    }
}

void TFenVorn::CmPrimitivesImages(UINT id)
{
    RecordCommand(id);
    if (modcoul) {
        Echec("Opération refusée (vérifier couleur)", 543);
        return;
    }
    float facteur = 0;
    char texte[80];
    switch (id) {
    case CM_DETECTEUR_COIN: {
        char c = 0;
        if (!AppelChoixDial(this, "Direction des détecteurs ?", "&Droit\n&Oblique", &c, RECT_AUTO))
            return;
        // The result plane is named before the parameter window opens, while the source is still
        // the one the command started from.
        Nomme(1, "Recherche de coins.");
        const bool droit = c == 'D' || c == 'd';
        // One answer selects both the title and the estimator, so the two always agree.
        auto* parametre =
            new TParametreProgramme(droit ? "Recherche de coins droits" : "Recherche de coins obliques", 0, 255, 128,
                                    droit ? EstimateurImageCoinDroit : EstimateurImageCoinOblique);
        parametre->Create();
        return;
    }
    case CM_MULTIPLIE:
        if (!GetFloatValue(this, "Multiplication", "Facteur x ?", &facteur))
            return;
        MultipliePlanScalaire(source, facteur, Plan(1));
        std::snprintf(texte, sizeof texte, "Multipliée par %g.", facteur);
        Nomme(1, texte);
        MontreS(this);
        return;
    case CM_MULTIPLIE_128:
        if (!GetFloatValue(this, "Multiplication", "Facteur x ?", &facteur))
            return;
        MultiplieScalaire128(source, facteur, Plan(1));
        std::snprintf(texte, sizeof texte, "Multipliée (0 en 128) par %g", facteur);
        Nomme(1, texte);
        MontreS(this);
        return;
    case CM_VALEUR_ABSOLUE:
        ValeurAbsolue128(source, Plan(1));
        Nomme(1, "Valeur absolue (0 en 128)");
        MontreS(this);
        return;
    case CM_SEUILLAGE_AUTO:
        // A negative return means no threshold was applied, and the view then stays on the source.
        if (SeuillageAutomatique(source, Plan(1)) >= 0)
            MontreS(this);
        return;
    case CM_MORPHO_MULTI: {
        unsigned char profondeur = 0;
        if (!GetIntValue(this, "Morphologie", "Profondeur ?", &profondeur))
            return;
        auto* bandeau = new TConvmorphoMultiLevel(this, profondeur);
        bandeau->Create();
        return;
    }
    default: return;
    }
}

void TFenVorn::CmMenuVisualisation(UINT id)
{
    RecordCommand(id);
    TWindow* fenetre = nullptr;
    // Both reduction commands open the same parameter window; any other id routed here opens the
    // magnifier.
    if (id == CM_REDUCTION || id == CM_REDUCTION_VISU)
        fenetre = new TParametreProgramme("Réduction", 1, 255, 255, Reduction);
    else
        fenetre = new TLoupe(this);
    fenetre->Create();
}

void TFenVorn::CmDiversTraceurs(UINT id)
{
    RecordCommand(id);
    auto* traceur = new TTraceurCourbe(this, "Courbe", 0);
    traceur->Create();
    // The curve is sized before the loop, which writes its ten points directly into pbCourbe.
    traceur->NouvelleCourbe(10);
    // Two periods of a sine over ten points, with the negative halves flattened to 0: i = 1 gives
    // 256 x 0.951, stored as 243, i = 3 gives 0, and i = 6 repeats i = 1.
    for (int i = 0; i < 10; ++i)
        traceur->pbCourbe[i] = static_cast<std::uint8_t>(
            std::lround(std::clamp(256.0 * std::sin(4 * std::numbers::pi * i / 10), 0.0, 255.0)));
    traceur->bDonneeMin = 0;
    traceur->bDonneeMax = 255;
    traceur->cOrdreInterpolation = 1;
    strNcpy(traceur->szLegendeX, "theta", sizeof traceur->szLegendeX);
    strNcpy(traceur->szLegendeY, "sin(theta)", sizeof traceur->szLegendeY);
    traceur->xMin = 0;
    // The last of ten points has index 9, so a graduation step of 1 puts one mark at each point.
    traceur->xMax = 9.0f;
    traceur->yMin = 0;
    traceur->yMax = 1.0f;
    traceur->xOrigineGraduations = 0;
    traceur->yOrigineGraduations = 0;
    traceur->xPas = 1.0f;
    traceur->yPas = 0.1f;
    traceur->fLegendePresente = 1;
    // The fields were set after the window was created, so it must be repainted to show them.
    traceur->Invalidate();
}

// Before a command of the line finder it exists and has read its fields; after, it shows what it did.
void TFenVorn::CmMenuLignes(UINT id)
{
    RecordCommand(id);
    if (modcoul) {
        Echec("Mauvais mode couleur", 657);
        return;
    }
    if (!pDetectLignes) {
        auto* chercheur = new TDetectLignes(this);
        chercheur->Create();
    }
    // The new object is not assigned to pDetectLignes here: this second test tells whether
    // creating it registered a finder.
    if (!pDetectLignes) {
        Echec("Erreur non définie", 424);
        return;
    }
    pDetectLignes->OutsiderReleveOptions();
    switch (id) {
    case CM_COMPOSITION_LIGNES:
        try {
            if (!CompositionDeLignesZEBRI(source))
                Echec("Echec à la composition de ligne", 598);
        } catch (int condition) {
            // Only the full line table becomes a message; any other condition goes on to the
            // caller.
            if (condition != kExceptionTableLignesPleine)
                throw;
            Echec("Dépassement de la capacité en nombre de lignes", 773);
        }
        break;
    case CM_RESTAURE_LIGNES: pDetectLignes->CmMenu(CM_RECHERCHE_RESTAURATION); break;
    case CM_RECHERCHE_LIGNES: pDetectLignes->CmMenu(CM_RECHERCHE_DE_LIGNES); break;
    case CM_RECHERCHE_SYMBOLE: {
        // The search runs with tracing suspended; what was traced so far stays in the file.
        const std::uint16_t tracage = fTracage;
        fTracage = 0;
        pDetectLignes->CmMenu(CM_RECHERCHE_RESTAURATION);
        // Tracing is restored before the next message, so only the restoration command runs
        // without it.
        fTracage = tracage;
        if (pDetectLignes)
            pDetectLignes->SendMessage(WM_COMMAND, CM_RECHERCHE_SYMBOLE_LIGNES);
        break;
    }
    default: break;
    }
    // Tested again because a command may have closed the finder.
    if (pDetectLignes) {
        pDetectLignes->cTypeLaplacienCalcule = pDetectLignes->cTypeLaplacien;
        pDetectLignes->Invalidate();
    }
}

// Before a command of the reader it exists; after, it is repainted.
void TFenVorn::CmMenuSymboles(UINT id)
{
    RecordCommand(id);
    // Refused before the reader is created, so this command opens no window.
    if (id == CM_LIT_POSITION) {
        Echec("Commande non définie", 353);
        return;
    }
    if (!pLectureSymbole) {
        auto* lecteur = new TLectureSymbole(this);
        lecteur->Create();
    }
    if (!pLectureSymbole) {
        Echec("Erreur non définie", 356);
        return;
    }
    switch (id) {
    case CM_CHARGE_SYMBOLE: pLectureSymbole->CmMenu(CM_CHARGE_SMB); break;
    case CM_COMPARATEUR: pLectureSymbole->CmComparaison(); break;
    case CM_RAPPORT_COMPARAISON: pLectureSymbole->CmMenu(CM_RAPPORT_LECTURE); break;
    // Other ids, such as the CM_LECTEUR_SYMBOLE sent by LitSymboleRemis, only make sure that the
    // reader exists and repaint it.
    default: break;
    }
    if (pLectureSymbole)
        pLectureSymbole->Invalidate();
}

// True means that both commands of the finder were run, not that a symbol was found.
bool TFenVorn::RechercheSymbole()
{
    if (modcoul) {
        Echec("Mauvais mode couleur", 657);
        return false;
    }
    const char depart = Numeroplan(source);
    // With tracing on the finder steps the planes: the search starts again from the image.
    auto revient = [depart] {
        // The count of forward steps back to the start is taken modulo nbplan and passed with 128
        // subtracted. If nbplan is 8, going from plane 5 back to plane 2 takes (2 - 5 + 8) % 8 = 5
        // steps, passed as -123.
        if (fTracage)
            Calsuiv(static_cast<signed char>((depart - Numeroplan(source) + nbplan) % nbplan - 128));
    };
    if (!pDetectLignes) {
        auto* chercheur = new TDetectLignes(this);
        chercheur->Create();
        chercheur->Show(SW_SHOWNORMAL);
    }
    if (!pDetectLignes) {
        Echec("Erreur non définie", 424);
        return false;
    }
    pDetectLignes->CmMenu(CM_RECHERCHE_RESTAURATION);
    // Going back between the two commands makes the symbol search read the image the first one
    // started from; the second return does the same for the reader.
    revient();
    pDetectLignes->CmMenu(CM_RECHERCHE_SYMBOLE_LIGNES);
    revient();
    return true;
}

void TFenVorn::RemetSymboleAuLecteur()
{
    // The data is handed over before the finder's window is shut down. The pointer is used
    // untested, so this belongs after a successful RechercheSymbole.
    pDetectLignes->SaveDatasToLectureSymbole();
    pDetectLignes->ShutDownWindow();
}

void TFenVorn::LitSymboleRemis()
{
    if (pLectureSymbole)
        pLectureSymbole->SendMessage(WM_COMMAND, CM_CHARGE_PICKUP);
    else
        CmMenuSymboles(CM_LECTEUR_SYMBOLE);
}

void TFenVorn::CmDetectLectureSymbole(UINT id)
{
    RecordCommand(id);
    // The recursive call carries CM_DETECTE_LIT and so goes past this branch. Each handler also
    // records its own command after this one.
    if (id == CM_DETECTE_LIT_COMPARE) {
        // The three handlers in turn: the comparison and the report run even when the search refused.
        CmDetectLectureSymbole(CM_DETECTE_LIT);
        CmMenuSymboles(CM_COMPARATEUR);
        CmMenuSymboles(CM_RAPPORT_COMPARAISON);
        return;
    }
    // The window system's clock runs monotonically, in milliseconds: midnight changes nothing. The time
    // a box or a dialog waited for its answer is no part of the reading.
    const auto horloge = [] { return GetTickCount() - platform::modal_wait_time(); };
    const DWORD t0 = horloge();
    // When the search is refused nothing is written, and the duration of an earlier reading stays
    // in the file.
    if (!RechercheSymbole())
        return;
    const DWORD t1 = horloge();
    RemetSymboleAuLecteur();
    const DWORD t2 = horloge();
    LitSymboleRemis();
    const DWORD t3 = horloge();
    char duree[32];
    // The search and the reading count, the handover between t1 and t2 does not: 1000, 3500, 3600
    // and 4100 give 2500 + 500 ms, written as "3". Unsigned differences stay right when the tick
    // count wraps.
    std::snprintf(duree, sizeof duree, "%g", (t1 - t0 + t3 - t2) / 1000.0);
    WritePrivateString("Lecture de symbole", "durée (s)", duree, szINIFileName);
}

void TFenVorn::CmDiversValide(UINT id)
{
    RecordCommand(id);
    switch (id) {
    case CM_POINTAGE_COIN: (new TDetecteCoin())->Create(); return;
    // LigneErreur opens the window without a line, so its fields keep their labels until one is
    // picked.
    case CM_FREQUENCE_LIGNE: (new TAnalyseLigne(this, LigneErreur))->Create(); return;
    case CM_ANALYSE_QUAD: (new TAnalyseQuad(this))->Create(); return;
    case CM_VALIDE_CALCUL: {
        int v = 0;
        if (!GetIntValue(this, "Valide Puissance de 2", "Entier à tester", &v))
            return;
        if (v < 0 || v > 255)
            Echec(TexteHorsChamp("Conversion hors champ from SCALTOOL.H."), 343);
        Erreur(EstUnePuissanceDe2(static_cast<unsigned char>(v)) ? "OUI" : "non", 0);
        return;
    }
    case CM_VALIDE_8_CLASSES: {
        // Room for 28 characters and the terminating zero. Text that does not parse as a point
        // ends the command without a message.
        char texte[29] = {};
        if (!GetText(this, "Valide 8 classes", "coordonnées u,v", texte, sizeof texte))
            return;
        TPoint uv;
        if (!ExtractPointValue(texte, &uv, nullptr))
            return;
        ::Erreur("Classe ", ClasseDirection(uv.x, uv.y), 463);
        return;
    }
    case CM_VALIDE_PREPROGRAMMEE: {
        // An entry missing from the file gives QuadrilatereErreur. A degenerate quadrilateral ends
        // the command silently.
        const TQuadrilatere q = GetPrivateQuad("Lecture de symbole", "ABCD", QuadrilatereErreur, szINIFileName);
        if (q.Pervers())
            return;
        if (!TransformationRaideVersMatriceCarree(q, source, destin, 256))
            return;
        // Both planes are shown before Calsuiv, while source is still the image and destin its
        // rectified square of side 256.
        Visim(this, 0, source);
        Visim(this, 1, destin);
        Calsuiv();
        return;
    }
    default: return;
    }
}
