/*
 * Drives the file list, its highlight, the mouse targets and the choice of planes the way an
 * operator would, then checks the globals they share. Imgdir fills the list from the page in
 * pagefich, IemFich turns keys and clicks into an action code and moves the highlight, and
 * Touche_fonction carries the action out. The highlight is kept twice, as the entry iFch and as
 * the screen position Fx, Fy, and the two must agree. Input is queued before each call that waits
 * for it.
 */
#include "station_fixture.h"

#include "imaging/planes.h"
#include "platform/board/board.h"
#include "platform/dos/input.h"
#include "platform/dos/keyboard.h"
#include "station/carte.h"
#include "station/selection.h"

#include "file_bytes.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using station_test::Station;

class Selection : public Station {
protected:
    // Numbers are padded to two digits, so alphabetical order is numerical order and F80 is the
    // 81st name. The single byte of content serves tests that list files without loading them.
    void files(int count, const char* extension = "IMG")
    {
        for (int i = 0; i < count; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "F%02d.%s", i, extension);
            test_support::write_bytes(file(name), "x");
        }
    }
};

TEST_F(Selection, PagesHoldEightyNamesAndThePageKeysStopAtTheEnds)
{
    files(81);
    // Neither this name, too long for DOS's eight and three characters, nor the other extension
    // may count: the total stays 81.
    test_support::write_bytes(file("nom trop long.img"), "x");
    test_support::write_bytes(file("autre.rvb"), "x");
    Imgdir("*.IMG", 0);
    EXPECT_EQ(totfich, 81);
    EXPECT_EQ(nbrfch, 80);
    keep_screen("liste_fichiers");
    // 73 and 81 are the scan codes of Page Up and Page Down. On the first page, Page Up has
    // nowhere to go and pagefich stays 0.
    Touche_fonction(73);
    EXPECT_EQ(pagefich, 0);
    Touche_fonction(81);
    EXPECT_EQ(pagefich, 1);
    // Listed again for the new page: 81 names less the 80 of page 0 leave one.
    Imgdir("*.IMG", 0);
    EXPECT_EQ(nbrfch, 1);
    EXPECT_STREQ(rep[0], "F80.IMG");
    Touche_fonction(81);
    EXPECT_EQ(pagefich, 1);
    Touche_fonction(73);
    EXPECT_EQ(pagefich, 0);
}

TEST_F(Selection, TheDirectoryListStopsAtItsEightySlots)
{
    for (int i = 0; i < 81; ++i) {
        char name[8];
        std::snprintf(name, sizeof name, "D%02d", i);
        std::filesystem::create_directory(drive / name);
    }
    // The 81st folder is left out; the last slot, dir[79], holds D79.
    EXPECT_EQ(Affdir(), 80);
    EXPECT_STREQ(dir[79], "D79");
}

TEST_F(Selection, EightyNamesMakeOnePage)
{
    // The boundary case: exactly 80 names fill page 0, so Page Down must not open an empty second
    // page.
    files(80);
    Imgdir("*.IMG", 0);
    Touche_fonction(81);
    EXPECT_EQ(pagefich, 0);
}

