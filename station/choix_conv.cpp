/*
 * Asks the operator for one option at a time through Choix_liste and returns the key chosen. In
 * each dialog the n-th character of the key string answers for the n-th item, so the two lists
 * must keep the same length and order. Callers compare the character itself, '2' and not 2, which
 * ties these strings to the code that switches on them. Nothing is stored here between calls.
 */
#include "station/choix_conv.h"

#include "station/dialogues.h"

char Integ_conv()
{
    // The digit is the power of two: '3' stands for 8 integrations.
    return Choix_liste("NOMBRE D'INTEGRATIONS ?", {"0 -> SANS", "1 -> 2", "2 -> 4", "3 -> 8", "4 -> 16", "5 -> 32"},
                       "012345", 360, 80, 20);
}

char Connex_conv()
{
    return Choix_liste("CONNEXITE ?", {"0 -> 4 CNX", "1 -> 8 CNX"}, "01", 360, 150, 20);
}

char Parite_conv()
{
    return Choix_liste("PARITE DE TRAME ?", {"0 -> Impaire", "1 -> Paire", "2 -> Ignorée"}, "012", 360, 140, 20);
}

char Plan_conv(const char* titre)
{
    // Only the title varies; the answer is a plane character '0' to '3', the form Transecr takes.
    return Choix_liste(titre, {"0", "1", "2", "3"}, "0123", 360, 64, 20);
}

char Stat_conv()
{
    return Choix_liste("TYPE DE STATISTIQUE ?", {"0 -> Ordre 1", "1 -> Cooccurence", "2 -> Covariance"}, "012", 360,
                       200, 20);
}

char Mire_conv()
{
    return Choix_liste("TYPE DE MIRE DE GRIS ?", {"0 -> Mire en x", "1 -> Mire en y"}, "01", 360, 150, 20);
}

char Fich_conv()
{
    return Choix_liste("TYPE DE FICHIER ?", {"0 -> IMG ou RVB", "1 -> BMP"}, "01", 360, 150, 20);
}

char Mesure_conv()
{
    // The keys are the initials of the items, so an added item needs an initial not yet in use.
    return Choix_liste("TYPE DE MESURE ?", {"RETICULE", "FENETRE", "LIGNE", "COLONNE", "PERSPEC."}, "rflcp", 360, 120,
                       20);
}

char Oper_conv()
{
    return Choix_liste("TYPE D'OPERATION ?", {"NEGATIF", "DIFFERENCE", "TACHE"}, "ndt", 360, 120, 20);
}

char Util_conv()
{
    return Choix_liste("TYPE D'UTILITAIRE ?", {"EFFACEMENT", "MIREXY", "TRANSFERT", "VISCOUL.", "HISTO"}, "emtvh", 360,
                       120, 20);
}

char Sequen_conv()
{
    return Choix_liste("SEQUENCE D'IMAGES", {"ANIMATION", "CREATION"}, "ac", 360, 150, 20);
}

char Disque_conv()
{
    return Choix_liste("GESTION DISQUE",
                       {"0 -> ECR_IMA", "1 -> CRE_REP", "2 -> CHG_REP", "3 -> VIS_REP", "4 -> CHG_DSK"}, "01234", 360,
                       120, 20);
}

char Lecteur_conv()
{
    return Choix_liste("LECTEUR DE DISQUE ?", {"0 : NOM", "A", "B", "C", "D", "E", "F", "G", "H", "I"}, "0abcdefghi",
                       360, 64, 20);
}

char Entmode_conv()
{
    return Choix_liste("MODE CHOISI ?", {"0 -> 1 IMAGE", "1 -> 4 IMAGES", "2 -> 16 IMAGES", "3 -> N/B", "4 -> COULEUR"},
                       "01234", 360, 128, 20);
}

char Hiscou_conv()
{
    return Choix_liste("MODE D'AFFICHAGE ?", {"0 : b -> v", "1 : r -> v", "2 : b -> r", "3 : 0-1-2"}, "0123", 360, 100,
                       20);
}

char Anima_conv(int mode)
{
    // The one dialog here that hands a mode on to Choix_liste; the others leave that argument to
    // its default.
    return Choix_liste("ANIMATION D'IMAGES", {"0 -->", "1 <--", "2 ->", "3 <-", "4 STOP"}, "01234", 360, 100, 20, mode);
}

