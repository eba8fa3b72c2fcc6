// The texture code reader's texts and resource menus: its configuration and
// processing popups differ from the reader's, and its texture menu carries
// the commands 300 to 311. Its range reports and pick-up windows have their
// earlier form.

#include <map>
#include <vector>

#include "platform/windows/menu.h"
#include "platform/windows/resources.h"
#include "reader/commandes.h"
#include "reader/pickup.h"
#include "source/profile.h"
#include "source/strutil.h"
#include "symbol/scaltool.h"
#include "texture_reader/talpon_support.h"
#include "workbench/fenetre.h"

using platform::menu_item;
using platform::menu_popup;
using platform::menu_separator;

namespace {

// Keyed by command number, which also serves as the string's resource number. These are the same
// twelve commands that TALPONMENU offers, so a command added to that menu needs an entry here to
// have its text.
const std::map<UINT, const char*> INDICES = {
    {CM_TALPON_DENSITE, "Carte de densité de contour"},
    {CM_TALPON_GRANULARITE, "Carte de granularité"},
    {CM_TALPON_DISCONTINUITE, "Carte de discontinuité"},
    {CM_TALPON_CONTINUITE, "Carte de continuité"},
    {CM_TALPON_COMPACITE, "Carte de compacité"},
    {CM_TALPON_PROXIMITE, "Carte de proximité"},
    {CM_TALPON_PARAMETRES, "Paramétrage de la détection"},
    {CM_TALPON_DETECTION, "Détection du code"},
    {CM_TALPON_REDUCTION, "Réduction d'image"},
    {CM_TALPON_LOUPE, "Loupe"},
    {CM_TALPON_PREVIEW, "Visualisation des images"},
    {CM_TALPON_OPTIONS, "Affichage des traitements"},
};

}  // namespace

