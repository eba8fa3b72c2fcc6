/*
 * Searches an image plane for contours, composes them into a table of straight lines, joins and
 * unifies those lines, and looks for the quadrilateral of a symbol. Settings go from the ini file
 * into fields, from there to the controls through AfficheOptions, and back through ReleveOptions,
 * which CmMenu runs before its command. Commands read the current plane, source, and put results
 * in the planes after it, destin first. The steps share the table algnTableLignes and its count
 * wNbl, so joining, unification and display need an earlier search or load. The quadrilateral
 * reaches the symbol reading window through the ini file.
 */
#include "reader/detect_lignes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <string>

#include "imaging/image_files.h"
#include "imaging/planes.h"
#include "platform/owl/menu.h"
#include "platform/windows/menu.h"
#include "reader/commandes.h"
#include "reader/fichiers.h"
#include "reader/lecture_symbole.h"
#include "reader/dialogues_texture.h"
#include "reader/affichage_valeurs.h"
#include "reader/polices.h"
#include "source/erreur.h"
#include "source/profile.h"
#include "source/string_merge.h"
#include "source/strutil.h"
#include "source/trace.h"
#include "source/wsysutil.h"
#include "symbol/drawing.h"
#include "symbol/geometry_profile.h"
#include "symbol/line_repair.h"
#include "symbol/line_table.h"
#include "symbol/chaining.h"
#include "symbol/scaltool.h"
#include "symbol/texture.h"
#include "symbol/vectorisation.h"
#include "workbench/fenetre.h"
#include "workbench/operations_choix.h"
#include "workbench/registre.h"
#include "workbench/souris.h"

// The window built last. Its destructor sets this back to null, so test it before use.
TDetectLignes* pDetectLignes = nullptr;
// While non-zero, the joining distance is read from and written to the ini file. At zero the key
// is left alone and uSeuilRaccordementCarre keeps the value it had.
std::int16_t fOptionSeuilRaccordement = 1;

namespace {

const char* const MODULE = "WVRNLign";
const char* const SECTION_LECTURE = "Lecture de symbole";
// Ids without an entry in Find, such as those of the corner fields and the re-fit list, trigger
// nothing when edited: their values are picked up by the next ReleveOptions.
constexpr UINT ID_TEXEL = 812, ID_PLAN_CONTOURS = 813, ID_PLAN_TEXTURES = 814, ID_BINAIRE = 815, ID_V4 = 810,
               ID_V8 = 811, ID_V4X4 = 816, ID_PARTITION = 821, ID_SEUIL_ZC = 822, ID_ANGLE_PARALLELE = 825,
               ID_ANGLE_L = 826, ID_COINS_SEUIL = 827, ID_COINS_NOYAU = 828, ID_RECALAGE = 829;
// Radians in one degree: dividing an angle in radians by it gives degrees.
constexpr double kDegre = std::numbers::pi / 180.0;

// The angles are kept as tangents; 90 degrees is the undefined float.
float Degres(float tangente)
{
    // The ini file and the fields show degrees while the thresholds are tangents, so this is the
    // way back: a tangent of 0.4663 gives 25.
    return static_cast<float>(std::atan(tangente) / kDegre);
}

// The modulo lets callers pass plan + 1 to plan + 3 without wrapping: when plan is the last plane,
// plan + 1 names plane 0. The copy is bounded by the size of one entry.
void Nomme(int plane, const char* text)
{
    strNcpy(TableFich[plane % nbplan], text, sizeof TableFich[0]);
}

}  // namespace

// Puts the plane's number before its description, for the list in Paint.
void RedigeNoPlansTDetecteLignes(const char* text, std::uint8_t plane, char* out, std::size_t size)
{
    // 255 means that no plane holds this result any more. The four spaces take the place of a
    // one-digit number and its colon, as in "3 : ", so the texts stay in line.
    if (plane == 255)
        std::snprintf(out, size, "    %s", text);
    else
        std::snprintf(out, size, "%d : %s", plane, text);
}

