/*
 * Checks that the settings record and the saved image context come back as they were written, and
 * that a bad file leaves the start values standing. The fixture first sets the globals and clears
 * the planes, so a value found later came from the test or from a file. Ecri_param and
 * Ecri_contexte write from the globals and planes; Resti_param and Resti_contexte read back into
 * them. Where a message is expected, a key is queued beforehand and must be gone afterwards.
 */
#include "station_fixture.h"

#include "imaging/board.h"
#include "imaging/planes.h"
#include "platform/board/board.h"
#include "platform/dos/input.h"
#include "station/parametres.h"

#include "file_bytes.h"
#include "file_size_limit.h"
#include "hostile_inputs.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using station_test::Station;

// The length is given because a plain C string would end at the first zero byte. Nine fields of
// two bytes make 18; the fourth, visnb, is 1, as the fixture sets it.
const std::string kDefaults("\0\0\0\0\0\0\1\0\0\0\0\0\0\0\0\0\0\0", 18);
const std::string kExample("\1\0\0\0\0\0\1\0\2\0\3\0\5\0\1\0\1\0", 18);

TEST_F(Station, TheSettingsRecordHasNineLittleEndianFields)
{
    ASSERT_EQ(Ecri_param(), 1);
    EXPECT_EQ(test_support::read_bytes(file("PARAM.DAT")), kDefaults);
    // Six of the nine values differ from the start ones, so a field read from the wrong place
    // shows: bytes 8 and 9 hold 2 and 0, which give parite 2.
    test_support::write_bytes(file("PARAM.DAT"), kExample);
    ASSERT_EQ(Resti_param(), 1);
    EXPECT_EQ(modvis, 1);
    EXPECT_EQ(visnb, 1);
    EXPECT_EQ(parite, 2);
    EXPECT_EQ(voiecam, 3);
    EXPECT_EQ(nbint, 5);
    EXPECT_EQ(camcoul, 1);
    EXPECT_EQ(connex, 1);
    ASSERT_EQ(Ecri_param(), 1);
    EXPECT_EQ(test_support::read_bytes(file("PARAM.DAT")), kExample);
}

TEST_F(Station, SettingsThatCannotBeWrittenWholeLeaveTheEarlierRecord)
{
    test_support::write_bytes(file("PARAM.DAT"), kExample);
    {
        // Ten bytes are fewer than the record's 18, so the write cannot finish. The limit ends
        // with this block, before the second attempt.
        test_support::FileSizeLimit full_disk(10);
        EXPECT_EQ(Ecri_param(), 0);
    }
    EXPECT_EQ(test_support::read_bytes(file("PARAM.DAT")), kExample);
    ASSERT_EQ(Ecri_param(), 1);
    EXPECT_EQ(test_support::read_bytes(file("PARAM.DAT")), kDefaults);
}

TEST_F(Station, AShortSettingsFileChangesNothingAndALongerOneIsReadFromItsStart)
{
    // One byte short of a record. modvis stays 0 below although its own two bytes are there, so no
    // field is taken from an incomplete record.
    test_support::write_bytes(file("param.dat"), kExample.substr(0, 17));
    EXPECT_EQ(Resti_param(), 0);
    EXPECT_EQ(modvis, 0);
    EXPECT_EQ(parite, 0);
    test_support::write_bytes(file("param.dat"), kExample + "\7\7");
    EXPECT_EQ(Resti_param(), 1);
    EXPECT_EQ(nbint, 5);
}

// A pipe nobody writes to, an endless device or a folder in the place of a settings or context file is a file
// that is not there: the start values stay, the context is reported, and nothing waits.
TEST_F(Station, ASettingsOrContextFileThatIsNoPlainFileIsNoFile)
{
    for (const std::string& kind : test_support::kHostileKinds) {
        test_support::make_hostile_input(kind, file("PARAM.DAT"));
        EXPECT_EQ(Resti_param(), 0) << kind;
        EXPECT_EQ(modvis, 0) << kind;
        EXPECT_EQ(nbint, 0) << kind;
        for (int k = 0; k < 4; ++k)
            write_plane("tampon" + std::to_string(k) + ".svg", camera_picture(k + 1));
        std::filesystem::remove(file("tampon2.svg"));
        test_support::make_hostile_input(kind, file("tampon2.svg"));
        // The space answers the message; had none come, it would still be queued at the check
        // below.
        dos::type_keys(" ");
        Resti_contexte();
        EXPECT_FALSE(dos::input_queued()) << kind;
        // tampon0.svg is good and not zero at this pixel, yet its plane stays empty: one bad file
        // holds back the whole context.
        EXPECT_EQ(image0[1000], 0) << kind;
        for (const char* name : {"PARAM.DAT", "tampon2.svg"})
            std::filesystem::remove(file(name));
    }
}

