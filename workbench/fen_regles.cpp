/*
 * Turns plain values such as a byte count, a file name or a plane address into the texts and
 * choices the main window needs, with no window calls of its own. The window hands one of the
 * three mode records to ChangeMode, and asks TypeCharge which of them a file calls for. NumeroVue
 * and TitreVue work in turn: the number found for a plane becomes its view title. Those two alone
 * read global image state.
 */
#include "workbench/fen_regles.h"

#include <cstdio>

#include "imaging/planes.h"
#include "platform/runtime/dos_string.h"

const ModeImage MODE_NB{CM_MODENB, 0, 0, "Images N/B (*.IMG)|*.IMG|Images N/B (*.BMP)|*.BMP|", "Mode N/B"};
const ModeImage MODE_COULEUR{CM_MODECOUL, 0, 1, "Images couleur (*.RVB)|*.RVB|Images couleur (*.BMP)|*.BMP|",
                             "Mode Couleur"};
const ModeImage MODE_SEQUENCE{CM_SEQUENCE, 1, 0, "Seq.binaires(*.SEQ)|*.SEQ|Sequences NB(*.SNB)|*.SNB",
                              "Mode Séquence"};

std::string TexteMemoire(unsigned long f)
{
    char digits[48];
    // Each group after the first is padded to three digits, so 5000042 gives "Mem :5 000 042" and
    // 512 gives "Mem :0 000 512".
    std::snprintf(digits, sizeof digits, "%lu %03lu %03lu", f / 1000000, (f % 1000000) / 1000, f % 1000);
    return std::string("Mem :") + digits;
}

static std::string Extension(const char* name)
{
    std::string n = name ? name : "";
    const auto slash = n.find_last_of("/\\");
    const auto dot = n.rfind('.');
    // A dot before the last slash belongs to a folder: "a.b/photo" has no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    return n.substr(dot);
}

static bool MemeExtension(const std::string& ext, const char* wanted)
{
    return stricmp(ext.c_str(), wanted) == 0;
}

TypeFichier TypeCharge(const char* name)
{
    const std::string ext = Extension(name);
    if (MemeExtension(ext, ".IMG"))
        return TypeFichier::Img;
    if (MemeExtension(ext, ".RVB"))
        return TypeFichier::Rvb;
    if (MemeExtension(ext, ".SEQ"))
        return TypeFichier::Seq;
    if (MemeExtension(ext, ".SNB"))
        return TypeFichier::Snb;
    if (MemeExtension(ext, ".BMP"))
        return TypeFichier::Bmp;
    return TypeFichier::Aucun;
}

bool EstBmp(const char* name)
{
    return MemeExtension(Extension(name), ".BMP");
}

int NumeroVue(const unsigned char* plane)
{
    const unsigned char* low[4] = {image0, image1, image2, image3};
    for (int i = 0; i < 4; ++i)
        if (plane == low[i])
            return i;
    // The upper four pointers are compared only with eight planes in use.
    if (nbplan == 8) {
        const unsigned char* high[4] = {image4, image5, image6, image7};
        for (int i = 0; i < 4; ++i)
            if (plane == high[i])
                return 4 + i;
    }
    return -1;
}

std::string TitreVue(int slot, int n)
{
    if (slot == 0 && modcoul)
        return "IMAGE COULEUR";
    return n < 0 ? std::string("IMAGE") : "IMAGE " + std::to_string(n);
}

std::string TitreValeur(const char* head, int value)
{
    return std::string(head) + std::to_string(value) + ")";
}

const char* TitreMesure(int kind)
{
    static const char* const titles[] = {"FENETRE",     "PROFIL DE LIGNE",         "PROFIL DE COLONNE",
                                         "PERSPECTIVE", "STATISTIQUES DE L'IMAGE", "MATRICE DE COVARIANCE",
                                         "HISTOGRAMME"};
    return kind >= 1 && kind <= 7 ? titles[kind - 1] : nullptr;
}