// Lays out the controls from the font measures, so every position follows from the line height,
// field height and character width. Paint draws several labels itself and relies on the same
// distances; a change here must be made there too.
TDetectLignes::TDetectLignes(TWindow* parent) : TAssociatif(parent, "Chercheur de lignes", 1)
{
    fOptionsPresentes = 1;
    // Registers this window for clicks on a new point; the destructor withdraws it with
    // Enleve_Fonction(this).
    Ajoute_Fonction(Ev_ClicNouveauPoint, 0, CURSEUR_CROIX, this);
    pDetectLignes = this;
    wNbl = 0;
    const int h = uHauteurLigne, e = uHauteurEdit, c = uLargeurCar, mx = sMarges.x, my = sMarges.y;
    // dle centres a label on its taller field: with a field of 20 and a line of 14, the label
    // starts 3 pixels lower.
    const int W = sClient.cx, dle = (e - h) / 2;
    // The right part takes the operators' labels whole; the text area the rest.
    const int milieu = std::min(W / 2, W - mx - 19 * c);
    const int largeur = W - milieu - mx;
    // Right part: the operators, the two fields of the contour search, the corners found, the texels.
    prbBinaire = new TRadioButton(this, ID_BINAIRE, "Contour binaire", milieu, my, largeur, h);
    prbV4 = new TRadioButton(this, ID_V4, "Laplacien 3×3 v-4", milieu, my + h, largeur, h);
    prbV8 = new TRadioButton(this, ID_V8, "Laplacien 3×3 v-8", milieu, my + 2 * h, largeur, h);
    prbV4x4 = new TRadioButton(this, ID_V4X4, "Laplacien 4×4 v-4", milieu, my + 3 * h, largeur, h);
    // The 12 characters left of the two fields are kept free for "Partition :" and "Seuil ZC :",
    // which are not controls: Paint draws them at that same distance.
    const int xChamp = milieu + 12 * c, yChamps = my + 4 * h + my / 2;
    pePartition = new TEditNumCR(this, ID_PARTITION, fValeurVide, xChamp, yChamps, 5 * c, e, 4);
    peSeuilZC = new TEditNumCR(this, ID_SEUIL_ZC, fValeurVide, xChamp, yChamps + e, 5 * c, e, 4);
    // Four lines high and without a control: Paint gives its top left corner to AfficheValQuad for
    // the corners of the symbol.
    rCoins = TRect(milieu, yChamps + 2 * e + my / 2, W - mx, yChamps + 2 * e + my / 2 + 4 * h);
    pchkTexel = new TCheckBox(this, ID_TEXEL, "Texel :", milieu, rCoins.bottom + my / 2, largeur, h);
    // AfficheOptions fills these four lines and CmTexel shows or hides them with the check box
    // above.
    for (int k = 0; k < 4; ++k)
        apsTexels[k] =
            new TStatic(this, 0, "", milieu + 2 * c, rCoins.bottom + my / 2 + (k + 1) * h, largeur - 2 * c, h);
    // Left part: the painted text, with the two angle fields on its fourth and fifth lines.
    rTexte = TRect(mx / 2, my / 2, milieu - mx / 2, rCoins.bottom + my / 2 + 5 * h);
    // Paint starts its text 2 pixels below the top of rTexte and writes three lines before the
    // angles, hence 3 * h + 2. Another line above them would run into these fields.
    const int xAngle = mx + 11 * c, yAngle = my / 2 + 3 * h + 2;
    peAngleParallele = new TEditNumCR(this, ID_ANGLE_PARALLELE, fValeurVide, xAngle, yAngle, 6 * c, e, 5);
    peAngleL = new TEditNumCR(this, ID_ANGLE_L, fValeurVide, xAngle, yAngle + e, 6 * c, e, 5);
    // Lower part: corners and chains, the bit-plane buttons and the re-fit, the image.
    const int yCoins = rTexte.bottom + my / 2;
    new TStatic(this, 0, "Coins :", mx, yCoins + dle, 7 * c, h);
    new TStatic(this, 0, "Seuil", mx + 7 * c, yCoins + dle, 5 * c, h);
    peCoinsSeuil = new TEditNumCR(this, ID_COINS_SEUIL, fValeurVide, mx + 12 * c, yCoins, 5 * c, e, 5);
    new TStatic(this, 0, "Noyau", mx + 17 * c + 4, yCoins + dle, 5 * c, h);
    peCoinsNoyau = new TEditNumCR(this, ID_COINS_NOYAU, fValeurVide, mx + 22 * c + 4, yCoins, 4 * c, e, 3);
    new TStatic(this, 0, "Long.Min.", mx + 26 * c + 8, yCoins + dle, 9 * c, h);
    // Its id is 0 and no entry in Find answers to it, so a new length counts only from the next
    // ReleveOptions.
    peLongueurMin = new TEditNumCR(this, 0, fValeurVide, mx + 35 * c + 8, yCoins, 5 * c, e, 5);
    const int yBoutons = yCoins + e + 2;
    pbContours = new TButton(this, ID_PLAN_CONTOURS, "# contours", mx, yBoutons, 11 * c, e);
    pbTextures = new TButton(this, ID_PLAN_TEXTURES, "# texture", mx + 11 * c + 4, yBoutons, 11 * c, e);
    // The height of five fields includes the list when it is dropped down, as Windows expects for
    // this kind of combo box.
    pcmbRecalage = new TComboBoxItems(this, ID_RECALAGE, mx + 22 * c + 8, yBoutons, W - 2 * mx - 22 * c - 8, 5 * e,
                                      CBS_DROPDOWNLIST | WS_VSCROLL, 80);
    peImage = new TEdit(this, 0, "", mx, yBoutons + e + 2, W - 2 * mx, e, 80);
    // Must come before the load below, which copies into algnTableLignes and refuses a null table.
    // The destructor makes the matching call with 0.
    GereTableLignes(1);
    // Brings back the lines that CanClose kept. The plane destin serves as the buffer, so its
    // former content is lost.
    if (RMN("Lignes.img", destin))
        ChargeTableLignes(destin, algnTableLignes);
    // As tangents, 25 degrees is about 0.466 and 65 degrees about 2.145. Unification has no
    // setting of its own: here, in ChargeOptions and in ReleveOptions it takes the parallel
    // threshold.
    xSeuil_tanEcartAngulaireRaccordementParallele = TangenteAngle(25.0f);
    xSeuil_tanEcartangulaireUnification = xSeuil_tanEcartAngulaireRaccordementParallele;
    xSeuil_tanEcartAngulaireRaccordementOrthogonal = TangenteAngle(65.0f);
    uLongueurMinBrancheSymbole = 10;
}

TDetectLignes::~TDetectLignes()
{
    GereTableLignes(0);
    // Another window may have been built since and taken the pointer; it is cleared only if it
    // still designates this one.
    if (pDetectLignes == this)
        pDetectLignes = nullptr;
    Enleve_Fonction(this);
}

// List entries and fonts are set here and not in the constructor because they need window handles,
// which exist only after the base class has done its part.
void TDetectLignes::SetupWindow()
{
    TAssociatif::SetupWindow();
    // The position of each entry is the value of iTypeRecalage: ReleveOptions stores the selected
    // index as it is, and SaveDatasToLectureSymbole tests it for 1 and 2. The order must not
    // change.
    pcmbRecalage->AddItem(0, "Pas de recalage");
    pcmbRecalage->AddItem(1, "Voisinage sélectif");
    pcmbRecalage->AddItem(2, "Premier recul");
    for (TWindow* control : std::initializer_list<TWindow*>{pbContours, pbTextures, apsTexels[0], apsTexels[1],
                                                            apsTexels[2], apsTexels[3]})
        DonnePoliceFenetre(control->HWindow);
    // AfficheOptions must come first: it sets the check box that CmTexel reads to show or hide the
    // texel lines.
    AfficheOptions();
    CmTexel();
}

