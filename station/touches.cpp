/*
 * Carries out the function-key commands of the selection screen. Touche_F first refuses the
 * grey-only keys in colour mode, then calls the command, which asks its question through a
 * dialogue. An answer of 27 cancels that dialogue. Commands that leave a new result raise flag,
 * and the refresh follows in Touche_fonction once the command has returned; measurements and
 * settings do not raise it here.
 */
#include "station/touches.h"

#include "imaging/board.h"
#include "imaging/grey_tables.h"
#include "imaging/image_files.h"
#include "imaging/planes.h"
#include "imaging/point_ops.h"
#include "imaging/statistics.h"
#include "platform/dos/bgi.h"
#include "platform/dos/command.h"
#include "platform/dos/console.h"
#include "platform/dos/drives.h"
#include "platform/dos/video.h"
#include "station/carte.h"
#include "station/choix_conv.h"
#include "station/dialogues.h"
#include "station/mesures.h"
#include "station/saisie.h"
#include "station/selection.h"
#include "station_services/ecran.h"
#include "station_services/histogramme.h"
#include "station_services/souris.h"

#include <cctype>
#include <cstdint>

namespace {

bool oui(char r)
{
    return r == 'o' || r == 'O';
}

// The reference white: acquired and stored, or read back to correct the source.
void Tache()
{
    // Yes acquires a new white, ESC leaves, and another answer reads the stored white back for the
    // correction.
    const char r = Choix_oui_non("ACQUISITION DU BLANC DE REFERENCE ?");
    if (r == 27)
        return;
    if (!oui(r)) {
        // The white must be in the destination plane before Correction runs. If the file cannot be
        // read, nothing is corrected and flag stays as it was.
        if (RMN("blanc.img", destin) == 1) {
            Correction();
            flag = 1;
        } else {
            Err_fich("blanc.img");
        }
        return;
    }
    Eff_fen_dial();
    dos::setcolor(dos::LIGHTRED);
    Aff_mes_cent(360, "PLACER LE BLANC DE REFERENCE DEVANT LA CAMERA");
    Aff_mes_cent(380, "L'IMAGE SERA STOCKEE DANS LE FICHIER : BLANC.IMG");
    Aff_mes_cent(400, "TOUCHE OU B.GAUCHE : CONTINUER, ESC OU B.DROIT : ANNULER");
    if (Att_sour_clav() == 27)
        return;
    // Only a whole acquisition may replace the stored white.
    if (Acmn(destin) != 0)
        return;
    // A failed write is reported, yet flag is still raised below because the acquired white is in
    // the destination plane.
    if (WMN("blanc.img", destin) == 0)
        Err_fich("blanc.img");
    flag = 1;
}

void F1_opera()
{
    switch (Oper_conv()) {
    case 'd':
    case 'D':
        if (modcoul != 0) {
            Dispo_coul();
        } else if (const char p = Plan_conv("NUMERO DU PLAN ?"); p != 27) {
            Opera(p);
            flag = 1;
        }
        break;
    case 'n':
    case 'N':
        Negatif();
        flag = 1;
        break;
    case 't':
    case 'T':
        // Tache raises flag itself, since it can also be cancelled or fail.
        if (modcoul != 0)
            Dispo_coul();
        else
            Tache();
        break;
    default: break;
    }
}

void F2_mesure()
{
    const char c = Mesure_conv();
    const int genre = std::tolower(static_cast<unsigned char>(c));
    if (genre == 'p') {
        // The perspective view takes over the whole screen, so it stays until a key or button and
        // is then wiped.
        Visupersp(1, 1, 1);
        Att_sour_clav();
        dos::cleardevice();
        return;
    }
    // Tested before any transfer, so that a cancelled dialogue leaves the displayed image alone.
    if (genre != 'l' && genre != 'c' && genre != 'f' && genre != 'r')
        return;
    // In the mosaic modes the mosaic is on display, while the tools measure the source. The source
    // is therefore shown during the measurement and image3 put back afterwards.
    if (modvis != 0)
        Transfert(source);
    // genre is the lower-case copy used for the choice; Testcoupe receives the answer as it was
    // typed.
    if (genre == 'l' || genre == 'c')
        Testcoupe(c);
    else if (genre == 'f')
        Testfen(16, 16);
    else
        Testretic();
    if (modvis != 0)
        Transfert(image3);
}

void F3_util()
{
    switch (Util_conv()) {
    case 'e':
    case 'E':
        // Colour mode empties three planes and leaves image0 as it is; grey mode empties the
        // destination only.
        if (modcoul != 0) {
            Eff(image1);
            Eff(image2);
            Eff(image3);
        } else {
            Eff(destin);
        }
        flag = 1;
        break;
    case 'h':
    case 'H':
        if (modcoul != 0) {
            Dispo_coul();
        } else {
            std::uint16_t hist[256], cum[256];
            Calhist(hist, cum, source);
            Vishist(hist, cum);
            flag = 1;
        }
        break;
    case 'm':
    case 'M':
        if (modcoul != 0) {
            Dispo_coul();
        } else if (const char r = Mire_conv(); r != 27) {
            Mirexy(r, destin);
            flag = 1;
        }
        break;
    case 't':
    case 'T':
        if (const char p = Plan_conv("PLAN A TRANSFERER SUR L'ECRAN PC ?"); p != 27) {
            // The screen is wiped before and after because the copied plane shares it with the
            // selection screen.
            dos::cleardevice();
            Transecr(p);
            dos::cleardevice();
        }
        break;
    case 'v':
    case 'V':
        // visnb is 0 while Regplan runs and goes back to 1 in grey mode only.
        visnb = 0;
        Regplan();
        if (modcoul == 0)
            visnb = 1;
        break;
    default: break;
    }
}

void F4_disque()
{
    switch (Disque_conv()) {
    case '0': Wdisk_conv(); break;
    case '1': {
        char nom[66];
        Ent_mes_val(nom, sizeof nom, "NOM DU REPERTOIRE ? : ");
        if (dos::mkdir(nom) != 0)
            Err_fich(nom);
        break;
    }
    case '2': Choix_repertoire(); break;
    case '3':
        // The directory listing needs the text screen. It stays until a key or button, then the
        // graphics mode in use before is set again.
        dos::restorecrtmode();
        dos::textattr(15);
        dos::clrscr();
        dos::system("dir/p");
        Att_sour_clav();
        dos::setgraphmode(dos::getgraphmode());
        break;
    case '4': {
        const char l = Lecteur_conv();
        if (l == 27)
            break;
        // The answer is the drive letter itself, except '0', which asks for a name and keeps its
        // first character.
        char lettre = l;
        if (l == '0') {
            char nom[16];
            Ent_mes_val(nom, sizeof nom, "NOM DU LECTEUR DE DISQUE ? : ");
            lettre = nom[0];
        }
        // An unmapped drive (or no letter) leaves the current one.
        dos::setdisk(std::tolower(static_cast<unsigned char>(lettre)) - 'a');
        Init_rep();
        Choix_repertoire();
        break;
    }
    default: break;
    }
}

void F7_histo()
{
    if (modcoul != 0) {
        // Asks again after each colour histogram until ESC, so several can be viewed in turn; grey
        // mode shows one and returns.
        for (char c = Hiscou_conv(); c != 27; c = Hiscou_conv()) {
            Hiscou(c);
            Transfert(image0);
        }
        return;
    }
    std::uint16_t hist[256], cum[256];
    Calhist(hist, cum, source);
    Visuhist(hist, cum);
    Att_sour_clav();
    dos::cleardevice();
}

void F8_stat()
{
    switch (Stat_conv()) {
    case '0':
        Stat_image();
        Aff_stat();
        break;
    case '1':
        do {
            // The co-occurrence is defined for displacements of 0 or more.
            long d[2] = {0, 0};
            Demande_entiers("DEPLACEMENTS EN X ET EN Y ? : ", d, 2, 0, 255);
            Cooccurence(static_cast<int>(d[0]), static_cast<int>(d[1]));
            // Sent to the board at once: the refresh that flag asks for comes only when the
            // command has returned, after the last repetition.
            Transfert(destin);
            flag = 1;
        } while (Choix_oui_non("RECOMMENCER ?") == 'o');
        break;
    case '2': {
        long n = 1;
        // The upper bound matches the 8 by 8 array in Affcov.
        Demande_entiers("TAILLE DE LA MATRICE DE COVARIANCE (1-8) ? : ", &n, 1, 1, 8);
        Affcov(static_cast<int>(n));
        break;
    }
    default: break;
    }
}

void F10_param()
{
    // Returns to the settings after each change until ESC. ESC inside a setting's own dialogue
    // keeps its old value.
    for (char c = Parametre_conv(); c != 27; c = Parametre_conv()) {
        switch (std::tolower(static_cast<unsigned char>(c))) {
        case 'a':
            if (const char r = Choix_oui_non("ACQUISITION COULEUR ?"); r != 27)
                camcoul = oui(r) ? 1 : 0;
            break;
        case 'c':
            if (const char r = Connex_conv(); r != 27)
                connex = r - '0';
            break;
        case 'i':
            if (const char r = Integ_conv(); r != 27)
                nbint = r - '0';
            break;
        case 'p':
            if (const char r = Parite_conv(); r != 27)
                parite = r - '0';
            break;
        case 'v':
            if (const char r = Plan_conv("N° DE LA VOIE CAMERA ?"); r != 27)
                voiecam = r - '0';
            break;
        default: break;
        }
    }
}

}  // namespace