// Fills in the program-wide names first, then registers three menus and the strings under the
// given instance. Code that loads them has to use the same instance and the same resource names,
// and has to run after this function.
void InitialiseWtalpon(HINSTANCE instance)
{
    // The size limit comes from sizeof on the destination, which is right only while these globals
    // are arrays. Turned into pointers, they would give the size of a pointer and cut the texts to
    // a few characters.
    strNcpy(TitreApplication, "Talpon", sizeof TitreApplication);
    // The line break splits the text in two, with the program's name and purpose above and its
    // version below.
    strNcpy(TexteAbout, "Talpon - Lecteur de codes par la texture\nVersion :2.0Dev - 24/09/96", sizeof TexteAbout);
    strNcpy(FichierAide, "aide.HLP", sizeof FichierAide);
    strNcpy(szINIFileName, "wtalpon.ini", sizeof szINIFileName);
    // Only the address of the literal is stored here, unlike the copies above. A literal lasts as
    // long as the program, so nothing has to be freed.
    szTexteHorsChamp = "Conversion hors champ (MATHDIV.H).";
    fFormeAnciennePickup = true;
    // An ampersand marks the letter that picks an item from the keyboard. The seven letters here
    // all differ, and a new item needs one that is still free.
    platform::define_menu(instance, "CONFIGVORN",
                          {menu_item("&Tracage", CM_TRACAGE), menu_item("&Rubans", CM_RUBANS),
                           menu_item("&Démarrage plein écran", CM_PLEIN_ECRAN),
                           menu_item("&Enregistre commande", CM_ENREGISTRE_COMMANDE),
                           menu_item("&Sauvegarde options en quittant", CM_SAUVEGARDE_EN_QUITTANT),
                           menu_item("Sauvegarde options &maintenant", CM_SAUVEGARDE_OPTIONS),
                           menu_item("Ima&ge d'accueil", CM_IMAGE_ACCUEIL)});
    // Access letters have to differ only within one popup. C is used here for the predefined
    // command and again inside both nested popups without a clash, because only the open level
    // answers to the key. Separators take up a position too, so code that finds items by position
    // must count them, while code that goes by command number is unaffected by a change of order.
    platform::define_menu(
        instance, "TRAITEMENTVORN",
        {menu_item("&Commande prédéfine", CM_COMMANDE_PREDEFINIE), menu_item("&Multiplie scalaire", CM_MULTIPLIE),
         menu_item("Mul&t. scal. (image relative)", CM_MULTIPLIE_128),
         menu_item("Valeur a&bsolue (im. relat.)", CM_VALEUR_ABSOLUE),
         menu_item("Gradient &rectangulaire", CM_GRADIENT_RECT), menu_item("Gradient &x, y", CM_GRADIENT_XY),
         menu_item("&Estimateur de coin", CM_DETECTEUR_COIN), menu_item("&Pointage de coin", CM_POINTAGE_COIN),
         menu_item("Gradient &G, théta", CM_GRADIENT_POLAIRE), menu_item("&Laplacien 4", CM_LAPLACIEN_4),
         menu_item("L&aplacien 8", CM_LAPLACIEN_8), menu_item("&ZC Laplacien 4", CM_ZC_LAPLACIEN_4),
         menu_item("ZC Laplacien &8", CM_ZC_LAPLACIEN_8), menu_separator(),
         menu_item("&Fréquence d'une ligne", CM_FREQUENCE_LIGNE), menu_item("Fréquence d'un &quad.", CM_ANALYSE_QUAD),
         menu_popup("&Détection de lignes",
                    {menu_item("&Contours (dir. et amp.)", CM_CONTOURS), menu_item("&Amincissement", CM_AMINCISSEMENT),
                     menu_item("Chaî&nage des contours", CM_CHAINAGE),
                     menu_item("Contour e&t chaînage", CM_CONTOURS_CHAINAGE),
                     menu_item("Composition de &lignes", CM_COMPOSITION_LIGNES), menu_separator(),
                     menu_item("&Ouverture outil", CM_CHERCHEUR_LIGNES),
                     menu_item("Rec&herche de lignes", CM_RECHERCHE_LIGNES),
                     menu_item("&Détection de lignes", CM_RESTAURE_LIGNES),
                     menu_item("Détection de &symbole", CM_RECHERCHE_SYMBOLE)}),
         menu_separator(),
         menu_popup("Lecture de &symbole",
                    {menu_item("&Ouverture outil", CM_LECTEUR_SYMBOLE), menu_item("&Lecture symbole", CM_LIT_POSITION),
                     menu_item("&Détection et lecture", CM_DETECTE_LIT),
                     menu_item("&Charge symbole", CM_CHARGE_SYMBOLE)})});
    // The top level mixes one popup with three direct commands. P picks Proximité inside the popup
    // and Preview outside it, which works because the two are on different levels.
    platform::define_menu(
        instance, "TALPONMENU",
        {menu_popup("&Texture",
                    {menu_item("&Densité", CM_TALPON_DENSITE), menu_item("&Granularité", CM_TALPON_GRANULARITE),
                     menu_item("D&iscontinuité", CM_TALPON_DISCONTINUITE),
                     menu_item("&Continuité", CM_TALPON_CONTINUITE), menu_item("Co&mpacité", CM_TALPON_COMPACITE),
                     menu_item("&Proximité", CM_TALPON_PROXIMITE), menu_separator(),
                     menu_item("P&aramètres", CM_TALPON_PARAMETRES), menu_item("Dé&tection", CM_TALPON_DETECTION),
                     menu_separator(), menu_item("&Options", CM_TALPON_OPTIONS)}),
         menu_separator(), menu_item("&Réduction", CM_TALPON_REDUCTION), menu_item("&Loupe", CM_TALPON_LOUPE),
         menu_item("&Preview", CM_TALPON_PREVIEW)});
    // Each text is defined under its command's own number, so it can be loaded from the command
    // alone. The order of definition does not matter, as the numbers in a map are unique.
    for (const auto& [id, text] : INDICES)
        platform::define_string(instance, id, text);
    // Here 820 also loads a pick-up window's points: the symbol window's hint for it would mislead there.
    platform::define_string(instance, CM_CHARGE_PICKUP_ANCIEN, "");
}
