/*
 * Exercises the three colour strips and the Hough strip on small synthetic images whose results
 * can be computed by hand. Throughout, image2 holds red, image3 green and image1 blue, while
 * image0 receives the segmentation result. The colour strips need colour mode, command 283, before
 * their own commands 422, 432 and 442 open them; their restore and segmentation buttons also
 * depend on planes saved earlier. The Hough test instead works in the starting mode, from the
 * source plane to the destination and back.
 */
#include "workbench/convseg.h"
#include "workbench/couleur.h"
#include "workbench/hough_dialogue.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "imaging/planes.h"
#include "programme.h"
#include "source/edit_controls.h"
#include "workbench/choix.h"
#include "workbench/vue.h"

namespace {

// Fixture for eight planes; it leaves the mode as it starts, so a test that needs colour sends
// command 283 itself or calls deux_taches.
class Couleur : public Programme {
protected:
    void SetUp() override { start(8); }
    void choix(TWindow* strip, int button)
    {
        strip->SendMessage(WM_COMMAND, ID_PREMIER_CHOIX + button);
        screen.run_until_idle();
    }
    // Colour mode with a dark image holding two blobs of 40 x 40: a red one at (20, 20) and a
    // green one at (150, 150), each component with a little camera noise.
    void deux_taches()
    {
        command(283);
        std::memset(image1, 0, 65536);
        std::memset(image2, 0, 65536);
        std::memset(image3, 0, 65536);
        unsigned graine = 12345;
        // Noise from -2 to 2 with a fixed seed. The generator state is captured by reference, so
        // successive calls advance it and the three components get different noise.
        auto bruit = [&graine] {
            graine = graine * 1103515245u + 12345u;
            return static_cast<int>((graine >> 16) % 5) - 2;
        };
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
                // Offsets of the same point in the two blobs, row times 256 plus column: a is in
                // the red one, b in the green one. The base values lie between 40 and 200, so
                // noise of 2 cannot wrap a byte.
                const int a = (20 + y) * 256 + 20 + x, b = (150 + y) * 256 + 150 + x;
                image2[a] = static_cast<unsigned char>(200 + bruit());
                image3[a] = static_cast<unsigned char>(50 + bruit());
                image1[a] = static_cast<unsigned char>(50 + bruit());
                image2[b] = static_cast<unsigned char>(40 + bruit());
                image3[b] = static_cast<unsigned char>(180 + bruit());
                image1[b] = static_cast<unsigned char>(80 + bruit());
            }
        Fenetre->Visim(Fenetre, 0, source);
        screen.run_until_idle();
    }
    // Snapshot by value of a plane of 65536 bytes, for comparison after an operation has written
    // over the original.
    std::vector<unsigned char> copie(const unsigned char* p) const { return {p, p + 65536}; }
};

TEST_F(Couleur, ColourItemsOpenOnlyInColourMode)
{
    for (UINT id : {422u, 432u, 442u}) {
        EXPECT_TRUE(greyed(id)) << id;
        // The command is sent although its item is greyed: the strip must refuse by itself, since
        // the null pointers below are checked after this.
        command(id);
    }
    EXPECT_EQ(TConvcolorPtr, nullptr);
    EXPECT_EQ(TConvsegPtr, nullptr);
    EXPECT_EQ(TConvsegreduiPtr, nullptr);
    command(283);
    for (UINT id : {422u, 432u, 442u}) {
        EXPECT_FALSE(greyed(id)) << id;
        command(id);
    }
    ASSERT_NE(TConvcolorPtr, nullptr);
    EXPECT_STREQ(TConvcolorPtr->GetCaption(), "TRANSFORMATIONS COLORIMETRIQUES");
    ASSERT_NE(TConvsegPtr, nullptr);
    EXPECT_STREQ(TConvsegPtr->GetCaption(), "SEGMENTATION COULEUR RVB : sélection bloc sur image couleur");
    EXPECT_EQ(TConvsegPtr->GetWindowRect(), TRect(0, 351, 640, 458));
    ASSERT_NE(TConvsegreduiPtr, nullptr);
    EXPECT_STREQ(TConvsegreduiPtr->GetCaption(), "SEGMENTATION REDUITE : choix classe : click hiscou seuillé");
}