bool TDetectLignes::Find(TEventInfo& info)
{
    // Built once, on the first call, and shared by all windows of this type. OnCommandAndId passes
    // the command on, so that one method can serve a whole group. Radio buttons and the fields
    // listed here call ReleveOptions at once. What the table does not know goes to the base class.
    static const TResponseTable table{
        OnCommand(ID_TEXEL, &TDetectLignes::CmTexel),
        OnCommand(ID_PLAN_CONTOURS, &TDetectLignes::CmPlanContours),
        OnCommand(ID_PLAN_TEXTURES, &TDetectLignes::CmPlanTextures),
        OnCommandAndId(CM_CORRECTION_QUAD, &TDetectLignes::CmMenu),
        OnCommandAndId(CM_AFFICHAGE_LIGNES, &TDetectLignes::CmMenu),
        OnCommandAndId(CM_RACCORDEMENT, &TDetectLignes::CmMenu),
        OnCommandAndId(CM_UNIFICATION, &TDetectLignes::CmMenu),
        OnCommandAndId(CM_RESTAURATION, &TDetectLignes::CmMenu),
        OnCommandAndId(CM_RECHERCHE_SYMBOLE_LIGNES, &TDetectLignes::CmMenu),
        OnCommandAndId(CM_RECHERCHE_RESTAURATION, &TDetectLignes::CmMenu),
        OnCommandAndId(CM_RECHERCHE_DE_LIGNES, &TDetectLignes::CmMenu),
        OnCommandAndId(CM_SAUVEGARDE_LIGNES, &TDetectLignes::CmMenu),
        OnCommandAndId(CM_CHARGE_LIGNES, &TDetectLignes::CmMenu),
        OnCommandAndId(CM_EXPORTE_QUAD, &TDetectLignes::CmMenu),
        OnCommandAndId(CM_LECTURE_SYMBOLE_LIGNES, &TDetectLignes::CmSuicideMenu),
        OnCommand(ID_V4, &TDetectLignes::ReleveOptions),
        OnCommand(ID_V8, &TDetectLignes::ReleveOptions),
        OnCommand(ID_BINAIRE, &TDetectLignes::ReleveOptions),
        OnCommand(ID_V4X4, &TDetectLignes::ReleveOptions),
        OnCommand(ID_PARTITION, &TDetectLignes::ReleveOptions),
        OnCommand(ID_SEUIL_ZC, &TDetectLignes::ReleveOptions),
        OnCommand(ID_ANGLE_PARALLELE, &TDetectLignes::ReleveOptions),
        OnCommand(ID_ANGLE_L, &TDetectLignes::ReleveOptions),
        OnCommand(CM_NOUVEAU_POINT, &TDetectLignes::NouveauPoint),
        OnCommandAndId(CM_TEXTURE_DENSITE, &TDetectLignes::CmTextureCall),
        OnCommandAndId(CM_TEXTURE_GRANULOSITE, &TDetectLignes::CmTextureCall),
        OnCommandAndId(CM_TEXTURE_DISCONTINUITE, &TDetectLignes::CmTextureCall),
        OnCommandAndId(CM_TEXTURE_CONTINUITE, &TDetectLignes::CmTextureCall),
        OnCommandAndId(CM_TEXTURE_COMPACITE, &TDetectLignes::CmTextureCall),
        OnCommandAndId(CM_TEXTURE_PROXIMITE, &TDetectLignes::CmTextureCall),
        OnCommandAndId(CM_TEXTURE_DETECTION, &TDetectLignes::CmTextureCall),
        OnCommandAndId(CM_TEXTURE_VRAISSEMBLANCE, &TDetectLignes::CmTextureCall),
        OnCommandAndId(CM_TEXTURE_PARAMETRES, &TDetectLignes::CmTextureCall),
        OnCommandAndId(CM_TEXTURE_OPTIONS, &TDetectLignes::CmTextureCall),
    };
    return table.Find(*this, info) || TAssociatif::Find(info);
}

void TDetectLignes::GenereMenuFlottant(TPopupMenu& menu)
{
    TAssociatif::GenereMenuFlottant(menu);
    // An entry without text becomes a separator. The ids must also stand in Find, or choosing the
    // entry would not reach CmMenu or CmSuicideMenu.
    const struct {
        UINT id;
        const char* texte;
    } items[] = {
        {CM_RECHERCHE_DE_LIGNES, "Rec&herche de lignes"},
        {CM_RACCORDEMENT, "Raccorde&ment"},
        {CM_UNIFICATION, "&Unification"},
        {CM_RESTAURATION, "Res&tauration"},
        {CM_RECHERCHE_RESTAURATION, "&Recherche et restau. lignes"},
        {CM_AFFICHAGE_LIGNES, "&Affichage des lignes"},
        {0, nullptr},
        {CM_CHARGE_LIGNES, "&Charge liste de lignes"},
        {CM_SAUVEGARDE_LIGNES, "Sau&vegarde liste de lignes"},
        {CM_RECHERCHE_SYMBOLE_LIGNES, "Recherche de &symbole"},
        {CM_CORRECTION_QUAD, "C&orrection de quadrilatère"},
        {CM_LECTURE_SYMBOLE_LIGNES, "&Lecture de symbole"},
        {CM_EXPORTE_QUAD, "Exporte &quadrilatère"},
    };
    for (const auto& item : items) {
        if (item.texte)
            menu.AppendMenu(MF_STRING, item.id, item.texte);
        else
            menu.AppendMenu(MF_SEPARATOR);
    }
    // The program's texture menu, a copy the floating menu owns.
    if (HMENU talpon =
            LoadMenu(GetModule() ? GetModule()->GetInstance() : platform::application_instance(), "TalponMenu"))
        menu.AppendMenu(MF_POPUP, menu_id(talpon), "Talpo&n");
}

// Reads the settings from the section named after the window's caption, so another caption would
// start again from the defaults given here. Values are brought into range before they are narrowed
// to the type of their field.
void TDetectLignes::ChargeOptions()
{
    TAssociatif::ChargeOptions();
    const char* section = GetCaption();
    const char* ini = szINIFileName;
    // The codes are 0 for none, 1 for the binary contour, 2 for 4×4 v-4, and 4 and 8 for the 3×3
    // operators. Any other value makes AfficheOptions report an error.
    cTypeLaplacien = static_cast<std::uint8_t>(GetPrivateInt(section, "laplacien", 4, ini));
    // Without the clamp, 300 would become 44 in the byte; with it, it becomes 255.
    uSeuilZC = static_cast<std::uint8_t>(std::clamp<int>(GetPrivateInt(section, "seuil ZC", 1, ini), 0, 255));
    // A negative number is raised to 0 first, since as an unsigned value it would become huge
    // before the rounding to a power of two.
    iPartition = static_cast<std::int16_t>(
        PlusProchePuissanceDe2(static_cast<unsigned>(std::max<int>(0, GetPrivateInt(section, "partitions", 8, ini)))));
    iCoinsSeuil = static_cast<std::int16_t>(std::abs(GetPrivateInt(section, "Seuil des coins", 128, ini)));
    uCoinsNoyau = static_cast<std::uint8_t>(GetPrivateInt(section, "Voisinage des coins (noyau)", 3, ini));
    // Kept within the three entries of the re-fit list, so that AfficheOptions can select it by
    // index.
    iTypeRecalage = static_cast<std::int16_t>(std::clamp<int>(GetPrivateInt(section, "Type recalage", 1, ini), 0, 2));
    fValidationTexel = GetPrivateFlag(section, "Validation texel", 1, ini);
    xSeuil_tanEcartAngulaireRaccordementParallele =
        TangenteAngle(GetPrivateFloat(section, "Seuil E.A. Raccordement //", 25.0f, ini));
    xSeuil_tanEcartangulaireUnification = xSeuil_tanEcartAngulaireRaccordementParallele;
    xSeuil_tanEcartAngulaireRaccordementOrthogonal =
        TangenteAngle(GetPrivateFloat(section, "Seuil E.A. Raccordement L", 65.0f, ini));
    if (fOptionSeuilRaccordement)
        uSeuilRaccordementCarre = static_cast<std::uint8_t>(GetPrivateInt(section, "Seuil raccordement", 1, ini));
    uLongueurMinBrancheSymbole =
        static_cast<std::uint16_t>(GetPrivateInt(section, "Seuil taille minimale symbole", 10, ini));
    // The default is 5/3: legs of 50 and 30 pixels are right at that ratio.
    xRapportMaxBranchesSymbole =
        GetPrivateFloat(section, "Seuil Rapport de longueurs maximal symbole", 1.6666666f, ini);
    uLongueurMinChaine = static_cast<std::uint16_t>(GetPrivateInt(section, "Longueur minimale de chaîne", 4, ini));
    // No image has been used yet; CmMenu fills in the name at the first command whose plane leads
    // to a file.
    szImageUtilisee[0] = '\0';
}

