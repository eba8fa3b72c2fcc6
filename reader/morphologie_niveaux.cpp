/*
 * Builds deep erosions and dilations by repeating Ero_dil between two planes, and closings and
 * openings by calling itself for each half. The strip passes its key, its planes and its depth to
 * that function, then shows the destination.
 */
#include "reader/morphologie_niveaux.h"

#include <cstdio>

#include "imaging/filters.h"
#include "imaging/planes.h"
#include "workbench/fenetre.h"

void MorphologieMultiNiveau(char operation, unsigned char* source, unsigned char* destination, int depth,
                            unsigned char* spare)
{
    if (!source || !destination)
        return;
    if (operation == '2' || operation == '3') {
        const char first = operation == '3' ? '0' : '1';
        const char second = operation == '3' ? '1' : '0';
        if (!spare)  // the first half's result lies there
            return;
        // The halves lend each other planes: the first uses the destination as its spare. The
        // second may overwrite its own source, because it is read only in the first step.
        MorphologieMultiNiveau(first, source, spare, depth, destination);
        MorphologieMultiNiveau(second, spare, destination, depth, spare);
        return;
    }
    if (operation != '0' && operation != '1')
        return;
    if (depth <= 0) {
        Copie_plan(source, destination);
        return;
    }
    if (depth >= 2 && !spare)
        return;
    Ero_dil(operation, source, destination);
    // Each round ends in the destination. Depth 5 is one step and two rounds; depth 4 leaves one
    // step over, whose result must be copied back.
    int remaining = depth - 1;
    // The two planes take turns so that every step reads a plane it does not write.
    for (; remaining >= 2; remaining -= 2) {
        Ero_dil(operation, destination, spare);
        Ero_dil(operation, spare, destination);
    }
    if (remaining == 1) {
        Ero_dil(operation, destination, spare);
        Copie_plan(spare, destination);
    }
}

TConvmorphoMultiLevel::TConvmorphoMultiLevel(TWindow* parent, std::uint8_t depth)
    : TChoixMenu(parent, "Morphologique multi-niveau", "&0 Érosion\n&1 Dilatation\n&2 Fermeture\n&3 Ouverture"),
      uProfondeur(depth)
{
    char caption[64];
    std::snprintf(caption, sizeof caption, "%s (%d)", "Morphologique multi-niveau", depth);
    SetCaption(caption);
}

void TConvmorphoMultiLevel::EvCommun(char c)
{
    // The plane after the destination serves as the spare, so its content is lost whenever the
    // spare is used.
    MorphologieMultiNiveau(c, source, destin, uProfondeur, PlanSuiv(destin, 1));
    if (Fenetre)
        Fenetre->Visim(this, 1, destin);
    ::SetActiveWindow(HWindow);
}