TEST_F(Couleur, NothingIsRestoredBeforeASave)
{
    deux_taches();
    command(422);
    const auto rouge = copie(image2);
    choix(TConvcolorPtr, 1);
    EXPECT_EQ(last_box(), AUCUNE_SAUVEGARDE);
    EXPECT_EQ(copie(image2), rouge);
    command(442);
    screen.answer_next_box(IDOK);
    choix(TConvsegreduiPtr, 2);
    // One box from each strip: the refusal in the first and the one in the second. Both leave the
    // red plane as it was.
    EXPECT_EQ(screen.boxes().size(), 2u);
    EXPECT_EQ(last_box(), AUCUNE_SAUVEGARDE);
    EXPECT_EQ(copie(image2), rouge);
}

TEST_F(Couleur, SavedPlanesComeBack)
{
    deux_taches();
    command(422);
    const auto rouge = copie(image2), bleu = copie(image1);
    choix(TConvcolorPtr, 0);
    // Overwriting with 9 makes the test meaningful: the planes can match their snapshots again
    // only if the second button copies the saved data back.
    std::memset(image2, 9, 65536);
    std::memset(image1, 9, 65536);
    choix(TConvcolorPtr, 1);
    EXPECT_EQ(copie(image2), rouge);
    EXPECT_EQ(copie(image1), bleu);
}

TEST_F(Couleur, ReducedCoordinatesFromATypedMinimumSum)
{
    deux_taches();
    command(422);
    const auto rouge = copie(image2);
    // The typed 100 is a valid sum, so it is the cancelling alone that keeps the planes unchanged.
    screen.type("100");
    cancel_next_dialog();  // nothing runs
    choix(TConvcolorPtr, 2);
    EXPECT_EQ(copie(image2), rouge);
    answer_input("abc");  // no number: nothing runs
    choix(TConvcolorPtr, 2);
    EXPECT_EQ(copie(image2), rouge);
    // A pixel with a sum of 200, above the typed minimum of 100, and components that divide
    // exactly: green gives 50 x 256 / 200 = 64.
    image2[0] = 100;
    image3[0] = 50;
    image1[0] = 50;
    answer_input("100");
    choix(TConvcolorPtr, 2);
    EXPECT_EQ(image2[0], 128);  // 100 x 256 / 200
    EXPECT_EQ(image3[0], 64);
    EXPECT_EQ(image2[128 * 256], 0);  // black: below the minimum sum
}

TEST_F(Couleur, ABlockSetsTheBoundsAndSegmentsPlaneZero)
{
    command(283);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            // Red equals the column and green the row, so the bounds read from a dragged rectangle
            // are simply its edges.
            image2[y * 256 + x] = static_cast<unsigned char>(x);  // red grows to the right
            image3[y * 256 + x] = static_cast<unsigned char>(y);  // green grows downwards
            image1[y * 256 + x] = 60;
        }
    Fenetre->Visim(Fenetre, 0, source);
    command(432);
    TConvseg* s = TConvsegPtr;
    type_into(s->pChamps[0], "0");  // a first result, so the destination view stands before the drag
    drag(*TAffimPtr[0], {10, 100}, {40, 120});
    EXPECT_EQ(s->rmin, 10);
    EXPECT_EQ(s->rmax, 40);
    EXPECT_EQ(s->vmin, 100);
    EXPECT_EQ(s->vmax, 120);
    EXPECT_EQ(s->pChamps[1]->Text(), "40");
    // Column 25 and row 110 lie inside both ranges and become white. Column 41 is one past the red
    // maximum and row 99 one before the green minimum, so both stay black.
    EXPECT_EQ(image0[110 * 256 + 25], 255);
    EXPECT_EQ(image0[110 * 256 + 41], 0);
    EXPECT_EQ(image0[99 * 256 + 25], 0);
    EXPECT_EQ(ptr[1], image0);
    type_into(s->pChamps[0], "300");
    // The typed value is limited to 255, and the field is rewritten so that it shows the bound
    // really in use.
    EXPECT_EQ(s->rmin, 255);
    EXPECT_EQ(s->pChamps[0]->Text(), "255");
}