// Writes under the same section and keys that ChargeOptions reads; a key renamed in one and not in
// the other would lose the setting.
void TDetectLignes::SauvegardeOptions()
{
    TAssociatif::SauvegardeOptions();
    const char* section = GetCaption();
    const char* ini = szINIFileName;
    WritePrivateInt(section, "laplacien", cTypeLaplacien, ini);
    WritePrivateInt(section, "seuil ZC", uSeuilZC, ini);
    WritePrivateInt(section, "partitions", iPartition, ini);
    if (fOptionSeuilRaccordement)
        WritePrivateInt(section, "Seuil raccordement", uSeuilRaccordementCarre, ini);
    WritePrivateInt(section, "Seuil taille minimale symbole", static_cast<std::int16_t>(uLongueurMinBrancheSymbole),
                    ini);
    WritePrivateInt(section, "Longueur minimale de chaîne", static_cast<std::int16_t>(uLongueurMinChaine), ini);
    // Angles are stored in degrees, not as the tangents held in memory. The unification threshold
    // is not written, since loading copies it from this one.
    WritePrivateFloat(section, "Seuil E.A. Raccordement //", Degres(xSeuil_tanEcartAngulaireRaccordementParallele),
                      ini);
    WritePrivateFloat(section, "Seuil E.A. Raccordement L", Degres(xSeuil_tanEcartAngulaireRaccordementOrthogonal),
                      ini);
    WritePrivateFloat(section, "Seuil Rapport de longueurs maximal symbole", xRapportMaxBranchesSymbole, ini);
    WritePrivateFloat(section, "Seuil des coins", iCoinsSeuil, ini);
    WritePrivateFloat(section, "Voisinage des coins (noyau)", uCoinsNoyau, ini);
    WritePrivateFloat(section, "Type recalage", iTypeRecalage, ini);
    WritePrivateFlag(section, "Validation texel", fValidationTexel, ini);
}

// Takes the settings from the controls. The joining distance, the minimum leg and the ratio of the
// legs have no control here, so they keep their loaded values.
void TDetectLignes::ReleveOptions()
{
    TAssociatif::ReleveOptions();
    // Before the window exists there is nothing to read, and the fields keep what was loaded.
    if (!HWindow)
        return;
    // The first checked button in this order decides; when none is checked the code is 0.
    if (prbV4x4->GetCheck() == BF_CHECKED)
        cTypeLaplacien = 2;
    else if (prbV8->GetCheck() == BF_CHECKED)
        cTypeLaplacien = 8;
    else if (prbV4->GetCheck() == BF_CHECKED)
        cTypeLaplacien = 4;
    else
        cTypeLaplacien = prbBinaire->GetCheck() == BF_CHECKED ? 1 : 0;
    int valeur = 0;
    // A field that gives no value falls back to a fixed number: 256 partitions here, 0 for the ZC
    // threshold, 128 and 3 for the corners, 4 for the chain length. These need not equal the
    // defaults of the ini file, where partitions start at 8.
    iPartition = static_cast<std::int16_t>(pePartition->GetValue(&valeur) ? valeur : 256);
    unsigned char octet = 0;
    uSeuilZC = peSeuilZC->GetValue(&octet) ? octet : 0;
    float angle = 0;
    // Unlike the other fields, an angle that cannot be read leaves the previous threshold in
    // place.
    if (peAngleParallele->GetValue(&angle)) {
        xSeuil_tanEcartAngulaireRaccordementParallele = TangenteAngle(angle);
        xSeuil_tanEcartangulaireUnification = xSeuil_tanEcartAngulaireRaccordementParallele;
    }
    if (peAngleL->GetValue(&angle))
        xSeuil_tanEcartAngulaireRaccordementOrthogonal = TangenteAngle(angle);
    iCoinsSeuil = static_cast<std::int16_t>(peCoinsSeuil->GetValue(&valeur) ? std::abs(valeur) : 128);
    uCoinsNoyau = peCoinsNoyau->GetValue(&octet) ? octet : 3;
    std::uint16_t longueur = 0;
    uLongueurMinChaine = peLongueurMin->GetValue(&longueur) ? longueur : 4;
    const long recalage = pcmbRecalage->GetSelItem();
    // A negative index means that nothing is selected in the list, and the earlier choice stays.
    if (recalage >= 0)
        iTypeRecalage = static_cast<std::int16_t>(recalage);
    fValidationTexel = pchkTexel->GetCheck() == BF_CHECKED ? 1 : 0;
}