TEST_F(Selection, TheCursorKeysMoveTheHighlightWithinThePage)
{
    files(20);
    Imgdir("*.IMG", 0);
    // Entries count from 1, eight to a row, 80 pixels apart across and 15 down from (10, 155).
    // Entry 20 is column 3 of row 2, at 10 + 240 = 250 and 155 + 30 = 185. Down adds 8 and is
    // ignored past the last entry: 12 goes to 20, but 13 would go to 21 and stays.
    struct Case {
        int start;
        std::vector<int> scans;
        int entry, x, y;
    } cases[] = {
        {1, {dos::kScanEnd}, 20, 250, 185},
        {1,
         {dos::kScanRight, dos::kScanRight, dos::kScanRight, dos::kScanRight, dos::kScanRight, dos::kScanRight,
          dos::kScanRight, dos::kScanRight},
         9,
         10,
         170},
        {9, {dos::kScanLeft}, 8, 570, 155},
        {1, {dos::kScanLeft}, 1, 10, 155},
        {20, {dos::kScanRight}, 20, 250, 185},
        {13, {dos::kScanDown}, 13, 330, 170},
        {12, {dos::kScanDown}, 20, 250, 185},
        {5, {dos::kScanUp}, 5, 330, 155},
        {17, {dos::kScanUp, dos::kScanHome}, 1, 10, 155},
    };
    for (const Case& c : cases) {
        iFch = static_cast<std::int16_t>(c.start);
        // Fx and Fy are set along with iFch, since a start position that disagreed with the entry
        // would spoil the positions checked afterwards.
        Fx = static_cast<std::int16_t>(10 + 80 * ((c.start - 1) % 8));
        Fy = static_cast<std::int16_t>(155 + 15 * ((c.start - 1) / 8));
        for (int scan : c.scans)
            dos::press_extended_key(static_cast<std::uint8_t>(scan));
        // Enter ends the wait, so IemFich returns 13 after taking the cursor keys queued before
        // it.
        dos::type_keys("\r");
        EXPECT_EQ(IemFich(0), 13);
        EXPECT_EQ(iFch, c.entry) << "from " << c.start;
        EXPECT_EQ(Fx, c.x) << "from " << c.start;
        EXPECT_EQ(Fy, c.y) << "from " << c.start;
    }
}

TEST_F(Selection, MouseTargetsGiveTheirActions)
{
    files(20);
    Imgdir("*.IMG", 0);
    // The first click, at (175, 172), falls in column 165 / 80 = 2 of row 17 / 15 = 1, which is
    // entry 8 + 2 + 1 = 11, and acts as Enter. The clicks after it hit signs, not names, so the
    // highlight stays on 11.
    struct Case {
        int x, y;
        int action;
        int entry;
    } cases[] = {
        {10 + 160 + 5, 172, 13, 11}, {600, 10, 68, 11},  {177, 90, 2, 11},    {210, 105, 8, 11},
        {490, 137, 73, 11},          {520, 137, 81, 11}, {440, 452, '8', 11}, {100, 300, 0, 11},
    };
    for (const Case& c : cases) {
        // At (100, 300) the grid gives row 9, column 1, entry 74, and the list has 20.
        if (c.action == 0) {
            // A name that does not exist is no target: the click is ignored, the key that follows counts.
            dos::click(c.x, c.y);
            dos::type_keys("z");
            EXPECT_EQ(IemFich(0), 'z');
            continue;
        }
        dos::click(c.x, c.y);
        EXPECT_EQ(static_cast<unsigned char>(IemFich(0)), c.action) << c.x << "," << c.y;
        EXPECT_EQ(iFch, c.entry);
    }
    // The list and page signs only, in scope 1.
    dos::click(600, 10);
    dos::click(490, 137);
    // The click at (600, 10) gave 68 in scope 0; here it is passed over and the page sign decides.
    EXPECT_EQ(static_cast<unsigned char>(IemFich(1)), 73);
}

TEST_F(Selection, PlaneChoicesKeepTheRingConsistent)
{
    Sel_destin('0');
    EXPECT_EQ(destin, image1);  // image0 is the source
    Sel_destin('3');
    EXPECT_EQ(destin, image3);
    // plan stands one before the plane chosen as destination, so that Calsuiv, stepping on, makes
    // image3 the source.
    EXPECT_EQ(plan, 2);
    Calsuiv();
    EXPECT_EQ(source, image3);
    // With modvis 1, image3 holds the four-image picture and is left out of the ring: choosing '3'
    // ends at image0 as source and image1 as destination.
    modvis = 1;
    plan = 0;
    Calplans();
    Sel_source('3');
    EXPECT_EQ(source, image0);
    Sel_destin('3');
    EXPECT_EQ(destin, image1);
}

