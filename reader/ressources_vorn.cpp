#include "reader/ressources_vorn.h"

#include <map>
#include <string>
#include <vector>

#include "platform/windows/menu.h"
#include "platform/windows/resources.h"
#include "reader/commandes.h"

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

// A resource menu whose items are those of the popup it becomes once inserted.
void Definit(HINSTANCE instance, const char* name, std::vector<MenuTemplate> items)
{
    platform::define_menu(instance, name, std::move(items));
}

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
};

}  // namespace

void DefinitRessourcesVorn(HINSTANCE instance)
{
    Definit(instance, "CONFIGVORN",
            {Item("&Tracage", CM_TRACAGE), Item("&Rubans", CM_RUBANS), Item("&Démarrage plein écran", CM_PLEIN_ECRAN),
             Item("&Enregistre commande", CM_ENREGISTRE_COMMANDE), Item("Démarrage &commande", CM_DEMARRAGE_COMMANDE),
             Item("Ima&ge d'accueil", CM_IMAGE_ACCUEIL), Item("&Fichier de copie physique", CM_COPIE_PHYSIQUE),
             Separateur(), Item("&Sauvegarde options en quittant", CM_SAUVEGARDE_EN_QUITTANT),
             Item("Sauvegarde options &maintenant", CM_SAUVEGARDE_OPTIONS)});
    Definit(instance, "CONTOURS",
            {Item("Gradient &rectangulaire", CM_GRADIENT_RECT), Item("Gradient &x, y", CM_GRADIENT_XY),
             Item("Détect&eur de coin", CM_DETECTEUR_COIN), Item("&Pointage de coin", CM_POINTAGE_COIN),
             Item("Gradient &G, théta", CM_GRADIENT_POLAIRE), Item("&Laplacien", CM_LAPLACIEN),
             Item("&ZC Laplacien", CM_ZC_LAPLACIEN), Item("Chercheur &de lignes", CM_CHERCHEUR_LIGNES),
             Item("&Lecteur de symbole", CM_LECTEUR_SYMBOLE)});
    Definit(instance, "VORNTOOLS",
            {Item("&Multiplie scalaire", CM_MULTIPLIE), Item("Mul&t. scal. (image relative)", CM_MULTIPLIE_128),
             Item("&Seuillage automatique", CM_SEUILLAGE_AUTO), Item("Valeur a&bsolue (im. relat.)", CM_VALEUR_ABSOLUE),
             Item("Morphologie multi-niveaux", CM_MORPHO_MULTI)});
    Definit(instance, "TRAITEMENTVORN",
            {Item("&Commande prédéfine", CM_COMMANDE_PREDEFINIE), Item("&Fréquence d'une ligne", CM_FREQUENCE_LIGNE),
             Item("&Analyse de &quad.", CM_ANALYSE_QUAD), Item("Chercheur &de lignes", CM_CHERCHEUR_LIGNES),
             Popup("&Recherche de lignes",
                   {Item("&Contours (dir. et amp.)", CM_CONTOURS), Item("&Amincissement", CM_AMINCISSEMENT),
                    Item("Chaî&nage", CM_CHAINAGE), Item("Contour e&t chaînage", CM_CONTOURS_CHAINAGE),
                    Item("Composition de &lignes", CM_COMPOSITION_LIGNES), Separateur(),
                    Item("&Ouverture outil", CM_CHERCHEUR_LIGNES), Item("Rec&herche de lignes", CM_RECHERCHE_LIGNES),
                    Item("&Rech. et restaure lignes", CM_RESTAURE_LIGNES),
                    Item("Recherche de &symbole", CM_RECHERCHE_SYMBOLE)}),
             Separateur(),
             Popup("Lecture de &symbole",
                   {Item("&Comparateur", CM_COMPARATEUR), Item("&Rapport de comparaison", CM_RAPPORT_COMPARAISON)}),
             Item("&Lecteur de symbole", CM_LECTEUR_SYMBOLE), Item("Rech. e&t lec. symb.", CM_DETECTE_LIT_COMPARE),
             Item("C&harge symbole", CM_CHARGE_SYMBOLE)});
    Definit(instance, "VALIDVORN",
            {Item("&Édition du raport", CM_EDITION_RAPPORT), Item("V&alide courbe", CM_VALIDE_COURBE),
             Item("&Valide calcul", CM_VALIDE_CALCUL), Item("Validation répartition &8 classes", CM_VALIDE_8_CLASSES),
             Item("Validation &pré-programmée", CM_VALIDE_PREPROGRAMMEE)});
    Definit(instance, "TALPONMENU",
            {Item("&Granulosité", CM_TEXTURE_GRANULOSITE), Item("D&iscontinuité", CM_TEXTURE_DISCONTINUITE),
             Item("&Continuité", CM_TEXTURE_CONTINUITE), Item("&Densité", CM_TEXTURE_DENSITE),
             Item("&Proximité", CM_TEXTURE_PROXIMITE), Item("Co&mpacité", CM_TEXTURE_COMPACITE), Separateur(),
             Item("P&aramètres", CM_TEXTURE_PARAMETRES), Item("Dé&tection", CM_TEXTURE_DETECTION),
             Item("&Vraissemblance", CM_TEXTURE_VRAISSEMBLANCE), Item("Analyse &quadrilatère", CM_TEXTURE_QUAD),
             Separateur(), Item("&Options", CM_TEXTURE_OPTIONS)});
    Definit(instance, "VISUALISATION",
            {Item("&Preview", CM_PREVIEW), Item("&Loupe", CM_LOUPE_VISU), Item("&Reduction", CM_REDUCTION_VISU)});
    Definit(instance, "VISUUTIL", {Item("&Réduction", CM_REDUCTION), Item("&Loupe", CM_LOUPE)});
    for (const auto& [id, text] : INDICES)
        platform::define_string(instance, id, text);
}
