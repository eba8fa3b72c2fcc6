/*
 * Checks how the dialogs turn keys and clicks into answers, and where they draw. Events are queued
 * before a call, and the answer comes back as a character, a scan code or 27 for cancelling.
 * Positions are verified with 8 pixel wide characters, so a centred text starts at the middle less
 * 4 pixels per character. What is visible only while a dialog waits is examined from the input
 * pump.
 */
#include "station_fixture.h"

#include "platform/dos/input.h"
#include "platform/dos/keyboard.h"
#include "platform/dos/video.h"
#include "station/choix_conv.h"
#include "station/dialogues.h"

#include <cstring>
#include <vector>

namespace {

using station_test::Station;

TEST_F(Station, YesOrNoAnswersKeepTheCaseTypedAndClicksGiveTheKey)
{
    struct Case {
        const char* keys;
        int click_x;  // -1: none
        int button;
        char answer;
    } cases[] = {
        {"O", -1, 0, 'O'}, {"n", -1, 0, 'n'}, {"x\x1b", -1, 0, 27},
        {"", 250, 0, 'o'}, {"", 318, 0, 'o'}, {"", 319, 0, 'n'},  // the last column of a cell touches the next cell
        {"", 400, 1, 27},
    };
    for (const Case& c : cases) {
        dos::type_keys(c.keys);
        // A negative x queues no click, so the keys alone decide.
        if (c.click_x >= 0)
            dos::click(c.click_x, 380, c.button);
        EXPECT_EQ(Choix_oui_non("QUESTION ?"), c.answer) << c.keys << " " << c.click_x;
        // The right button answers at once: its release is still to come.
        EXPECT_EQ(dos::input_queued(), c.button == 1);
    }
    // The last case left a button release in the queue; this call has to pass over it before it
    // meets the click.
    dos::click(200, 400);  // the "ANNULER" bar
    EXPECT_EQ(Choix_oui_non("QUESTION ?"), 27);
}

TEST_F(Station, TheRowOrColumnQuestionAnswersItsLettersAndClicksOnItsCells)
{
    dos::type_keys("c");
    EXPECT_EQ(Choix_ligne_colonne("PROFIL ?"), 'c');
    // Two cells of 100 from x0 = 220, title at y 360, cells from y 373 to 392.
    EXPECT_TRUE(shows_text(320 - 4 * 8, 360, "PROFIL ?"));
    // "LIGNE" is 40 pixels wide, so it starts 30 pixels into its cell, at x = 250.
    EXPECT_TRUE(shows_text(220 + (100 - 40) / 2, 379, "LIGNE"));
    dos::type_keys("l");
    EXPECT_EQ(Choix_ligne_colonne("PROFIL ?"), 'l');
    // x = 230 falls in the first cell, 220 to 319, and 330 in the second.
    dos::click(230, 380);
    EXPECT_EQ(Choix_ligne_colonne("PROFIL ?"), 'l');
    dos::click(330, 380);
    EXPECT_EQ(Choix_ligne_colonne("PROFIL ?"), 'c');
    dos::click(320, 400);  // the "ANNULER" bar under the cells
    EXPECT_EQ(Choix_ligne_colonne("PROFIL ?"), 27);
}

TEST_F(Station, TheObjectDialogAnswersArrowsByTheirScanCodesAndLettersAsTyped)
{
    dos::press_extended_key(dos::kScanUp);
    // 72 is also the character code of a capital H, while the small h below is 104 and stays
    // distinct from the arrow.
    EXPECT_EQ(Selobj_conv(), 72);
    dos::type_keys("h");
    EXPECT_EQ(Selobj_conv(), 'h');
    dos::press_extended_key(dos::kScanPageDown);
    EXPECT_EQ(Selobj_conv(), 81);
    keep_screen("dialogue_objet");
}

TEST_F(Station, APollWithNothingToReadDrawsNothingAndAnswersZero)
{
    indic_visu = 0;
    // The rows are those where the dialog would appear, so equality afterwards shows that nothing
    // was drawn.
    const std::vector<std::string> before = screen_rows(0, 351, 640, 70);
    EXPECT_EQ(Anima_conv(1), 0);
    EXPECT_EQ(screen_rows(0, 351, 640, 70), before);
    EXPECT_EQ(indic_visu, 0);
    dos::type_keys("4");
    // With 0 as argument and a key waiting, the dialog is drawn, which sets indic_visu, and the
    // key is returned.
    EXPECT_EQ(Anima_conv(0), '4');
    EXPECT_EQ(indic_visu, 1);
}

TEST_F(Station, TheDialogIsDrawnCentredWithItsCellsAndAnnuler)
{
    dos::type_keys("1");
    EXPECT_EQ(Connex_conv(), '1');
    // Two cells of 150 from x0 = 170, title centred at y 360, cells from y 373 to 392.
    EXPECT_TRUE(shows_text((640 - 8 * 11) / 2, 360, "CONNEXITE ?"));
    EXPECT_TRUE(shows_text(170 + (150 - 80) / 2, 379, "0 -> 4 CNX"));
    EXPECT_TRUE(shows_text(320 - 28, 399, "ANNULER"));
    // One pixel is read, at the corner of a cell, and comes back as one colour character. The cell
    // that was not chosen gives C, the chosen one A.
    const std::vector<std::string> frame = screen_rows(170, 373, 1, 1);
    EXPECT_EQ(frame[0], "C");
    // The chosen cell is drawn again in light green.
    EXPECT_TRUE(shows_text(320 + (150 - 80) / 2, 379, "1 -> 8 CNX"));
    EXPECT_EQ(screen_rows(320, 373, 1, 1)[0], "A");
}

TEST_F(Station, TypedLinesAreBoundedAndAnEmptyLineGivesAnEmptyBuffer)
{
    // Filled beforehand so that an empty answer must really write the terminator.
    char buffer[8] = "xxxxxxx";
    dos::type_keys("\r");
    Ent_mes_val(buffer, sizeof buffer, "NOM ? : ");
    EXPECT_STREQ(buffer, "");
    // Twelve characters are typed for 8 bytes: seven are kept, and the terminator takes the last.
    dos::type_keys("abcdefghijkl\r");
    Ent_mes_val(buffer, sizeof buffer, "NOM ? : ");
    EXPECT_STREQ(buffer, "abcdefg");
}

TEST_F(Station, AFileErrorJoinsItsNameWithinEightyCharacters)
{
    bool shown = false, checked = false;
    // The message is looked for while Err_fich waits for its key. The checked flag limits the
    // search to the first wait, when the message must already be there.
    dos::set_input_pump([&](bool) {
        if (!checked) {
            checked = true;
            const char* text = "ERREUR SUR FICHIER tampon2.svg";
            shown = shows_text(320 - 4 * static_cast<int>(std::strlen(text)), 370, text);
        }
    });
    dos::type_keys(" ");
    Err_fich("tampon2.svg");
    // The pump holds references to locals of this test and must be removed before they go.
    dos::set_input_pump(nullptr);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(dos::input_queued());
    // With the 19 characters in front, this name would make 139, far beyond the eighty allowed;
    // the call must still return after one key.
    const std::string long_name(120, 'x');
    dos::type_keys(" ");
    Err_fich(long_name.c_str());
    EXPECT_FALSE(dos::input_queued());
}

}  // namespace