// Shows the settings, the image name and the texel counts of the last symbol search; the
// counterpart of ReleveOptions.
void TDetectLignes::AfficheOptions()
{
    if (!HWindow)
        return;
    // All buttons are cleared first, so that the previous operator does not stay checked and code
    // 0 shows none.
    for (TRadioButton* bouton : {prbBinaire, prbV4, prbV8, prbV4x4})
        bouton->SetCheck(BF_UNCHECKED);
    switch (cTypeLaplacien) {
    case 0: break;
    case 1: prbBinaire->SetCheck(BF_CHECKED); break;
    case 2: prbV4x4->SetCheck(BF_CHECKED); break;
    case 4: prbV4->SetCheck(BF_CHECKED); break;
    case 8: prbV8->SetCheck(BF_CHECKED); break;
    default: ErreurCode(0); break;
    }
    pchkTexel->SetCheck(fValidationTexel ? BF_CHECKED : BF_UNCHECKED);
    pePartition->SetValue(iPartition);
    peSeuilZC->SetValue(uSeuilZC);
    peAngleParallele->SetValue(Degres(xSeuil_tanEcartAngulaireRaccordementParallele));
    peAngleL->SetValue(Degres(xSeuil_tanEcartAngulaireRaccordementOrthogonal));
    peCoinsSeuil->SetValue(iCoinsSeuil);
    peCoinsNoyau->SetValue(uCoinsNoyau);
    peLongueurMin->SetValue(uLongueurMinChaine);
    pcmbRecalage->SetSelItem(static_cast<unsigned long>(iTypeRecalage));
    peImage->SetText(szImageUtilisee);
    char texte[40];
    std::snprintf(texte, sizeof texte, "Total : %d tx", wTexelsTotal);
    apsTexels[0]->SetText(texte);
    // Without a period the line for the symbol's texels is left blank.
    if (wPeriodeTexel)
        std::snprintf(texte, sizeof texte, "Symb.: %d tx", wTexelsSymbole);
    else
        texte[0] = '\0';
    apsTexels[1]->SetText(texte);
    std::snprintf(texte, sizeof texte, "Période: %d px", wPeriodeTexel);
    apsTexels[2]->SetText(texte);
    // The test also prevents a division by zero. With 30 texels of the symbol out of 120 the line
    // reads "Symb.: 25%".
    if (wTexelsTotal)
        std::snprintf(texte, sizeof texte, "Symb.: %.3g%c", 100.0 * wTexelsSymbole / wTexelsTotal, '%');
    else
        texte[0] = '\0';
    apsTexels[3]->SetText(texte);
}

// Changes only what is visible; the setting fValidationTexel itself follows at the next
// ReleveOptions.
void TDetectLignes::CmTexel()
{
    const int montre = pchkTexel->GetCheck() == BF_CHECKED ? SW_SHOW : SW_HIDE;
    for (TStatic* statique : apsTexels)
        statique->Show(montre);
}

void TDetectLignes::CmPlanContours()
{
    // One choice per line, each starting with its bit number, from bit 7 down to bit 0: the upper
    // four bits are labelled as predecessor, the lower four as successor.
    OuvrePlanBits("Plan des contours", "&7. Préd.\n&6. Préd.#2\n&5. Préd.#1\n&4. Préd.#0\n&3. Succ.\n&2. Succ.#2\n&1. "
                                       "Succ.#1\n&0. Succ.#0 (Explo)");
}

void TDetectLignes::CmPlanTextures()
{
    // Only bits 4 to 7 are offered here. The space after \x80 matters: a hexadecimal escape would
    // swallow any hexadecimal digit that followed directly.
    OuvrePlanBits("Plan des textures",
                  "&4. \x80 symbole\n&5. \x80 inclus polygône\n&6. \x80 contact polygône\n&7. · polygône");
}

void TDetectLignes::OuvrePlanBits(const char* titre, const char* choix)
{
    // The dialogue is not modal: the method returns while it is still open, with this window as
    // its parent.
    auto* dialogue = new TConvplanbit(this, titre, choix);
    dialogue->Create();
    dialogue->Show(SW_SHOWNORMAL);
    // The fonts need the handles made by Create, and AjusteBoutons comes last, when the buttons
    // already have their font.
    for (TWindow* bouton : dialogue->Children())
        DonnePoliceFenetre(bouton->HWindow);
    dialogue->AjusteBoutons();
}

// Answers a click in the image: looks for the line at (posx, posy) and keeps it in Ligne for
// Paint.
void TDetectLignes::NouveauPoint()
{
    // 0xFFFF stands for "no number". It becomes -1 in iNoLigneEnCours, and Paint then leaves out
    // the line's number.
    std::uint16_t numero = 0xFFFF;
    fEtat = static_cast<std::int16_t>(DesigneLigne(TCoordonnee(posx, posy), &Ligne, &numero));
    iNoLigneEnCours = numero == 0xFFFF ? -1 : static_cast<std::int16_t>(numero);
    Invalidate();
}

// Reports an error under this module's name and returns the result of the message, so that a
// caller can write r = Echec(...) and let it decide whether CmMenu moves to the next plane.
int TDetectLignes::Echec(const char* text, int reference)
{
    return ModuleStringMerge(MODULE, text, static_cast<std::uint16_t>(reference), Erreur);
}

// Gathers the settings for SearchSymbol and CorrectQuadrilateral, which take angles in degrees;
// the tangents are converted back here.
LineFinderSettings TDetectLignes::Reglages() const
{
    LineFinderSettings s;
    s.laplacian = cTypeLaplacien;
    s.zc_threshold = uSeuilZC;
    s.partitions = iPartition;
    s.corner_threshold = iCoinsSeuil;
    s.corner_kernel = uCoinsNoyau;
    s.refit = iTypeRecalage;
    s.texture_validation = fValidationTexel != 0;
    s.parallel_join_degrees = Degres(xSeuil_tanEcartAngulaireRaccordementParallele);
    s.l_join_degrees = Degres(xSeuil_tanEcartAngulaireRaccordementOrthogonal);
    s.join_distance = uSeuilRaccordementCarre;
    s.min_leg = uLongueurMinBrancheSymbole;
    s.max_leg_ratio = xRapportMaxBranchesSymbole;
    s.min_chain = uLongueurMinChaine;
    return s;
}

// Works on qSymbole in place: the quadrilateral of the last search is the starting point and
// receives the result.
int TDetectLignes::CorrigeQuadrilatere(unsigned char* plane)
{
    return CorrectQuadrilateral(&qSymbole, plane, Reglages());
}

