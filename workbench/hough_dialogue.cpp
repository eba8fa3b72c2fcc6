/*
 * Runs the direct Hough transform on command '0', or opens on '1' the strip whose EvCommun runs
 * the inverse for the chosen threshold; either result goes to the destination plane, is shown when
 * Fenetre is set, and the dialog that ran it is then made active again.
 */
#include "workbench/hough_dialogue.h"

#include "imaging/hough.h"
#include "imaging/planes.h"
#include "workbench/curseurs.h"
#include "workbench/fenetre.h"
#include "workbench/unique.h"

TConvhough* TConvhoughPtr = nullptr;
TSeuilH* TSeuilHPtr = nullptr;

TConvhough::TConvhough(TWindow* parent) : TChoixMenu(parent, "TRANSFORMATION DE HOUGH", "&0 DIRECTE\n&1 INVERSE") {}

TConvhough::~TConvhough()
{
    LibereInstance(TConvhoughPtr, this);
}

void TConvhough::EvCommun(char c)
{
    if (c == '1') {
        // The focus stays with the strip.
        OuvreUnique(TSeuilHPtr, [this] { return new TSeuilH(this); });
        return;
    }
    if (c == '0') {
        {
            // The inner block ends the life of `attente` as soon as Houghdir returns, before the
            // result is shown.
            CurseurAttente attente;
            Houghdir();
        }
        if (Fenetre)
            Fenetre->Visim(this, 1, destin);
    }
    ::SetActiveWindow(HWindow);
}

TSeuilH::TSeuilH(TWindow* parent) : TSeuil(parent, "SEUILLAGE TRANSFORMATION DE HOUGH", 0, 255, 128) {}

TSeuilH::~TSeuilH()
{
    LibereInstance(TSeuilHPtr, this);
}

void TSeuilH::EvCommun(int seuil)
{
    Houghinv(seuil);
    if (Fenetre)
        Fenetre->Visim(this, 1, destin);
    ::SetActiveWindow(HWindow);
}