TEST_F(Station, SettingsOutOfRangeKeepTheirStartValues)
{
    // nbint 9, parite -1, voiecam 4: each would index a table or program the board wrongly.
    test_support::write_bytes(file("PARAM.DAT"), std::string("\2\0\7\7\1\0\0\0\xFF\xFF\4\0\x09\0\1\0\0\0", 18));
    // The record still counts as read, because refusal goes field by field: visnb takes its 0 from
    // the file in place of the start value 1.
    EXPECT_EQ(Resti_param(), 1);
    EXPECT_EQ(modvis, 2);
    EXPECT_EQ(modsor, 0x0707);
    EXPECT_EQ(modcoul, 1);
    EXPECT_EQ(visnb, 0);
    EXPECT_EQ(parite, 0);
    EXPECT_EQ(voiecam, 0);
    EXPECT_EQ(nbint, 0);
    EXPECT_EQ(camcoul, 1);
}

TEST_F(Station, AGreyContextIsSavedAndRestoredWhole)
{
    std::vector<std::vector<unsigned char>> planes;
    for (int k = 0; k < 4; ++k) {
        planes.push_back(camera_picture(k + 1));
        std::copy(planes[k].begin(), planes[k].end(), imaging::plane_at(k));
    }
    ASSERT_NE(Ecri_contexte(), 0);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(test_support::read_bytes(file("tampon" + std::to_string(k) + ".svg")).size(), 65536u);
        // Cleared, so that what is compared after the restore can only come from the files.
        Eff(imaging::plane_at(k));
    }
    Resti_contexte();
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(std::vector<unsigned char>(imaging::plane_at(k), imaging::plane_at(k) + 65536), planes[k]);
    // Restoring moves the source from image0 to image3, and the board's plane 3 holds the same
    // picture.
    EXPECT_EQ(source, image3);
    EXPECT_EQ(std::vector<unsigned char>(board::plane(3), board::plane(3) + 65536), planes[3]);
}

TEST_F(Station, AContextWithAMissingFileIsReportedAndRestoresNothing)
{
    for (int k = 0; k < 4; ++k)
        write_plane("tampon" + std::to_string(k) + ".svg", camera_picture(k + 1));
    std::filesystem::remove(file("tampon2.svg"));
    dos::type_keys(" ");
    Resti_contexte();
    EXPECT_FALSE(dos::input_queued());
    EXPECT_EQ(image0[1000], 0);
    EXPECT_EQ(image1[1000], 0);
    // A short file is no context either.
    write_plane("tampon2.svg", std::vector<unsigned char>(1000, 9));
    dos::type_keys(" ");
    Resti_contexte();
    EXPECT_EQ(image0[1000], 0);
}

TEST_F(Station, AColourContextIsAGreyPlaneAndTheThreeColourPlanes)
{
    modcoul = 1;
    for (int k = 0; k < 4; ++k) {
        const std::vector<unsigned char> p = camera_picture(k + 1);
        std::copy(p.begin(), p.end(), imaging::plane_at(k));
    }
    ASSERT_NE(Ecri_contexte(), 0);
    EXPECT_EQ(test_support::read_bytes(file("tampon0.svg")).size(), 65536u);
    // The three colour planes share one file: 3 x 65,536 = 196,608 bytes.
    EXPECT_EQ(test_support::read_bytes(file("tamponc.svg")).size(), 196608u);
    EXPECT_EQ(modcoul, 1);
    const unsigned char green = image3[300];
    Eff(image3);
    Eff(image0);
    Resti_contexte();
    EXPECT_EQ(image3[300], green);
    EXPECT_EQ(image0[1000], camera_picture(1)[1000]);
    EXPECT_TRUE(board::colour_view());
}

TEST_F(Station, AContextThatCannotBeWrittenIsReported)
{
    // A folder under the second file's name keeps that file from being opened for writing.
    std::filesystem::create_directories(drive / "tampon1.svg");
    dos::type_keys(" ");
    EXPECT_EQ(Ecri_contexte(), 0);
    EXPECT_FALSE(dos::input_queued());
}

}  // namespace