// Runs one command of the floating menu. r says whether there is a new plane to show: it starts at
// 1, the cases may change it, and only a non-zero value moves on and displays at the end.
void TDetectLignes::CmMenu(UINT id)
{
    std::string trouve;
    // Noted only when the plane's name leads to a file. A result plane named "12 lignes", for
    // which none is found, leaves the name of the original image in place.
    if (ChercheFichier(TableFich[plan], trouve))
        strNcpy(szImageUtilisee, trouve.c_str(), sizeof szImageUtilisee);
    int r = 1;
    ReleveOptions();
    switch (id) {
    case CM_RECHERCHE_DE_LIGNES: RechercheContours(false, r); break;
    case CM_RECHERCHE_RESTAURATION: RechercheContours(true, r); break;
    case CM_RACCORDEMENT: RestaureLignes(296, 0, "%d lignes restaurées", 295, r); break;
    case CM_UNIFICATION: RestaureLignes(0, 311, "%d lignes unifiées", 314, r); break;
    case CM_RESTAURATION: RestaureLignes(331, 334, "%d lignes restaurées et unifiées", 337, r); break;
    case CM_AFFICHAGE_LIGNES: MontreLignes("%d lignes", 340, r); break;
    case CM_RECHERCHE_SYMBOLE_LIGNES: RechercheSymbole(r); break;
    case CM_CORRECTION_QUAD:
        // No new plane by default: r becomes 1 again only when the corrected quadrilateral has
        // been drawn into destin.
        fEtat = static_cast<std::int16_t>(CorrigeQuadrilatere(source));
        r = 0;
        if (fEtat && fTracage && qSymbole.Existe()) {
            Copie_plan(source, destin);
            DessineQuadrilatere(source, qSymbole, destin, nullptr);
            char texte[80];
            std::snprintf(texte, sizeof texte, "Quadrilatère parmis %d lignes", wNbl);
            Nomme(plan + 1, texte);
            r = 1;
        }
        break;
    // Saving writes to destin and loading reads from source; both leave r at 1.
    case CM_SAUVEGARDE_LIGNES: SauvegardeTableLignes(algnTableLignes, destin); break;
    case CM_CHARGE_LIGNES: ChargeTableLignes(source, algnTableLignes); break;
    case CM_EXPORTE_QUAD: {
        // The corners go to the ini file even when tracing is off; tracing only decides whether
        // they are also drawn.
        SaveDatasToLectureSymbole();
        Copie_plan(source, destin);
        const std::uint8_t destination = static_cast<std::uint8_t>((plan + 1) % nbplan);
        // The copy has just overwritten destin. If that plane held the amplitude, direction or
        // chains of the last search, its number becomes 255 so that Paint no longer points to it.
        // With plan at 2, a recorded number 3 is erased.
        for (std::uint8_t* numero : {&uNoPlanAmpl, &uNoPlanDirExp, &uNoPlanChain})
            if (*numero == destination)
                *numero = 255;
        r = fTracage ? DessineQuadrilatere(source, qSymbole, destin, nullptr) : 0;
        break;
    }
    default: r = Echec("MErreur Code", 735); break;
    }
    // Paint names the operator from this copy, so clicking another radio button does not change
    // the status text until the next command.
    cTypeLaplacienCalcule = cTypeLaplacien;
    AfficheOptions();
    Invalidate();
    if (r) {
        Calsuiv();
        if (Fenetre)
            Fenetre->Visim(this, 0, source);
    }
}

// Commands 836 (contours and lines) and 835 (the same, then joining and unification).
void TDetectLignes::RechercheContours(bool restauration, int& r)
{
    // The search fills the three planes after the image: amplitude, direction, then chains. When
    // the lines are to be traced, their drawing overwrites the first of these, so it is recorded
    // as 255 from the start.
    uNoPlanImage = static_cast<std::uint8_t>(plan);
    uNoPlanAmpl = static_cast<std::uint8_t>(restauration && fTracage ? 255 : (plan + 1) % nbplan);
    uNoPlanDirExp = static_cast<std::uint8_t>((plan + 2) % nbplan);
    uNoPlanChain = static_cast<std::uint8_t>((plan + 3) % nbplan);
    char texte[80];
    int contours =
        ContoursEtChaineurContoursIteratif(cTypeLaplacien, source, PlanSuiv(source, 1), PlanSuiv(source, 2),
                                           PlanSuiv(source, 3), iPartition, uSeuilZC, cTypeLaplacien == 1 ? 1 : 2);
    if (!restauration) {
        std::snprintf(texte, sizeof texte, "Amplitude ZC Laplacien %d (seuil ZC : %d)", cTypeLaplacien, uSeuilZC);
        Nomme(plan + 1, texte);
    }
    std::snprintf(texte, sizeof texte, "Direction gradient (%d partitions)", iPartition);
    Nomme(plan + 2, texte);
    Nomme(plan + 3, "Chaînage des contours");
    // In the full sequence a failed contour search is reported, yet composition and joining are
    // still tried. In the simple search the else branch below reports the failure instead.
    if (!contours && restauration)
        Echec("Echec à la recherche de contours.", 598);
    if (contours || restauration) {
        try {
            if (!CompositionDeLignesZEBRI(PlanSuiv(source, 3)))
                contours = Echec("Echec à la composition de lignes.", 598);
        } catch (int condition) {
            // A full line table is reported and the command goes on; any other condition is passed
            // on to the caller.
            if (condition != kExceptionTableLignesPleine)
                throw;
            Echec("Dépassement de la capacité en nombre de lignes", restauration ? 704 : 773);
        }
    } else {
        Echec("Echec à la composition de lignes.", 598);
    }
    // The plain search draws no lines, so r = 0 keeps the image as the current plane.
    if (!restauration) {
        r = 0;
        return;
    }
    // A failed joining skips unification but still leads to the display, whereas a failed
    // unification ends the command without drawing.
    if (!RestaurationJointiveLignesZEBRI()) {
        Echec("Echec à la restauration de lignes.", 331);
    } else if (!AppelRestaurationUnificatriceLignesZEBRI()) {
        r = Echec("Echec à l'unification de lignes.", 334);
        return;
    }
    std::snprintf(texte, sizeof texte, "%d lignes", wNbl);
    Nomme(plan + 1, texte);
    // Without tracing destin holds no drawing, and the display stays on the current plane.
    r = fTracage;
    if (fTracage && !AffichageDeLignesZEBRI(4, source, destin, algnTableLignes, wNbl))
        r = Echec("Echec à l'affichage des lignes", 337);
}

// A zero skips its step, and a non-zero number is also the reference of its error message: (296,
// 0) only joins, (0, 311) only unifies, (331, 334) does both in that order. The lines are drawn
// only if no step fails.
void TDetectLignes::RestaureLignes(int jointure, int unification, const char* format, int reference, int& r)
{
    if (jointure && !RestaurationJointiveLignesZEBRI())
        r = Echec("Echec à la restauration de lignes.", jointure);
    else if (unification && !AppelRestaurationUnificatriceLignesZEBRI())
        r = Echec("Echec à l'unification de lignes.", unification);
    else
        MontreLignes(format, reference, r);
}