TEST_F(Selection, TheFourImageModePutsEachFileInTheNextQuadrant)
{
    const std::vector<unsigned char> a = camera_picture(1), b = camera_picture(2);
    write_plane("A.IMG", a);
    write_plane("B.IMG", b);
    modvis = 1;
    plan = 0;
    Calplans();
    Init_rep();
    Imgdir("*.IMG", 0);
    // Five steps for four quadrants: the fifth comes round to quadrant 0 and replaces what is
    // there.
    for (int step = 0; step < 5; ++step) {
        iFch = static_cast<std::int16_t>(step % 2 + 1);
        Touche_fonction(13);
        EXPECT_EQ(flag, 1);
        Affichage(modvis);
        flag = 0;
        const int q = step % 4;
        EXPECT_EQ(Tabfich[q], step % 2 + 1);
        const std::vector<unsigned char>& shown = step % 2 == 0 ? a : b;
        // The upper bit of q picks the lower half and the low bit the right half: q = 2 gives row
        // 128, column 0.
        const int row = 128 * (q >> 1), col = 128 * (q & 1);
        // Each quadrant is the file at half size, so its pixel (10, 20) comes from row 20, column
        // 40 of the file.
        EXPECT_EQ(image3[(row + 10) * 256 + col + 20], shown[20 * 256 + 40]);
        EXPECT_NE(source, image3);
    }
    EXPECT_EQ(nquad, 1);
    EXPECT_EQ(board::plane(3)[10 * 256 + 20], a[20 * 256 + 40]);
    keep_screen("mosaique_4");
}

TEST_F(Selection, SpaceAcquiresFromTheCameraAndEscapeStopsIt)
{
    Touche_fonction(' ');
    EXPECT_EQ(flag, 1);
    const std::vector<unsigned char> camera = camera_picture(1);
    EXPECT_EQ(std::vector<unsigned char>(destin, destin + 65536), camera);
    flag = 0;
    Eff(destin);
    // Queued before the acquisition starts, so Escape stops it early. The last byte of the cleared
    // plane stays 0, yet flag is still raised.
    dos::type_keys("\x1b");
    Touche_fonction(' ');
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(destin[65535], 0);
}

TEST_F(Selection, AFileThatCannotBeReadIsReportedAndChangesNoPlane)
{
    test_support::write_bytes(file("VIDE.IMG"), "");
    Imgdir("*.IMG", 0);
    // A marker in the destination plane, to show that a failed load writes nothing there.
    image1[5] = 77;
    // Removed after listing, so the list still offers a name that can no longer be opened.
    std::filesystem::remove(file("VIDE.IMG"));
    dos::type_keys(" ");
    Touche_fonction(13);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(image1[5], 77);
}

TEST_F(Selection, TheFileChooserGivesTheNameChosenOrTypedAndLeavesTheScreenAsItWas)
{
    files(81, "SEQ");
    files(2);
    Imgdir("*.IMG", 0);
    // A highlight away from the first entry, so that its return after the chooser has used the
    // same list can be seen.
    iFch = 2;
    Fx = 90;
    // Eight characters, a dot, three characters and the closing zero make 13.
    char nom[13] = "";
    // Right twice, Enter: the third name of the first page.
    dos::press_extended_key(dos::kScanRight);
    dos::press_extended_key(dos::kScanRight);
    dos::type_keys("\r");
    EXPECT_STREQ(Selfich_conv("*.SEQ", 0, nom, sizeof nom), "F02.SEQ");
    EXPECT_EQ(iFch, 2);
    EXPECT_EQ(Fx, 90);
    EXPECT_EQ(pagefich, 0);
    // The next page, chosen by a click on its only name.
    dos::press_extended_key(dos::kScanPageDown);
    dos::click(15, 158);
    EXPECT_STREQ(Selfich_conv("*.SEQ", 0, nom, sizeof nom), "F80.SEQ");
    EXPECT_EQ(pagefich, 0);
    // ESC: a name typed instead, held to the buffer.
    dos::type_keys("\x1b" "AUTRE.SEQ\r");
    EXPECT_STREQ(Selfich_conv("*.SEQ", 0, nom, sizeof nom), "AUTRE.SEQ");
    dos::type_keys("\x1b" "UN NOM BIEN TROP LONG\r");
    // Cut at 12 characters, the last of them a space, which leaves room for the closing zero.
    EXPECT_STREQ(Selfich_conv("*.SEQ", 0, nom, sizeof nom), "UN NOM BIEN ");
    // Enter on an empty list chooses nothing; the right button then asks for a name.
    dos::type_keys("\r");
    dos::click(100, 100, 1);
    dos::type_keys("X.SEQ\r");
    EXPECT_STREQ(Selfich_conv("*.RIEN", 0, nom, sizeof nom), "X.SEQ");
}

}  // namespace
