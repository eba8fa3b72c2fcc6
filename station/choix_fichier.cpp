// A file chosen over the selection screen's list of files, or typed when none is chosen.

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "station/dialogues.h"
#include "station/selection.h"

char* Selfich_conv(const char* motif, int attribut, char* nom, int taille)
{
    // The list's page, entry and position are globals shared with the selection screen, so they
    // are set aside here and put back on both ways out.
    const std::int16_t page = pagefich, entree = iFch, x = Fx, y = Fy;
    pagefich = 0;
    iFch = 1;
    Fx = 10;
    Fy = 155;
    bool choisi = false;
    Imgdir(motif, attribut);
    for (;;) {
        const int action = static_cast<unsigned char>(IemFich(1));
        if (action == 27)
            break;
        // iFch counts from 1; ENTER on an empty list is ignored.
        if (action == 13 && nbrfch > 0 && taille > 0) {
            // A longer name is cut: a taille of 13 keeps 12 characters and the terminator.
            const std::size_t longueur = std::min(std::strlen(rep[iFch - 1]), static_cast<std::size_t>(taille - 1));
            std::memcpy(nom, rep[iFch - 1], longueur);
            nom[longueur] = '\0';
            choisi = true;
            break;
        }
        if (Tourne_page(action))
            Imgdir(motif, attribut);
    }
    // ESC leads to typing the name instead.
    if (!choisi)
        Ent_mes_val(nom, taille, "NOM DU FICHIER ? : ");
    pagefich = page;
    iFch = entree;
    Fx = x;
    Fy = y;
    return nom;
}
