/*
 * Raises the job's failure flag, then forces wMessOK to 1 just around the error box and restores
 * it.
 */
#include "reader/echec.h"

#include "source/erreur.h"

bool fEchecTache = false;

std::uint16_t SignaleEchec(const char* texte, const char* nom, int reference)
{
    fEchecTache = true;
    const std::uint16_t messages = wMessOK;
    wMessOK = 1;
    Erreur(texte, nom, reference);
    wMessOK = messages;
    return 0;
}
