/*
 * Defines the symbol programs' menus and then their menu hints, registering both against the given
 * instance. Menus are found again by name and hints by command identifier, so one hint serves a
 * command wherever it appears. The hints come from a constant table walked once at the end. The
 * windows that load these menus must be built after this has run, since they ask for them by name.
 */
#include "reader/ressources_vorn.h"

#include <map>
#include <string>
#include <vector>

#include "platform/windows/menu.h"
#include "platform/windows/resources.h"
#include "reader/commandes.h"
#include "reader/lecture_symbole.h"

using platform::menu_item;
using platform::menu_popup;
using platform::menu_separator;
using platform::MenuTemplate;

namespace {

// A resource menu whose items are those of the popup it becomes once inserted.
void Definit(HINSTANCE instance, const char* name, std::vector<MenuTemplate> items)
{
    // The list was taken by value, so it can be moved on and nested popups are not copied again.
    platform::define_menu(instance, name, std::move(items));
}

// The key is the command identifier, which is also the string's identifier. A map holds one text
// per key, so a second entry for the same number would be dropped without an error; check the
// numeric values before adding a line, above all beside the entries written as plain numbers. The
// texts are literals, so the stored pointers stay valid for the whole run. Some menu commands,
// such as CM_ENREGISTRE_COMMANDE, are not listed and get no hint from this table.
const std::map<UINT, const char*> INDICES = {
    {CM_TRACAGE, "Active le traçage"},
    {CM_RUBANS, "Active les rubans"},
    {CM_PLEIN_ECRAN, "Sauvegarder les options pour utiliser ce commutateur"},
    {CM_IMAGE_ACCUEIL, "Permet de choisir l'image d'accueil (sauvegarde dans *.INI)"},
    {CM_SAUVEGARDE_EN_QUITTANT, "Sauvegarde les options en quittant"},
    {CM_SAUVEGARDE_OPTIONS, "Sauvegarde les options dans le fichier *.INI"},
    {CM_GRADIENT_RECT, "Gradient rectangulaire"},
    {CM_GRADIENT_XY, "Calcul du gradient : x et y (deux plans résultants)"},
    {CM_GRADIENT_POLAIRE, "Calcul du gradient : amplitude et direction (deux plans résultants)"},
    {CM_ZC_LAPLACIEN, "ZC Laplacien"},
    {CM_ANALYSE_QUAD, "Analyse la fréquence pour un quadrilatère donné"},
    {CM_LAPLACIEN, "Laplacien"},
    {CM_CHAINAGE, "Nécessite les 2 plans dans l'ordre : amplitude, direction/exploration"},
    {CM_COMPOSITION_LIGNES, "Transforme l'image de chaînage (plan source) en table de lignes."},
    {CM_RECHERCHE_SYMBOLE, "Enchaîne détection de ligne et détection de symbole"},
    {CM_DETECTEUR_COIN, "Recherche des coins par somme des gradients saturés"},
    {CM_POINTAGE_COIN, "Outil servant à trouver des coins proches"},
    {CM_RECHERCHE_LIGNES, "Utilise les 4 plans dans l'ordre : source, amplitude, direction/exploration, chainage."},
    {CM_MULTIPLIE, "Multiplie par un flottant"},
    {CM_CHERCHEUR_LIGNES, "Crée et affiche l'utilitaire de recherche de lignes"},
    {CM_LECTEUR_SYMBOLE, "Crée et affiche l'utilitaire de lecture de symbole"},
    {CM_CHARGE_SYMBOLE, "Ouvre un fichier de type \".SMB\""},
    {CM_LIT_POSITION, "Lit le contenu du symbole de position spécifiée"},
    {CM_DETECTE_LIT, "Enchaîne détection de ligne et lecture symbole"},
    {CM_VALIDE_COURBE, "Trace une courbe"},
    {CM_VALIDE_CALCUL, "Vérifie un calcul prédéfini"},
    {CM_CONTOURS, "Fabrique les 2 plans dans l'ordre : amplitude, direction/exploration"},
    {CM_CONTOURS_CHAINAGE, "Utilise les 4 plans dans l'ordre : source, amplitude, direction/exploration, chaînage"},
    {CM_AMINCISSEMENT, "Nécessite les 2 plans dans l'ordre : amplitude, direction (pas de décalage)"},
    {CM_MULTIPLIE_128, "Multiplie par un flottant une image où 0 est au niveau 128"},
    {CM_VALEUR_ABSOLUE, "Valeur absolue d'une image (0 au niveau 128). Ne change pas la dynamique"},
    {CM_PREVIEW, "Prévisualise les plans"},
    {CM_FREQUENCE_LIGNE, "Analyse la fréquence pour une ligne donnée"},
    {670, "Valide une opération prédéfinie"},
    {CM_VALIDE_8_CLASSES, "Valide une opération prédéfinie"},
    {673, "Valide une opération prédéfinie"},
    {674, "Valide une opération prédéfinie"},
    {675, "Valide une opération prédéfinie"},
    {676, "Valide une opération prédéfinie"},
    {677, "Valide une opération prédéfinie"},
    {678, "Valide une opération prédéfinie"},
    {CM_REDUCTION, "Réduction d'image"},
    {CM_LOUPE, "Loupe"},
    {CM_TEXTURE_DENSITE, "Carte de densité de contour"},
    {CM_TEXTURE_GRANULOSITE, "Carte de granularité"},
    {CM_TEXTURE_DISCONTINUITE, "Carte de discontinuité"},
    {CM_TEXTURE_CONTINUITE, "Carte de continuité"},
    {CM_TEXTURE_COMPACITE, "Carte de compacité"},
    {CM_TEXTURE_PROXIMITE, "Carte de proximité"},
    {CM_TEXTURE_PARAMETRES, "Paramétrage de la détection"},
    {CM_TEXTURE_DETECTION, "Détection du code"},
    {CM_TEXTURE_OPTIONS, "Affichage des traitements"},
    {CM_GENERATION, "Génère une matrice aléatoirement"},
    {CM_SAUVEGARDE_SMB, "Sauvegarde le symbole"},
    {CM_CONTENU_PLAN, "Récupère un symbole inscrit dans un plan"},
};

}  // namespace

