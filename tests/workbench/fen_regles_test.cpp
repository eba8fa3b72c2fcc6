/*
 * Checks the rules that the main window uses to build its texts and choose what to do from a name,
 * mostly by calling plain functions with literal values. The view titles also depend on the number
 * of planes allocated and on the colour flag, both global, so that test sets them itself.
 */
#include "workbench/fen_regles.h"

#include <gtest/gtest.h>

#include "imaging/planes.h"

namespace {

TEST(FenRegles, FreeMemoryTextGroupsThousands)
{
    // Millions come first without padding, then two groups of three digits filled with zeros: 1000
    // gives 0, 001 and 000, and four billion lets the first group grow to 4000.
    EXPECT_EQ(TexteMemoire(3145728), "Mem :3 145 728");
    EXPECT_EQ(TexteMemoire(1000), "Mem :0 001 000");
    EXPECT_EQ(TexteMemoire(4000000000ul), "Mem :4000 000 000");
}

TEST(FenRegles, ExtensionsChooseTheLoaderIgnoringCase)
{
    // A dot in a folder name does not count: "dir.img/noext" has no extension and gets no loader.
    const struct {
        const char* name;
        TypeFichier type;
    } cases[] = {
        {"a.img", TypeFichier::Img},           {"dir.x/B.RVB", TypeFichier::Rvb}, {"s.seq", TypeFichier::Seq},
        {"s.Snb", TypeFichier::Snb},           {"p.bmp", TypeFichier::Bmp},       {"p.txt", TypeFichier::Aucun},
        {"dir.img/noext", TypeFichier::Aucun}, {"", TypeFichier::Aucun},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TypeCharge(c.name), c.type) << c.name;
}

TEST(FenRegles, ModesCarryTheirFiltersAndTexts)
{
    EXPECT_STREQ(MODE_SEQUENCE.filtre, "Seq.binaires(*.SEQ)|*.SEQ|Sequences NB(*.SNB)|*.SNB");
    EXPECT_STREQ(MODE_COULEUR.texte, "Mode Couleur");
    EXPECT_EQ(MODE_COULEUR.modcoul, 1);
    EXPECT_EQ(MODE_SEQUENCE.modseq, 1);
    EXPECT_EQ(MODE_NB.commande, 282);
}

TEST(FenRegles, ViewTitlesNamePlanes)
{
    // The plane names are pointers set by Iniimage, so the test allocates four planes, then eight,
    // to see image7 become a plane of its own.
    ASSERT_EQ(Iniimage(4), 0);
    modcoul = 0;
    EXPECT_EQ(NumeroVue(image2), 2);
    EXPECT_EQ(NumeroVue(image6), 2);  // with four planes the upper names alias the lower ones
    EXPECT_EQ(TitreVue(0, 2), "IMAGE 2");
    modcoul = 1;
    EXPECT_EQ(TitreVue(0, 2), "IMAGE COULEUR");
    EXPECT_EQ(TitreVue(1, 2), "IMAGE 2");
    modcoul = 0;
    ASSERT_EQ(Iniimage(8), 0);
    EXPECT_EQ(NumeroVue(image7), 7);
    EXPECT_EQ(TitreValeur("TYPE DE CONNEXITE (", 1), "TYPE DE CONNEXITE (1)");
}

}  // namespace
