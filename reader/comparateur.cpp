/*
 * Compares two square symbol matrices module by module and shows them side by side, with a verdict
 * underneath. OuvreComparateurSymbole refills the window held in pComparateurSymbole, or creates
 * one, then calls Compare, which stores the count and the marks that Paint reads later. Each
 * matrix has an ownership flag deciding whether the window deletes it on replacement or
 * destruction, so a pointer and its flag must change together.
 */
#include "reader/comparateur.h"

#include <cstdio>
#include <string>

#include "reader/lecture_symbole.h"
#include "source/profile.h"
#include "source/strutil.h"
#include "source/wsysutil.h"

TComparateurSymbole* pComparateurSymbole = nullptr;

TComparateurSymbole::TComparateurSymbole(TWindow* parent, TDataMatrix* gauche, TDataMatrix* droit, std::int16_t fGauche,
                                         std::int16_t fDroit)
    : TAssociatif(parent, "Comparateur de symboles", 4), pSymboleDroit(droit), pSymboleGauche(gauche),
      fDroitPossede(fDroit), fGauchePossede(fGauche)
{
    pComparateurSymbole = this;
    const int W = sClient.cx, H = sClient.cy, mx = sMarges.x, my = sMarges.y;
    iDemiLargeur = static_cast<std::int16_t>(W / 2);
    iDemiHauteur = static_cast<std::int16_t>(H / 2);
    // Half a margin stays free on each side of a matrix: with W = 400 and mx = 20, the left one
    // spans 10 to 190 and the right one 210 to 390.
    rGauche = TRect(mx / 2, my / 2, mx / 2 + W / 2 - mx, my / 2 + H / 2 - my);
    rDroit = rGauche.OffsetBy(W / 2, 0);
    rTexte = TRect(0, H / 2, W, H);
}

TComparateurSymbole::~TComparateurSymbole()
{
    if (fGauchePossede)
        delete pSymboleGauche;
    if (fDroitPossede)
        delete pSymboleDroit;
    // A later instance may have taken over the global pointer; it is cleared only while it still
    // designates this window.
    if (pComparateurSymbole == this)
        pComparateurSymbole = nullptr;
}

void TComparateurSymbole::Compare()
{
    if (pSymboleGauche && pSymboleDroit && pSymboleGauche->pCellules && pSymboleDroit->pCellules &&
        pSymboleGauche->uTaille == pSymboleDroit->uTaille) {
        const unsigned n = pSymboleDroit->uTaille;
        wDistance = 0;
        marques_.assign(static_cast<std::size_t>(n) * n, false);
        // The high four bits alone decide: 0x1F and 0x10 count as equal, 0x10 and 0x20 as
        // different.
        for (unsigned i = 0; i < n; ++i)
            for (unsigned j = 0; j < n; ++j)
                if ((*pSymboleGauche->Cellule(i, j) & 0xF0) != (*pSymboleDroit->Cellule(i, j) & 0xF0)) {
                    ++wDistance;
                    marques_[i * n + j] = true;
                }
    }
    if (pLectureSymbole)
        pLectureSymbole->NouvelleMatrice();
    InvalidateRect(rDroit, false);
    // The text is drawn with a transparent background, so the old verdict must be erased or it
    // would show through the new one.
    InvalidateRect(rTexte, true);
}

void TComparateurSymbole::RedigeComparaison(char* buffer, std::size_t size) const
{
    char texte[128];
    // Null pointers are ruled out first because every later branch dereferences both matrices.
    if (!pSymboleGauche || !pSymboleDroit) {
        strNcpy(texte, "Missing symbol", sizeof texte);
    } else if (!pSymboleDroit->uTaille || !pSymboleDroit->pCellules) {
        strNcpy(texte, "Right symbol missing", sizeof texte);
    } else if (!pSymboleGauche->uTaille || !pSymboleGauche->pCellules) {
        strNcpy(texte, "Left symbol missing", sizeof texte);
    } else if (pSymboleGauche->uTaille != pSymboleDroit->uTaille) {
        std::snprintf(texte, sizeof texte, "Fréquences incompatibles: %d - %d", pSymboleGauche->uTaille,
                      pSymboleDroit->uTaille);
    } else if (wDistance == 0) {
        strNcpy(texte, "Symboles identiques", sizeof texte);
    } else if (const unsigned n = pSymboleDroit->uTaille; n < 3) {
        std::snprintf(texte, sizeof texte, "Distance: %d", wDistance);
    } else {
        // The percentage is relative to (n - 2)² modules: for n = 12, 5 differences give 5%. Sizes
        // below 3 took the previous branch, which avoids dividing by zero at n = 2.
        std::snprintf(texte, sizeof texte, "Distance: %d (%g%%)", wDistance,
                      100.0 * wDistance / ((n - 2.0) * (n - 2.0)));
    }
    if (size > 0)
        strNcpy(buffer, texte, size);
}

void TComparateurSymbole::Paint(TDC& dc, bool erase, TRect& rect)
{
    TAssociatif::Paint(dc, erase, rect);
    // A default matrix stands in for a missing side, so both halves are still painted.
    TDataMatrix vide;
    AfficheMatriceSymbole(pSymboleDroit ? pSymboleDroit : &vide, rDroit, dc, &marques_);
    AfficheMatriceSymbole(pSymboleGauche ? pSymboleGauche : &vide, rGauche, dc);
    dc.SetBkMode(TRANSPARENT);
    char texte[128];
    RedigeComparaison(texte, sizeof texte);
    dc.TextOut(sMarges.x / 2, iDemiHauteur, texte);
    char duree[64] = {};
    GetPrivateString("Lecture de symbole", "durée (s)", "", duree, sizeof duree, szINIFileName);
    // The duration is read again at each repaint; without an entry the buffer stays empty and the
    // line is left out.
    if (duree[0]) {
        const std::string ligne = std::string("durée\xA0: ") + duree + "\xA0s";
        dc.TextOut(sMarges.x / 2, iDemiHauteur + uHauteurLigne, ligne.c_str());
    }
}

TComparateurSymbole* OuvreComparateurSymbole(TWindow* parent, TDataMatrix* gauche, TDataMatrix* droit,
                                             std::int16_t fGauchePossede, std::int16_t fDroitPossede)
{
    TComparateurSymbole* c = pComparateurSymbole;
    if (c) {
        // Passing the matrix already shown must not delete it, hence the pointer test. The flags
        // are updated after both deletions, since the old values say who owns the old matrices.
        if (gauche != c->pSymboleGauche) {
            if (c->fGauchePossede)
                delete c->pSymboleGauche;
            c->pSymboleGauche = gauche;
            c->InvalidateRect(c->rGauche);
        }
        if (droit != c->pSymboleDroit) {
            if (c->fDroitPossede)
                delete c->pSymboleDroit;
            c->pSymboleDroit = droit;
            c->InvalidateRect(c->rDroit);
        }
        c->fGauchePossede = fGauchePossede;
        c->fDroitPossede = fDroitPossede;
        c->SetFocus();
        c->BringWindowToTop();
        c->Show(SW_RESTORE);
    } else {
        c = new TComparateurSymbole(parent, gauche, droit, fGauchePossede, fDroitPossede);
        c->Create();
    }
    c->Compare();
    return c;
}