char Compass_conv()
{
    return Choix_liste("OPERATEURS COMPASS",
                       {"0 -> N", "1 -> S", "2 -> E", "3 -> W", "4 -> S-E", "5 -> N-W", "6 -> S-W", "7 -> N-E"},
                       "01234567", 360, 80, 20);
}

char Convol_conv()
{
    // Six digits and then 'm': a caller that turns the answer into an index must deal with 'm'
    // first.
    return Choix_liste("TYPE DE CONVOLUTION ?",
                       {"0 (P-B)", "1 (P-B)", "2 (P-B)", "3 (P-H)", "4 (P-H)", "5 (P-H)", "M MANUEL"}, "012345m", 360,
                       80, 20);
}

char Contour_conv()
{
    return Choix_liste("TYPE DE CONTOURS ?", {"0 ROBERTS", "1 SOBEL", "2 PREWITT", "3 LAPLACIEN"}, "0123", 360, 150,
                       20);
}

char Median_conv()
{
    return Choix_liste("TYPE DE MEDIAN ?", {"0 -> 3*3", "1 -> 3 hori.", "2 -> 3 vert."}, "012", 360, 120, 20);
}

char Morpho_conv()
{
    return Choix_liste("TYPE DE MORPHO ?", {"0 EROSION", "1 DILATATION", "2 FERMETURE", "3 OUVERTURE"}, "0123", 360,
                       150, 20);
}

char Masque_conv()
{
    return Choix_liste("NOMBRE DE BITS ?", {"1", "2", "3", "4", "5", "6", "7", "8"}, "12345678", 360, 80, 20);
}

char Modhisto_conv()
{
    // Each doubled backslash is a single character on the screen, so item 3 reads as a V and item
    // 4 as a V upside down.
    return Choix_liste("TYPE DE MODIFICATION ?", {"0 -> --", "1 -> /", "2 -> \\", "3 -> \\/", "4 -> /\\", "5 -> ORIG"},
                       "012345", 360, 80, 20);
}

char Pseudo_conv()
{
    // With 'p', Testfen_pseudo skips Callut and goes on with the table already in place.
    return Choix_liste("TABLE CHOISIE ?", {"1", "2", "3", "4", "Préced."}, "1234p", 360, 80, 20);
}

char Planbit_conv()
{
    return Choix_liste("NUMERO DE BIT ?", {"0", "1", "2", "3", "4", "5", "6", "7"}, "01234567", 360, 80, 20);
}

char Testres_conv()
{
    // Each step halves the side: answer k means 256 >> k, so '3' is 32.
    return Choix_liste("RESOLUTION DE L'IMAGE ?",
                       {"0 -> 256*256", "1 -> 128*128", "2 -> 64*64", "3 -> 32*32", "4 -> 16*16"}, "01234", 360, 120,
                       20);
}

char Seg_redui_conv()
{
    // Seg_redui refuses '0' until '2' has succeeded.
    return Choix_liste("SEGMENTATION D'IMAGES REDUITES",
                       {"0 SELECT.CLASSE", "1 VISU.IMAGE", "2 SEUIL.HISCOU", "3 VISU.HISCOU"}, "0123", 360, 150, 20);
}

char Testfen_segcou_conv()
{
    return Choix_liste("SEGMENTATION D'IMAGES COULEUR", {"0 SELECTION", "1 VISU"}, "01", 425, 140, 20);
}

char Hough_conv()
{
    return Choix_liste("TRANSFORMATION DE HOUGH", {"0 DIRECTE", "1 INVERSE", "2 TEST-DROITES"}, "012", 360, 150, 20);
}

char Viscomp_conv()
{
    // Composantes switches on these digits, so a renumbered item needs its case moved too.
    return Choix_liste("VISUALISATION DES COMPOSANTES",
                       {"0 OBJET", "1 SQUELET.", "2 E.CONV.", "3 CONCAV.", "4 CONTOUR", "5 POLYGON", "6 FOURIER"},
                       "0123456", 425, 90, 20);
}

// The key string begins with the codes of up, down, page up, page down, home and end, in item
// order; the last two items take 'v' and 's'.
char Selobj_conv()
{
    // The movements answer to their extended keys' scan codes.
    return Choix_liste("SELECTION D'UN OBJET",
                       {"LIGNE -", "LIGNE +", "PAGE -", "PAGE +", "DEBUT", "FIN", "VISU", "SELECT"},
                       "\x48\x50\x49\x51\x47\x4F"
                       "vs",
                       425, 80, 20);
}