void Touche_F(int n)
{
    // These keys are refused here as a whole. The other commands work in colour or turn away
    // single choices themselves.
    const bool grey_only = n == 5 || n == 6 || n == 8 || n == 9;
    if (grey_only && modcoul != 0) {
        Dispo_coul();
        return;
    }
    switch (n) {
    case 1: F1_opera(); break;
    case 2: F2_mesure(); break;
    case 3: F3_util(); break;
    case 4: F4_disque(); break;
    case 5:
        while (Transgeom() != 27) {}
        break;
    case 6:
        // 0 means that at least one threshold was applied, so the destination holds a result; 27
        // leaves flag unchanged.
        if (Seuil_conv(-255, 255) == 0)
            flag = 1;
        break;
    case 7: F7_histo(); break;
    case 8: F8_stat(); break;
    case 9:
        switch (Sequen_conv()) {
        case 'a':
        case 'A': Anima(); break;
        case 'c':
        case 'C': Ecri_seq(); break;
        default: break;
        }
        break;
    case 10: F10_param(); break;
    default: break;
    }
}

// Returns 0 both when the dialogue is cancelled and when the write fails; only the failure shows a
// message.
int Wdisk_conv()
{
    const char c = Fich_conv();
    if (c == 27)
        return 0;
    char nom[81];
    int ecrit = 0;
    if (c == '0') {
        Ent_mes_val(nom, sizeof nom,
                    modcoul != 0 ? "NOM DU FICHIER A ECRIRE (.RVB) ? : " : "NOM DU FICHIER A ECRIRE (.IMG) ? : ");
        // The converted name is a temporary that lasts until the end of this statement, long
        // enough for the write. The error message uses the name as typed.
        ecrit = WMN(dos::host_file(nom).c_str(), source);
    } else {
        Ent_mes_val(nom, sizeof nom, "NOM DU FICHIER A ECRIRE (.BMP) ? : ");
        ecrit = Ecr_bmp(dos::host_file(nom).c_str(), source);
    }
    if (ecrit == 0)
        Err_fich(nom);
    return ecrit;
}
