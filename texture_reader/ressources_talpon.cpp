// The texture code reader's texts and resource menus: its configuration and
// processing popups differ from the reader's, and its texture menu carries
// the commands 300 to 311.

#include <map>
#include <vector>

#include "platform/windows/menu.h"
#include "platform/windows/resources.h"
#include "reader/commandes.h"
#include "source/profile.h"
#include "source/strutil.h"
#include "texture_reader/talpon_support.h"
#include "workbench/fenetre.h"

using platform::MenuTemplate;

namespace {

MenuTemplate Item(const char* text, UINT id)
{
    return MenuTemplate{text, id, 0, {}};
}

MenuTemplate Separateur()
{
    return MenuTemplate{"", 0, MF_SEPARATOR, {}};
}

MenuTemplate Popup(const char* text, std::vector<MenuTemplate> items)
{
    return MenuTemplate{text, 0, MF_POPUP, std::move(items)};
}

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

void InitialiseWtalpon(HINSTANCE instance)
{
    strNcpy(TitreApplication, "Talpon", sizeof TitreApplication);
    strNcpy(TexteAbout, "Talpon - Lecteur de codes par la texture\nVersion :2.0Dev - 24/09/96", sizeof TexteAbout);
    strNcpy(FichierAide, "aide.HLP", sizeof FichierAide);
    strNcpy(szINIFileName, "wtalpon.ini", sizeof szINIFileName);
    platform::define_menu(
        instance, "CONFIGVORN",
        {Item("&Tracage", CM_TRACAGE), Item("&Rubans", CM_RUBANS), Item("&Démarrage plein écran", CM_PLEIN_ECRAN),
         Item("&Enregistre commande", CM_ENREGISTRE_COMMANDE),
         Item("&Sauvegarde options en quittant", CM_SAUVEGARDE_EN_QUITTANT),
         Item("Sauvegarde options &maintenant", CM_SAUVEGARDE_OPTIONS), Item("Ima&ge d'accueil", CM_IMAGE_ACCUEIL)});
    platform::define_menu(
        instance, "TRAITEMENTVORN",
        {Item("&Commande prédéfine", CM_COMMANDE_PREDEFINIE), Item("&Multiplie scalaire", CM_MULTIPLIE),
         Item("Mul&t. scal. (image relative)", CM_MULTIPLIE_128),
         Item("Valeur a&bsolue (im. relat.)", CM_VALEUR_ABSOLUE), Item("Gradient &rectangulaire", CM_GRADIENT_RECT),
         Item("Gradient &x, y", CM_GRADIENT_XY), Item("&Estimateur de coin", CM_DETECTEUR_COIN),
         Item("&Pointage de coin", CM_POINTAGE_COIN), Item("Gradient &G, théta", CM_GRADIENT_POLAIRE),
         Item("&Laplacien 4", CM_LAPLACIEN_4), Item("L&aplacien 8", CM_LAPLACIEN_8),
         Item("&ZC Laplacien 4", CM_ZC_LAPLACIEN_4), Item("ZC Laplacien &8", CM_ZC_LAPLACIEN_8), Separateur(),
         Item("&Fréquence d'une ligne", CM_FREQUENCE_LIGNE), Item("Fréquence d'un &quad.", CM_ANALYSE_QUAD),
         Popup("&Détection de lignes",
               {Item("&Contours (dir. et amp.)", CM_CONTOURS), Item("&Amincissement", CM_AMINCISSEMENT),
                Item("Chaî&nage des contours", CM_CHAINAGE), Item("Contour e&t chaînage", CM_CONTOURS_CHAINAGE),
                Item("Composition de &lignes", CM_COMPOSITION_LIGNES), Separateur(),
                Item("&Ouverture outil", CM_CHERCHEUR_LIGNES), Item("Rec&herche de lignes", CM_RECHERCHE_LIGNES),
                Item("&Détection de lignes", CM_RESTAURE_LIGNES), Item("Détection de &symbole", CM_RECHERCHE_SYMBOLE)}),
         Separateur(),
         Popup("Lecture de &symbole",
               {Item("&Ouverture outil", CM_LECTEUR_SYMBOLE), Item("&Lecture symbole", CM_LIT_POSITION),
                Item("&Détection et lecture", CM_DETECTE_LIT), Item("&Charge symbole", CM_CHARGE_SYMBOLE)})});
    platform::define_menu(
        instance, "TALPONMENU",
        {Popup("&Texture",
               {Item("&Densité", CM_TALPON_DENSITE), Item("&Granularité", CM_TALPON_GRANULARITE),
                Item("D&iscontinuité", CM_TALPON_DISCONTINUITE), Item("&Continuité", CM_TALPON_CONTINUITE),
                Item("Co&mpacité", CM_TALPON_COMPACITE), Item("&Proximité", CM_TALPON_PROXIMITE), Separateur(),
                Item("P&aramètres", CM_TALPON_PARAMETRES), Item("Dé&tection", CM_TALPON_DETECTION), Separateur(),
                Item("&Options", CM_TALPON_OPTIONS)}),
         Separateur(), Item("&Réduction", CM_TALPON_REDUCTION), Item("&Loupe", CM_TALPON_LOUPE),
         Item("&Preview", CM_TALPON_PREVIEW)});
    for (const auto& [id, text] : INDICES)
        platform::define_string(instance, id, text);
}
