/*
 * Drives the message and trace functions through their global switches, then compares what the
 * user saw and what wtraceur.txt holds. Each call to reports() yields the messages gathered since
 * the previous call, so a test reads it after every step it wants to judge separately. Trace tests
 * call ActiveTracage(1) before trace_lines(), because that call creates the file and writes its
 * opening line, which then counts as the first line. The last test covers text and byte tables
 * copied into memory that the caller's pointer owns.
 */
#include "base_fixture.h"

#include "file_size_limit.h"

#include "file_bytes.h"

#include "source/erreur.h"
#include "source/string_merge.h"
#include "source/strutil.h"
#include "source/trace.h"

#include "platform/runtime/dos_time.h"
#include "platform/runtime/keyboard.h"

#include <cstring>

#if !SUITE_DOS
#include "platform/windows/message_box.h"
#endif

namespace {

using Reports = std::vector<std::string>;
using Lines = std::vector<std::string>;

class ErreurTest : public BaseTest {};

TEST_F(ErreurTest, ReferenceZeroTracesThenShowsOtherReferencesOnlyShow)
{
    ActiveTracage(1);
    EXPECT_EQ(Erreur("x", 0), 0);
    EXPECT_EQ(reports(), Reports{report_of("x")});
    EXPECT_EQ(Erreur("x", 12), 0);
    EXPECT_EQ(reports(), Reports{report_of("x (Ref. 12).")});
    Lines lines = trace_lines();
    // The two lines are the opening line and "x". The message with reference 12 was shown but not
    // traced, or there would be three.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "x");
}

TEST_F(ErreurTest, JoinedAndModuleMessages)
{
    // Each row holds a call and the text it must show. The ModuleStringMerge row passes Erreur as
    // the function that does the reporting, and the last row reaches the same text from inside
    // GetIntegerList, which gets null strings.
    struct Case {
        std::uint16_t (*report)();
        const char* shown;
    } const cases[] = {
        {[] { return ErreurCode(218); }, "Erreur code (Ref. 218)."},
        {[] { return ErreurAllocation(369); }, "Erreur allocation (Ref. 369)."},
        {[] { return ModuleStringMerge("STRUTIL", "Chaine vide", 988, Erreur); },
         "(in module STRUTIL): Chaine vide (Ref. 988)."},
        {[] { return ModuleErreur("FILUTIL", "perdu", 7); }, "FILUTIL (perdu) (Ref. 7)."},
        {[] { return Erreur("File is not hooked :", "a.ini", 458); }, "File is not hooked :a.ini (Ref. 458)."},
        {[] { return Erreur("valeur ", 123456789UL, 3); }, "valeur 123456789 (Ref. 3)."},
        {[] { return static_cast<std::uint16_t>(GetIntegerList(nullptr, nullptr, 1)); },
         "(in module STRUTIL): Chaine vide (Ref. 988)."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.report(), 0) << c.shown;
        EXPECT_EQ(reports(), Reports{report_of(c.shown)});
    }
}

TEST_F(ErreurTest, NothingIsShownWhileMessagesAreOff)
{
    // The return value stays 0 whether or not a message is shown, so a caller cannot learn from it
    // that messages are off.
    wMessOK = 0;
    EXPECT_EQ(Erreur("x", 12), 0);
    EXPECT_EQ(ErreurCode(1), 0);
    EXPECT_TRUE(reports().empty());
}

TEST_F(ErreurTest, CaptionIsErrorUntilOneIsSet)
{
    Erreur("a");
    EXPECT_STREQ(szErrorHeader, "Error");
    SetErrorHeader("Vorn");
    Erreur("b");
#if SUITE_DOS
    // The console is one stream of text, so two messages come back as a single joined report.
    // Message boxes are logged one by one instead.
    EXPECT_EQ(reports(), Reports{report_of("a") + report_of("b", "Vorn")});
#else
    ASSERT_EQ(windows::message_box_log().size(), 2u);
    EXPECT_EQ(windows::message_box_log()[0].caption, "Error");
    EXPECT_EQ(windows::message_box_log()[1].caption, "Vorn");
    EXPECT_EQ(windows::message_box_log()[1].style, MB_ICONEXCLAMATION);
#endif
}

#if SUITE_DOS
int key_presses = 0;

TEST_F(ErreurTest, ConsoleFormFollowsTheStyleAndPauseSwitches)
{
    runtime::set_key_source([] {
        ++key_presses;
        return static_cast<int>('k');
    });
    // Three icons give "[!!!]" after the caption, and the pause switch adds the key prompt and
    // reads one key.
    wMessPause = 1;
    SetErrorIcons(3);
    Erreur("x");
    EXPECT_EQ(reports(), Reports{"\nError [!!!] x\n(hit any key)\n"});
    EXPECT_EQ(key_presses, 1);
    // With no icons and no line feeds the caption runs straight into the text, as in "Errory". The
    // count staying at 1 shows that no key was read this time.
    wMessPause = 0;
    SetErrorIcons(0);
    SetErrorLineFeeds(0, 0);
    Erreur("y");
    EXPECT_EQ(reports(), Reports{"Errory"});
    EXPECT_EQ(key_presses, 1);
    // Takes the counting lambda out again, so that later tests do not read keys through it.
    runtime::set_key_source(nullptr);
}
#endif

class TraceTest : public BaseTest {};

TEST_F(TraceTest, OpeningLineIsDatedInTheProgramsCharacterSet)
{
    // Day, month, hour, minute and second are all chosen to show padding: 14:05:09 is written as
    // 14:5'9" and March as 3, without leading zeros.
    runtime::freeze_clock(1997, 3, 12, 14, 5, 9);
    EXPECT_EQ(ActiveTracage(1), 1);
    runtime::thaw_clock();
#if SUITE_DOS
    const std::string a_grave = "\x85";
#else
    const std::string a_grave = "\xE0";
#endif
    EXPECT_EQ(test_support::read_bytes("wtraceur.txt"),
              "Ouverture du traceur le 12/3/1997 " + a_grave + " 14:5'9\".\r\n");
}

TEST_F(TraceTest, LinesAreAppendedWithTheirReferences)
{
    ActiveTracage(1);
    EXPECT_EQ(Trace("x", 5), 1);
    EXPECT_EQ(Trace("plain"), 1);
    EXPECT_EQ(Trace("Backup of ", "a.ini", 285), 1);
    EXPECT_EQ(Trace("Images : ", 70000UL, 9), 1);
    // A table is traced as its title followed by one line per element, index first. The null table
    // of length 0 becomes "(Table vide)" on the title's own line, and reference 0 adds no suffix.
    const std::uint8_t table[] = {3, 200};
    Trace("T", table, 2, 0);
    Trace("T", nullptr, 0, 7);
    Lines lines = trace_lines();
    EXPECT_EQ(Lines(lines.begin() + 1, lines.end()),
              (Lines{"x (Ref. 5).", "plain", "Backup of a.ini (Ref. 285).", "Images : 70000 (Ref. 9).", "T", "  0 : 3",
                     "  1 : 200", "T(Table vide) (Ref. 7)."}));
}

TEST_F(TraceTest, OffWritesNothingAndSwitchingOnTruncates)
{
    // Tracing that is off counts as success: Trace returns 1 and creates no file.
    EXPECT_EQ(Trace("x", 0), 1);
    EXPECT_FALSE(test_support::file_exists("wtraceur.txt"));
    ActiveTracage(1);
    Trace("old");
    ActiveTracage(0);
    EXPECT_EQ(Trace("ignored"), 1);
    ActiveTracage(1);
    // One line is left, the new opening line: "old" was truncated away and "ignored" was never
    // written.
    EXPECT_EQ(trace_lines().size(), 1u);
}

TEST_F(TraceTest, AFileThatCannotBeCreatedSwitchesTracingOff)
{
    std::strcpy(szNomTraceur, "no/such/folder/trace.txt");
    EXPECT_EQ(ActiveTracage(1), 0);
    EXPECT_EQ(fTracage, 0);
    EXPECT_EQ(reports(), Reports{report_of("Ouverture impossible du fichier de traçage ")});
    // Forces the flag back on past ActiveTracage, so that Trace itself has to meet the file it
    // cannot open.
    fTracage = 1;
    EXPECT_EQ(Trace("lost"), 0);
}

TEST_F(TraceTest, AFullDiskSwitchesTracingOffAndFailsTheLines)
{
    {
        // Ten bytes are fewer than the opening line needs, so the file comes into being but its
        // first write is cut short. ActiveTracage must treat that like a file it could not create.
        test_support::FileSizeLimit full_disk(10);
        EXPECT_EQ(ActiveTracage(1), 0);
    }
    EXPECT_EQ(fTracage, 0);
    EXPECT_EQ(reports(), Reports{report_of("Ouverture impossible du fichier de traçage ")});
    fTracage = 1;
    // The limit equals the present size of the file, so not one more byte can be appended.
    test_support::FileSizeLimit full_disk(test_support::read_bytes("wtraceur.txt").size());
    EXPECT_EQ(Trace("lost"), 0);
}

class OwnedTextTest : public BaseTest {};

TEST_F(OwnedTextTest, SetStringAndByteTablesKeepPrivateCopies)
{
    char* owned = nullptr;
    char text[] = "abc";
    SetString(&owned, text);
    // Changing the source after the copy proves that owned does not point into text.
    text[0] = 'z';
    EXPECT_STREQ(owned, "abc");
    SetString(&owned, nullptr);
    EXPECT_EQ(owned, nullptr);

    std::uint8_t table[] = {1, 2, 3};
    std::uint8_t* copy = nullptr;
    EXPECT_EQ(MemoTableau(table, 3, &copy), 1);
    table[0] = 9;
    EXPECT_EQ(copy[0], 1);
    EXPECT_EQ(OublieTableau(&copy), 1);
    EXPECT_EQ(copy, nullptr);
    // The first call released the table and cleared the pointer. A second call finds null and
    // answers 0, so releasing twice does no harm.
    EXPECT_EQ(OublieTableau(&copy), 0);
}

}  // namespace