// Menu names are the link with the code that loads them: renaming one here without changing the
// matching LoadMenu call leaves that call with nothing to find. The calls do not depend on each
// other, so menus can be reordered freely, but the order of items inside a list is the order
// shown.
void DefinitRessourcesVorn(HINSTANCE instance)
{
    // The ampersand in a label marks the letter that picks the item from the keyboard, so a new
    // item needs a letter its neighbours do not use. The separator keeps the two save commands
    // apart from the option switches.
    Definit(instance, "CONFIGVORN",
            {menu_item("&Tracage", CM_TRACAGE), menu_item("&Rubans", CM_RUBANS),
             menu_item("&Démarrage plein écran", CM_PLEIN_ECRAN),
             menu_item("&Enregistre commande", CM_ENREGISTRE_COMMANDE),
             menu_item("Démarrage &commande", CM_DEMARRAGE_COMMANDE), menu_item("Ima&ge d'accueil", CM_IMAGE_ACCUEIL),
             menu_item("&Fichier de copie physique", CM_COPIE_PHYSIQUE), menu_separator(),
             menu_item("&Sauvegarde options en quittant", CM_SAUVEGARDE_EN_QUITTANT),
             menu_item("Sauvegarde options &maintenant", CM_SAUVEGARDE_OPTIONS)});
    // CM_CHERCHEUR_LIGNES and CM_LECTEUR_SYMBOLE stand here and again in TRAITEMENTVORN. Both
    // places send the same identifier, so one handler and one hint answer for both.
    Definit(instance, "CONTOURS",
            {menu_item("Gradient &rectangulaire", CM_GRADIENT_RECT), menu_item("Gradient &x, y", CM_GRADIENT_XY),
             menu_item("Détect&eur de coin", CM_DETECTEUR_COIN), menu_item("&Pointage de coin", CM_POINTAGE_COIN),
             menu_item("Gradient &G, théta", CM_GRADIENT_POLAIRE), menu_item("&Laplacien", CM_LAPLACIEN),
             menu_item("&ZC Laplacien", CM_ZC_LAPLACIEN), menu_item("Chercheur &de lignes", CM_CHERCHEUR_LIGNES),
             menu_item("&Lecteur de symbole", CM_LECTEUR_SYMBOLE)});
    // The two multiplications have separate commands because their zero differs: CM_MULTIPLIE
    // scales from grey 0, while CM_MULTIPLIE_128 is for images whose zero lies at grey 128, as its
    // hint says.
    Definit(instance, "VORNTOOLS",
            {menu_item("&Multiplie scalaire", CM_MULTIPLIE),
             menu_item("Mul&t. scal. (image relative)", CM_MULTIPLIE_128),
             menu_item("&Seuillage automatique", CM_SEUILLAGE_AUTO),
             menu_item("Valeur a&bsolue (im. relat.)", CM_VALEUR_ABSOLUE),
             menu_item("Morphologie multi-niveaux", CM_MORPHO_MULTI)});
    // The only menu here with nested popups; a popup has a label and its own list but no command.
    // The line finder is reachable twice, directly and as the tool entry of the line search popup,
    // through the same identifier. TFenVornSupport later appends the texture and validation popups
    // below the last item, so whatever is added at the end of this list appears above them.
    Definit(
        instance, "TRAITEMENTVORN",
        {menu_item("&Commande prédéfine", CM_COMMANDE_PREDEFINIE),
         menu_item("&Fréquence d'une ligne", CM_FREQUENCE_LIGNE), menu_item("&Analyse de &quad.", CM_ANALYSE_QUAD),
         menu_item("Chercheur &de lignes", CM_CHERCHEUR_LIGNES),
         menu_popup("&Recherche de lignes",
                    {menu_item("&Contours (dir. et amp.)", CM_CONTOURS), menu_item("&Amincissement", CM_AMINCISSEMENT),
                     menu_item("Chaî&nage", CM_CHAINAGE), menu_item("Contour e&t chaînage", CM_CONTOURS_CHAINAGE),
                     menu_item("Composition de &lignes", CM_COMPOSITION_LIGNES), menu_separator(),
                     menu_item("&Ouverture outil", CM_CHERCHEUR_LIGNES),
                     menu_item("Rec&herche de lignes", CM_RECHERCHE_LIGNES),
                     menu_item("&Rech. et restaure lignes", CM_RESTAURE_LIGNES),
                     menu_item("Recherche de &symbole", CM_RECHERCHE_SYMBOLE)}),
         menu_separator(),
         menu_popup("Lecture de &symbole", {menu_item("&Comparateur", CM_COMPARATEUR),
                                            menu_item("&Rapport de comparaison", CM_RAPPORT_COMPARAISON)}),
         menu_item("&Lecteur de symbole", CM_LECTEUR_SYMBOLE),
         menu_item("Rech. e&t lec. symb.", CM_DETECTE_LIT_COMPARE), menu_item("C&harge symbole", CM_CHARGE_SYMBOLE)});
    // TFenVornSupport loads this menu by name in its constructor and hangs it under
    // "&Validations". A command added here also needs a handler reachable from that window's Find,
    // or choosing it has no effect.
    Definit(instance, "VALIDVORN",
            {menu_item("&Édition du raport", CM_EDITION_RAPPORT), menu_item("V&alide courbe", CM_VALIDE_COURBE),
             menu_item("&Valide calcul", CM_VALIDE_CALCUL),
             menu_item("Validation répartition &8 classes", CM_VALIDE_8_CLASSES),
             menu_item("Validation &pré-programmée", CM_VALIDE_PREPROGRAMMEE)});
    // Each command of this menu has an entry in the response table of TFenVornSupport: the six
    // maps, the detection and CM_TEXTURE_VRAISSEMBLANCE go to CmTexture, the parameters and
    // options to CmTextureDialogue, and CM_TEXTURE_QUAD to CmTextureQuad. Keep the two lists in
    // step when adding one.
    Definit(instance, "TALPONMENU",
            {menu_item("&Granulosité", CM_TEXTURE_GRANULOSITE), menu_item("D&iscontinuité", CM_TEXTURE_DISCONTINUITE),
             menu_item("&Continuité", CM_TEXTURE_CONTINUITE), menu_item("&Densité", CM_TEXTURE_DENSITE),
             menu_item("&Proximité", CM_TEXTURE_PROXIMITE), menu_item("Co&mpacité", CM_TEXTURE_COMPACITE),
             menu_separator(), menu_item("P&aramètres", CM_TEXTURE_PARAMETRES),
             menu_item("Dé&tection", CM_TEXTURE_DETECTION), menu_item("&Vraissemblance", CM_TEXTURE_VRAISSEMBLANCE),
             menu_item("Analyse &quadrilatère", CM_TEXTURE_QUAD), menu_separator(),
             menu_item("&Options", CM_TEXTURE_OPTIONS)});
    // These items use the _VISU identifiers for the magnifier and the reduction, whereas VISUUTIL
    // below uses CM_LOUPE and CM_REDUCTION; the same label therefore does not imply the same
    // command.
    Definit(instance, "VISUALISATION",
            {menu_item("&Preview", CM_PREVIEW), menu_item("&Loupe", CM_LOUPE_VISU),
             menu_item("&Reduction", CM_REDUCTION_VISU)});
    Definit(instance, "VISUUTIL", {menu_item("&Réduction", CM_REDUCTION), menu_item("&Loupe", CM_LOUPE)});
    // The map is walked in rising identifier order, whatever the order of the table. Each hint is
    // registered under its command's number, which lets a menu selection lead straight to its
    // text.
    for (const auto& [id, text] : INDICES)
        platform::define_string(instance, id, text);
}