TEST_F(Couleur, ReducedSegmentationKeepsTheClickedBlob)
{
    deux_taches();
    command(442);
    TConvsegredui* d = TConvsegreduiPtr;
    // The order of the buttons matters: the planes are saved first, because button 2 refuses to
    // run without a save, and the threshold of button 3 works on the result of button 2.
    choix(d, 0);
    choix(d, 2);
    ASSERT_EQ(ptr[1], image0);
    choix(d, 3);
    ASSERT_NE(TSeuilCPtr, nullptr);
    EXPECT_STREQ(TSeuilCPtr->GetCaption(), "SEUILLAGE HISTOGRAMME COULEUR");
    EXPECT_EQ(TSeuilCPtr->iSeuil, 5);
    // While the colour histogram is thresholded the program is in grey mode with image1 as source;
    // button 4 brings colour mode back.
    EXPECT_EQ(source, image1);
    EXPECT_EQ(modcoul, 0);
    // Replaces the starting threshold of 5 before the class is clicked, so that the click selects
    // among the cells kept at 3.
    type_into(TSeuilCPtr->pEdition, "3");
    // The red blob's cell: red 200 x 256 / 300 = 170 (column), green 50 x 256 / 300 = 42 (row).
    click(*TAffimPtr[0], {170, 42});
    choix(d, 4);
    EXPECT_EQ(modcoul, 1);
    // Pixels still lit in each blob, out of 1600. More than 1500 allows for some whose noise puts
    // them in a cell that was not kept, whereas none of the green blob may remain.
    int kept_a = 0, kept_b = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            kept_a += image2[(20 + y) * 256 + 20 + x] != 0;
            kept_b += image3[(150 + y) * 256 + 150 + x] != 0;
        }
    EXPECT_GT(kept_a, 1500);
    EXPECT_EQ(kept_b, 0);
    // The centre of the red blob now holds its reduced red, 200 x 256 / 300 = 170; the margin of 3
    // covers the noise.
    EXPECT_NEAR(image2[40 * 256 + 40], 170, 3);
}

TEST_F(Couleur, HoughThereAndBackOnOneLine)
{
    std::memset(source, 0, 65536);
    // A horizontal line of 216 white points on row 100, on an otherwise black plane.
    for (int x = 20; x < 236; ++x)
        source[100 * 256 + x] = 255;
    EXPECT_FALSE(greyed(402));
    command(402);
    TConvhough* h = TConvhoughPtr;
    ASSERT_NE(h, nullptr);
    EXPECT_STREQ(h->GetCaption(), "TRANSFORMATION DE HOUGH");
    choix(h, 0);
    // The dominant cell: the angle of the line's normal (about column 128, a quarter turn) and
    // its distance from the origin (row 147 for row 100 of the plane).
    int highest = 0, at = 0;
    for (int i = 0; i < 65536; ++i)
        if (destin[i] > highest) {
            // The comparison is strict, so the first of several equal cells is the one kept.
            highest = destin[i];
            at = i;
        }
    EXPECT_GE(highest, 100);
    // The remainder is the column, the angle, and the quotient is the row, the distance. The
    // margins accept the neighbouring cells, since a peak can fall between two.
    EXPECT_NEAR(at % 256, 127.5, 2);
    EXPECT_NEAR(at / 256, 147, 1);
    Calsuiv();  // the accumulator becomes the source
    choix(h, 1);
    ASSERT_NE(TSeuilHPtr, nullptr);
    EXPECT_STREQ(TSeuilHPtr->GetCaption(), "SEUILLAGE TRANSFORMATION DE HOUGH");
    type_into(TSeuilHPtr->pEdition, "100");
    int on_line = 0, elsewhere = 0;
    // Each column counts once at most, thanks to the break, when a white point lies within two
    // rows of the line. The count can reach 216, so more than 200 tolerates a few gaps.
    for (int x = 20; x < 236; ++x)
        for (int y = 98; y <= 102; ++y)
            if (destin[y * 256 + x] == 255) {
                ++on_line;
                break;
            }
    // Rows 30 and 200 are far from row 100 and must receive nothing, which shows that the
    // threshold kept no cell of another line crossing them.
    for (int x = 0; x < 256; ++x)
        elsewhere += destin[30 * 256 + x] == 255 || destin[200 * 256 + x] == 255;
    EXPECT_GT(on_line, 200);
    EXPECT_EQ(elsewhere, 0);
    EXPECT_EQ(ptr[1], destin);
}

}  // namespace