// Draws the table over source into destin. On success r is left as it was, so the 1 from CmMenu
// brings the drawing up. The format must hold exactly one %d, for the number of lines.
void TDetectLignes::MontreLignes(const char* format, int reference, int& r)
{
    if (!AffichageDeLignesZEBRI(4, source, destin, algnTableLignes, wNbl)) {
        r = Echec("Echec à l'affichage des lignes", reference);
        return;
    }
    char texte[80];
    std::snprintf(texte, sizeof texte, format, wNbl);
    Nomme(plan + 1, texte);
}

// Command 834: the search for the L, each candidate re-fitted and checked by its texture.
void TDetectLignes::RechercheSymbole(int& r)
{
    LocateReadResult resultat;
    // The texel figures are kept in fields because AfficheOptions, called by CmMenu afterwards,
    // shows them.
    fEtat = static_cast<std::int16_t>(SearchSymbol(source, Reglages(), &resultat));
    wTexelsTotal = resultat.texels_total;
    wTexelsSymbole = resultat.texels_symbol;
    wPeriodeTexel = resultat.texel_period;
    // A candidate whose re-fit failed was never accepted: it is not handed over as found.
    qSymbole = fEtat ? resultat.corners : QuadrilatereErreur;
    // Tests the candidate, not the accepted corners: a candidate that was found but then refused
    // gives no message.
    if (!resultat.found.Existe())
        Echec("Echec à l'analyse de lignes.", 410);
    // Only a drawn quadrilateral sets r to 1 again; otherwise the image stays on display.
    r = 0;
    if (fTracage && fEtat && qSymbole.Existe()) {
        Copie_plan(source, destin);
        DessineQuadrilatere(source, qSymbole, destin, nullptr);
        char texte[80];
        std::snprintf(texte, sizeof texte, "Quadrilatère parmis %d lignes", wNbl);
        Nomme(plan + 1, texte);
        r = 1;
    }
}

// Writes the corners and, when the image can still be found, its full name. If it is not found,
// the name already in the section stays.
void TDetectLignes::RemetQuadrilatere(const char* section)
{
    WritePrivateQuad(section, "ABCD", qSymbole, szINIFileName);
    std::string trouve;
    if (ChercheFichier(szImageUtilisee, trouve))
        WritePrivateString(section, "image utilisée", trouve.c_str(), szINIFileName);
}

// Leaves the corners, the image name and a summary of the settings in the section of the symbol
// reader.
void TDetectLignes::SaveDatasToLectureSymbole()
{
    RemetQuadrilatere(SECTION_LECTURE);
    // 1 gives R, 2 gives P, and no re-fit gives a space, so the summary has one character there in
    // each case.
    const char recalage = iTypeRecalage == 1 ? 'R' : iTypeRecalage == 2 ? 'P' : ' ';
    char etat[256];
    // With 8 partitions and the other defaults of ChargeOptions this gives
    // "Lgn:part=8,ZC=1,Lapl=4,//=25,L=65,Coins=128,Chaîn=4,noyau=3,recal=R,Tex=Y".
    std::snprintf(etat, sizeof etat,
                  "Lgn:part=%1d,ZC=%1d,Lapl=%1d,//=%2.0f,L=%2.0f,Coins=%2d,Chaîn=%1d,noyau=%1d,recal=%c,Tex=%c",
                  iPartition, uSeuilZC, cTypeLaplacien, Degres(xSeuil_tanEcartAngulaireRaccordementParallele),
                  Degres(xSeuil_tanEcartAngulaireRaccordementOrthogonal), iCoinsSeuil, uLongueurMinChaine, uCoinsNoyau,
                  recalage, fValidationTexel ? 'Y' : 'N');
    WritePrivateString(SECTION_LECTURE, "present state", etat, szINIFileName);
}

// Hands the quadrilateral over to the symbol reading window and brings that window to the front.
void TDetectLignes::CmSuicideMenu(UINT id)
{
    if (id != CM_LECTURE_SYMBOLE_LIGNES) {
        ErreurCode(0);
        return;
    }
    fEtat = 1;
    // Must precede the messages below, so that the data is in the ini file when the reader is told
    // to load it.
    SaveDatasToLectureSymbole();
    // A reader that is already open is told to load the data; otherwise the main window gets the
    // command for the reader.
    if (pLectureSymbole)
        pLectureSymbole->SendMessage(WM_COMMAND, CM_CHARGE_PICKUP);
    else if (Fenetre)
        Fenetre->SendMessage(WM_COMMAND, CM_LECTEUR_SYMBOLE);
    // Tested again, since the command just sent may have created the reader.
    if (pLectureSymbole) {
        pLectureSymbole->BringWindowToTop();
        pLectureSymbole->SetFocus();
    }
}

void TDetectLignes::CmTextureCall(UINT id)
{
    // These two commands only open a dialogue. The others compute from source into destin, with
    // the plane after it as a third one, and then show destin.
    if (id == CM_TEXTURE_PARAMETRES || id == CM_TEXTURE_OPTIONS) {
        OuvreDialogueTexture(this, id);
        return;
    }
    TTexture::CmTextureSurPlans(pTx, static_cast<std::uint16_t>(id), source, destin, PlanSuiv(destin, 1));
    if (Fenetre)
        Fenetre->Visim(this, 1, destin);
}

// Reads a table from a plane: two bytes for the count, then the records as they lie in memory. A
// change to the layout of LIGNE_AB would make saved tables unreadable.
int TDetectLignes::ChargeTableLignes(unsigned char* plane, LIGNE_AB* table)
{
    if (!Numeroplan(plane) || !table)
        return 0;
    // The low byte comes first: 0x2C then 0x01 gives 300 lines.
    const std::uint16_t nombre = static_cast<std::uint16_t>(plane[0] | plane[1] << 8);
    // A plane holds up to 10922 lines; the table no more than its capacity.
    if (nombre > NLA)
        return Echec("Dépassement de la capacité en nombre de lignes", 773);
    std::memcpy(table, plane + 2, sizeof(LIGNE_AB) * nombre);
    // Set only after the copy; a table that is too long is refused before anything changes, and
    // the old lines and their count remain.
    wNbl = nombre;
    return 1;
}

