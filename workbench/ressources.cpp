/*
 * Builds the workbench's menus, texts and button pictures in memory and registers them under one
 * instance handle. Shared numbers tie the tables together: a command's number in the menu is also
 * the key of its hint and, for the commands that have a button, of its bitmap. The pictures are
 * drawn as rows of colour letters, first a bevelled face and then a label from a small built-in
 * font. DefinitRessourcesAtelier is the single entry point and passes the same handle on to the
 * cursor definitions.
 */
#include "workbench/ressources.h"

#include <map>
#include <string>
#include <vector>

#include "platform/windows/input.h"
#include "platform/windows/menu.h"
#include "platform/windows/resources.h"
#include "workbench/curseurs.h"

using platform::menu_item;
using platform::menu_popup;
using platform::menu_separator;
using platform::MenuTemplate;
using platform::Picture;

namespace {

// Each item pairs its text with a command number that must stay equal to its key in INDICES, or
// the item loses its hint. The numbers need not follow the order on screen: 226 stands before 225
// in the tools menu. The letter after an ampersand is the keyboard mnemonic, and no letter occurs
// twice within one popup, which is why "A&nim." and "An&imation" mark different letters; a
// repeated letter would no longer pick one item directly.
std::vector<MenuTemplate> MenuCommandes()
{
    return {
        menu_popup("&Images", {menu_item("&Acquisition", 202), menu_item("&Lecture", 24332),
                               menu_item("&Sauvegarde", 24334), menu_item("&Transfert visu", 205), menu_separator(),
                               menu_item("A&nim. série images N/B", 206), menu_item("An&imation seq. N/B", 207),
                               menu_item("&Création seq. N/B", 208), menu_separator(), menu_item("E&xit", 24310)}),
        menu_popup("&Mesures",
                   {menu_item("&Histogramme", 212), menu_item("&Fenêtre", 213), menu_item("Profil &ligne", 214),
                    menu_item("Profil &colonne", 215), menu_item("&Perspective", 216), menu_item("&Statistiques", 217),
                    menu_item("Co&occurrence", 218), menu_item("Co&variance", 219)}),
        menu_popup("&Outils",
                   {menu_item("&Seuillage", 222), menu_item("&Négatif", 223), menu_item("&Différence", 224),
                    menu_item("&Correct. tache", 226), menu_item("&Transfo. géom.", 225),
                    menu_item("&Pseudo-couleur", 227), menu_item("&Effacement", 228), menu_item("Mire de &gris", 229),
                    menu_item("&Visu", 230), menu_separator(), menu_item("&Mode-auto", 231)}),
        menu_popup(
            "&Traitements",
            {menu_popup("&Modifications", {menu_item("&Modif. histogramme", 252), menu_item("&Quantification", 253),
                                           menu_item("Plan de &bit", 254), menu_item("&Résolution", 255)}),
             menu_popup("&Filtrages",
                        {menu_item("&Convolution", 262), menu_item("Con&tours", 263), menu_item("Com&pass", 264),
                         menu_item("&Médian", 265), menu_item("Moyenneur &Glissant", 266)}),
             menu_popup("&Caractérisation",
                        {menu_item("&Caractérisation binaire", 272), menu_item("&Morphologiques", 273)})}),
        menu_popup(
            "&Configuration",
            {menu_popup("&Mode", {menu_item("&N/B", 282), menu_item("&Couleur", 283), menu_item("&Séquence", 284)}),
             menu_popup("&Paramètres", {menu_item("&Intégration", 292), menu_item("&Connexité", 293)})}),
        menu_popup("&Aide", {menu_item("&Index\bShift+F1", 302), menu_item("&Utiliser l'aide", 303), menu_separator(),
                             menu_item("&A propos", 304)}),
    };
}

// Every command number of the menu has an entry here. Other keys belong to no menu item: 201 and
// 211, for instance, carry texts for whole groups, and 242 to 249 match the numbers of the eight
// digit bitmaps. The map sorts by key, so the order of the lines is free, but a key written twice
// would silently keep a single text.
const std::map<UINT, const char*> INDICES = {
    {201, "Manipulation d'images"},
    {202, "Acquisition d'image par caméra"},
    {24332, "Lecture d'un fichier image ou séquence "},
    {24334, "Ecriture d'un fichier image"},
    {205, "Transfert de l'image dans la mémoire de visualisation"},
    {206, "Animation de séries d'images N/B"},
    {207, "Animation de séquences d'images N/B"},
    {208, "Création de séries d'images N/B"},
    {24310, "Sortie du logiciel"},
    {211, "Mesures sur les images"},
    {212, "Histogramme d'une image"},
    {213, "Valeurs dans fenêtre : bouton gauche"},
    {214, "Profil de ligne : bouton gauche"},
    {215, "Profil de colonne : bouton gauche"},
    {216, "Visualisation en perspective"},
    {217, "Statistiques de l'image"},
    {218, "Matrice de Cooccurrence"},
    {219, "Matrice de Covariance"},
    {221, "Outils de traitement d'images"},
    {222, "Seuillage d'image"},
    {223, "Négatif d'image"},
    {224, "Différence absolue d'images"},
    {226, "Correction de Tache d'image"},
    {225, "Transformation géométrique d'image"},
    {227, "Conversion Pseudo-couleur"},
    {228, "Effacement d'image"},
    {229, "Mire de gris horizontale ou verticale"},
    {230, "Visualisation et copie de plans"},
    {231, "Mode de fonctionnement traitements automatiques"},
    {250, "Traitements d'images"},
    {251, "Modifications d'images"},
    {252, "Modifications d'histogramme"},
    {253, "Quantification en amplitude"},
    {254, "Plans de bits"},
    {255, "Résolution spatiale de l'image"},
    {261, "Filtrages d'images"},
    {262, "Filtrages convolutionnels"},
    {263, "Filtrages de contour"},
    {264, "Filtrages Compass"},
    {265, "Filtrages Médians"},
    {266, "Filtrage Moyenneur Glissant"},
    {271, "Caractérisation d'images"},
    {272, "Caractérisation d'images binaires"},
    {273, "Opérations morphologiques binaires"},
    {280, "Configuration"},
    {281, "Mode de fonctionnement"},
    {282, "Mode Images Noir/Blanc"},
    {283, "Mode Images Couleur"},
    {284, "Mode Séquence d'Images"},
    {291, "Paramètres"},
    {292, "Nombre d'intégrations pour l'acquisition d'image"},
    {293, "Type de connexité pour la caractérisation"},
    {301, "Aide"},
    {302, "Aide sur le logiciel"},
    {303, "Utilisation de l'aide"},
    {304, "A propos..."},
    {242, "Plan source : 0"},
    {243, "Plan source : 1"},
    {244, "Plan source : 2"},
    {245, "Plan source : 3"},
    {246, "Plan source : 4"},
    {247, "Plan source : 5"},
    {248, "Plan source : 6"},
    {249, "Plan source : 7"},
};

// A 3 x 5 font for the buttons' labels, rows top down.
const std::map<char, const char*> GLYPHES = {
    {'0', "###"
          "#.#"
          "#.#"
          "#.#"
          "###"},
    {'1', ".#."
          "##."
          ".#."
          ".#."
          "###"},
    {'2', "###"
          "..#"
          "###"
          "#.."
          "###"},
    {'3', "###"
          "..#"
          "###"
          "..#"
          "###"},
    {'4', "#.#"
          "#.#"
          "###"
          "..#"
          "..#"},
    {'5', "###"
          "#.."
          "###"
          "..#"
          "###"},
    {'6', "###"
          "#.."
          "###"
          "#.#"
          "###"},
    {'7', "###"
          "..#"
          "..#"
          "..#"
          "..#"},
    {'A', "###"
          "#.#"
          "###"
          "#.#"
          "#.#"},
    {'B', "##."
          "#.#"
          "##."
          "#.#"
          "##."},
    {'C', "###"
          "#.."
          "#.."
          "#.."
          "###"},
    {'E', "###"
          "#.."
          "##."
          "#.."
          "###"},
    {'F', "###"
          "#.."
          "##."
          "#.."
          "#.."},
    {'H', "#.#"
          "#.#"
          "###"
          "#.#"
          "#.#"},
    {'L', "#.."
          "#.."
          "#.."
          "#.."
          "###"},
    {'N', "##."
          "#.#"
          "#.#"
          "#.#"
          "#.#"},
    {'O', "###"
          "#.#"
          "#.#"
          "#.#"
          "###"},
    {'P', "###"
          "#.#"
          "###"
          "#.."
          "#.."},
    {'Q', "###"
          "#.#"
          "#.#"
          "###"
          "..#"},
    {'R', "##."
          "#.#"
          "##."
          "#.#"
          "#.#"},
    {'S', "###"
          "#.."
          "###"
          "..#"
          "###"},
    {'T', "###"
          ".#."
          ".#."
          ".#."
          ".#."},
    {'V', "#.#"
          "#.#"
          "#.#"
          "#.#"
          ".#."},
    {'/', "..#"
          "..#"
          ".#."
          "#.."
          "#.."},
};

// A raised grey button of w x h with a label in the 3 x 5 font, centred.
Picture Bouton(int w, int h, const std::string& label)
{
    Picture picture;
    // Each letter written into the rows below needs its entry in this palette; 'b' is the label's
    // colour and the other four make up the face and its edges.
    picture.colors = {{'w', RGB(255, 255, 255)},
                      {'g', RGB(192, 192, 192)},
                      {'d', RGB(128, 128, 128)},
                      {'k', RGB(0, 0, 0)},
                      {'b', RGB(0, 0, 128)}};
    // Every row starts as plain face colour and is then overwritten at its edges, so the finished
    // picture has exactly h rows of w letters.
    for (int y = 0; y < h; ++y) {
        std::string row(w, 'g');
        for (int x = 0; x < w; ++x) {
            if (y == 0 || x == 0)
                row[x] = 'w';
            // Tested after the white edge so that the dark sides win where they meet: in a 20 x 20
            // button the top row is white up to column 17, dark grey at 18 and black at 19. The
            // same happens at the foot of the left column, which gives the raised look its lower
            // right shadow.
            if (y == h - 1 || x == w - 1)
                row[x] = 'k';
            else if (y == h - 2 || x == w - 2)
                row[x] = 'd';
        }
        picture.rows.push_back(row);
    }
    // A character takes 3 columns plus 1 of spacing, less the spacing after the last. Two letters
    // need 2 * 4 - 1 = 7 columns, so on a 20 x 20 button they start at column (20 - 7) / 2 = 6 and
    // row (20 - 5) / 2 = 7. The drawing below does not clip, so the button must be at least as
    // wide as this and 5 rows high.
    const int text_w = static_cast<int>(label.size()) * 4 - 1;
    const int x0 = (w - text_w) / 2, y0 = (h - 5) / 2;
    for (std::size_t i = 0; i < label.size(); ++i) {
        const auto glyph = GLYPHES.find(label[i]);
        // A character without a glyph is left blank but keeps its 4 columns, since the position
        // comes from the index i. The space in "A PROPOS" relies on this.
        if (glyph == GLYPHES.end())
            continue;
        // The five quoted rows of a glyph join into one string of 15 characters, so row 2, column
        // 1 is found at 2 * 3 + 1 = 7. Only '#' is painted; a '.' lets the button's face show
        // through.
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 3; ++x)
                if (glyph->second[y * 3 + x] == '#')
                    picture.rows[y0 + y][x0 + static_cast<int>(i) * 4 + x] = 'b';
    }
    return picture;
}

}  // namespace