// The counterpart of ChargeTableLignes, with the same layout. The count comes from wNbl and not
// from a parameter, so the table given must hold at least that many lines.
int TDetectLignes::SauvegardeTableLignes(const LIGNE_AB* table, unsigned char* plane)
{
    if (!Numeroplan(plane) || !table)
        return 0;
    plane[0] = static_cast<unsigned char>(wNbl & 0xFF);
    plane[1] = static_cast<unsigned char>(wNbl >> 8);
    std::memcpy(plane + 2, table, sizeof(LIGNE_AB) * wNbl);
    return 1;
}

bool TDetectLignes::CanClose()
{
    if (!TAssociatif::CanClose())
        return false;
    // Only once the base class agrees to close. The table passes through destin, whose content is
    // lost, into the file that the constructor reads next time.
    SauvegardeTableLignes(algnTableLignes, destin);
    WMN("Lignes.img", destin);
    return true;
}

// Draws the status text in its frame, then, outside it, the labels of the two contour fields and
// the corners of the symbol. Labels beside fields take their position from the controls.
void TDetectLignes::Paint(TDC& dc, bool erase, TRect& rect)
{
    TAssociatif::Paint(dc, erase, rect);
    // With a hollow brush the rectangle draws only its border and does not cover what lies inside.
    dc.SelectStockBrush(NULL_BRUSH);
    dc.Rectangle(rTexte);
    dc.SetBkMode(TRANSPARENT);
    // The status text in the window font, as the texels and the buttons: the system font is wider than the one
    // the layout was made for. A longer line (an image's long name) stops at the frame.
    const int sauve = dc.SaveDC();
    // Clipping and font last until RestoreDC; without that call the labels and corners drawn
    // afterwards outside the frame would be cut away.
    IntersectClipRect(dc, rTexte.left + 1, rTexte.top + 1, rTexte.right - 1, rTexte.bottom - 1);
    if (hPoliceFenetre)
        SelectObject(dc, hPoliceFenetre);
    const int h = uHauteurLigne, dle = (uHauteurEdit - uHauteurLigne) / 2;
    const int x = rTexte.left + 4;
    int y = rTexte.top + 2;
    // The extra 8 bytes leave room for "image " in front of the longest name.
    char texte[sizeof szImageUtilisee + 8];
    auto ligne = [&](const char* t) {
        dc.TextOut(x, y, t);
        y += h;
    };
    switch (cTypeLaplacienCalcule) {
    case 4: ligne("Laplacien 3×3 v-4."); break;
    case 8: ligne("Laplacien 3×3 v-8."); break;
    case 1: ligne("Contours morphologiques"); break;
    case 2: ligne("Laplacien 4×4 v-4."); break;
    default: ligne("Laplacien indéterminé."); break;
    }
    std::snprintf(texte, sizeof texte, "%d lignes.", wNbl);
    ligne(texte);
    ligne("Seuils écarts angulaires (°):");
    // GetWindowRect gives screen coordinates, so the corner is converted before drawing. The text
    // then resumes below the second angle field.
    const TRect parallele = peAngleParallele->GetWindowRect();
    TPoint p(parallele.left, parallele.top);
    ScreenToClient(p);
    dc.TextOut(x, p.y + dle, "racc. // :");
    dc.TextOut(x, p.y + uHauteurEdit + dle, "racc. L :");
    y = p.y + 2 * uHauteurEdit;
    ligne("Plans :");
    // The first entry of the list below points into this buffer, so texte must not be reused
    // before the loop ends; the loop writes into redige instead.
    std::snprintf(texte, sizeof texte, "image %s", szImageUtilisee);
    const std::pair<const char*, std::uint8_t> plans[] = {
        {texte, uNoPlanImage},
        {"amplitude (moniteur) ;", uNoPlanAmpl},
        {"direction/exploration ;", uNoPlanDirExp},
        {"chaînage.", uNoPlanChain},
    };
    for (const auto& [nom, numero] : plans) {
        char redige[160];
        RedigeNoPlansTDetecteLignes(nom, numero, redige, sizeof redige);
        ligne(redige);
    }
    if (fEtat) {
        // Equal end points mean that no line was found at the point clicked.
        if (Ligne.A == Ligne.B) {
            std::snprintf(texte, sizeof texte, "Pas de ligne en (%d,%d).", posx, posy);
            ligne(texte);
        } else {
            std::snprintf(texte, sizeof texte, "Recherche en (%d,%d).", posx, posy);
            ligne(texte);
            if (iNoLigneEnCours >= 0) {
                std::snprintf(texte, sizeof texte, "Ligne n°%d", iNoLigneEnCours);
                ligne(texte);
            }
            // atan2 also copes with vertical lines, where a quotient would divide by zero. From A
            // (0,0) to B (10,10) the angle is 45 degrees.
            const double angle = std::atan2(Ligne.B.y - Ligne.A.y, Ligne.B.x - Ligne.A.x) / kDegre;
            // The second column starts halfway across the frame less its margins: 100 pixels from
            // x for a width of 208.
            const int colonne = x + (rTexte.Width() - 8) / 2;
            const std::pair<std::string, std::string> lignes[] = {
                {"A.x : " + std::to_string(Ligne.A.x), "A.y : " + std::to_string(Ligne.A.y)},
                {"B.x : " + std::to_string(Ligne.B.x), "B.y : " + std::to_string(Ligne.B.y)},
            };
            for (const auto& [gauche, droite] : lignes) {
                dc.TextOut(x, y, gauche.c_str());
                dc.TextOut(colonne, y, droite.c_str());
                y += h;
            }
            std::snprintf(texte, sizeof texte, "Longueur : %d px.", Ligne.Longueur());
            dc.TextOut(x, y, texte);
            std::snprintf(texte, sizeof texte, "Orientation : %.4g°", angle);
            dc.TextOut(colonne, y, texte);
        }
    }
    dc.RestoreDC(sauve);
    // Goes back by the 12 characters that the constructor left free before the two fields.
    TPoint champ(pePartition->GetWindowRect().left, pePartition->GetWindowRect().top);
    ScreenToClient(champ);
    dc.TextOut(champ.x - 12 * uLargeurCar, champ.y + dle, "Partition :");
    dc.TextOut(champ.x - 12 * uLargeurCar, champ.y + uHauteurEdit + dle, "Seuil ZC :");
    AfficheValQuad(qSymbole, TPoint(rCoins.left, rCoins.top), dc);
    // The frame is drawn again last, hollow as before, so that the text inside remains.
    dc.SelectStockBrush(NULL_BRUSH);
    dc.Rectangle(rTexte);
}