void DefinitRessourcesAtelier(HINSTANCE instance)
{
    platform::define_menu(instance, "COMMANDS", MenuCommandes());
    for (const auto& [id, text] : INDICES)
        platform::define_string(instance, id, text);
    // FVIRTKEY makes the key a virtual-key code instead of a character, and FSHIFT requires Shift
    // to be held, so F1 alone does not match. The command 302 is the one the help index item
    // sends.
    platform::define_accelerators(instance, MAKEINTRESOURCE(7), {ACCEL{FVIRTKEY | FSHIFT, VK_F1, 302}});
    const std::map<UINT, const char*> labels = {
        {202, "AC"}, {24332, "L"}, {24334, "S"}, {205, "TV"}, {212, "H"}, {213, "F"},  {214, "PL"},
        {215, "PC"}, {216, "P"},   {222, "SE"},  {282, "NB"}, {283, "C"}, {284, "SQ"},
    };
    // The 20-pixel square leaves room for these labels of one or two letters. A new label must use
    // characters present in GLYPHES, or they come out blank.
    for (const auto& [id, label] : labels)
        platform::define_bitmap(instance, MAKEINTRESOURCE(id), Bouton(20, 20, label));
    // Bitmap 242 + k shows the digit k, so 242 reads 0 and 249 reads 7, in step with the source
    // plane hints under the same numbers.
    for (int k = 0; k < 8; ++k)
        platform::define_bitmap(instance, MAKEINTRESOURCE(242 + k), Bouton(10, 20, std::string(1, char('0' + k))));
    platform::define_bitmap(instance, MAKEINTRESOURCE(1), Bouton(139, 22, "A PROPOS"));
    Picture icone = Bouton(32, 32, "QB");
    platform::define_icon(instance, "ICON_1", icone);
    DefinitCurseurs(instance);
}
