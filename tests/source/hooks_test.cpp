/*
 * Checks the two hook mechanisms, which hold back writes to a profile and merge them into the file
 * when it is unhooked, and the numbered lists stored in profiles. The usual path is Hook, several
 * WritePrivateString calls that collect in memory, then UnHook, which brings the file up to date;
 * Hook2 does the same but groups its entries by section. Reads go to the file throughout, so a
 * held value is not visible until the merge. Files are compared byte for byte, which also fixes
 * the order of sections and keys.
 */
#include "base_fixture.h"

#include "file_bytes.h"

#include "source/hooks.h"
#include "source/multi_line_list.h"
#include "source/profile.h"
#include "source/trace.h"

#include <cstring>
#include <filesystem>

namespace {

using test_support::read_bytes;
using test_support::write_bytes;
using Reports = std::vector<std::string>;

class HookTest : public BaseTest {
protected:
    // The flag is set after the base fixture's own set-up and selects the program's own profile
    // code instead of the system's.
    void SetUp() override
    {
        BaseTest::SetUp();
        fDOSIniAccess = 1;
    }
    // A result of "def" means the key was not found in the file.
    std::string get(const char* section, const char* key, const char* file = "p.ini")
    {
        char out[64];
        GetPrivateString(section, key, "def", out, sizeof out, file);
        return out;
    }
};

TEST_F(HookTest, WritesCollectUntilUnhookingThenMergeInOneRewrite)
{
    // The two [S] blocks in a row are merged under one header, so b=2 follows k=new and the new
    // key c is added after it. The [S] behind [T] is a separate block and keeps k=later.
    write_bytes("p.ini", "; top\r\n[S]\r\na=1\r\nk=old\r\n[S]\r\nb=2\r\n[T]\r\nk=t\r\n[S]\r\nk=later\r\n");
    ASSERT_EQ(Hook("p.ini"), 1);
    EXPECT_EQ(IsHooked("P.INI"), 1);
    EXPECT_EQ(WritePrivateString("s", "k", "new", "p.ini"), 1);
    EXPECT_EQ(WritePrivateString("s", "c", "3", "p.ini"), 1);
    EXPECT_EQ(WritePrivateString("U", "u", "1", "p.ini"), 1);
    EXPECT_EQ(WritePrivateString("V", "v", "2", "p.ini"), 1);
    // U is written again after V, yet its keys end up together under one [U] header, placed where
    // U was first written.
    EXPECT_EQ(WritePrivateString("U", "w", "3", "p.ini"), 1);
    EXPECT_EQ(get("S", "k"), "old");  // reads go to the file
    ASSERT_EQ(UnHook("p.ini"), 1);
    EXPECT_EQ(IsHooked("p.ini"), 0);
    EXPECT_EQ(read_bytes("p.ini"), "; top\r\n[S]\r\na=1\r\nk=new\r\nb=2\r\nc=3\r\n[T]\r\nk=t\r\n[S]\r\nk=later\r\n"
                                   "[U]\r\nu=1\r\nw=3\r\n[V]\r\nv=2\r\n");
}

TEST_F(HookTest, TheLastWriteOfAKeyWins)
{
    write_bytes("p.ini", "[S]\r\nk=0\r\n");
    Hook("p.ini");
    WritePrivateString("S", "k", "1", "p.ini");
    // Section and key match whatever their case, so this replaces the held value 1. The file keeps
    // its own spelling, k.
    WritePrivateString("s", "K", "2", "p.ini");
    WritePrivateString("S", "new", "a", "p.ini");
    WritePrivateString("S", "new", "b", "p.ini");
    UnHook("p.ini");
    EXPECT_EQ(read_bytes("p.ini"), "[S]\r\nk=2\r\nnew=b\r\n");
}

TEST_F(HookTest, MergingIntoAMissingFileWritesSectionsInFirstWriteOrder)
{
    Hook("m.ini");
    WritePrivateString("B", "x", "1", "m.ini");
    WritePrivateString("A", "y", "2", "m.ini");
    // "b" joins the section first written as "B", so z comes out under [B] and not at the end.
    WritePrivateString("b", "z", "3", "m.ini");
    EXPECT_EQ(UnHook("m.ini"), 1);
    EXPECT_EQ(read_bytes("m.ini"), "[B]\r\nx=1\r\nz=3\r\n[A]\r\ny=2\r\n");
}

TEST_F(HookTest, HookingTwiceOrUnhookingAnUnhookedFileIsReported)
{
    EXPECT_EQ(Hook("p.ini"), 1);
    EXPECT_EQ(Hook("P.ini"), 0);
    EXPECT_EQ(reports(), Reports{report_of("File is already hooked :P.ini (Ref. 450).")});
    EXPECT_EQ(UnHook("p.ini"), 1);
    EXPECT_EQ(UnHook("p.ini"), 0);
    EXPECT_EQ(reports(), Reports{report_of("File is not hooked :p.ini (Ref. 458).")});
    // A hook that collected nothing does not create the file when it is removed.
    EXPECT_FALSE(test_support::file_exists("p.ini"));
}

TEST_F(HookTest, ABareNameAndItsFullPathAreTwoHooks)
{
    // Hooks are matched by the name as given, not by the file it leads to. A write through the
    // full path therefore misses the hook and reaches the file at once.
    std::string full = folder.file("p.ini");
    Hook("p.ini");
    EXPECT_EQ(IsHooked(full.c_str()), 0);
    WritePrivateString("S", "k", "direct", full.c_str());
    EXPECT_EQ(get("S", "k"), "direct");
    UnHook("p.ini");
}

TEST_F(HookTest, EntriesThatCannotBeMergedAreReportedAndAppendedToTheTraceFile)
{
    std::filesystem::create_directory("p.ini");  // cannot be rewritten
    ActiveTracage(1);
    Hook("p.ini");
    WritePrivateString("S", "k", "v", "p.ini");
    WritePrivateString("T", "j", "w", "p.ini");
    EXPECT_EQ(UnHook("p.ini"), 0);
    EXPECT_EQ(reports(), Reports{report_of("Loss of profiles in unhooking of p.ini (Ref. 477).")});
    std::vector<std::string> lines = trace_lines();
    // The opening line, a section header, one line for each lost entry and a count: 1 + 1 + 2 + 1
    // = 5.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()),
              (std::vector<std::string>{"[Loss of profiles in unhooking]", "Bug#0=S|k|v", "Bug#1=T|j|w", "Bug?X=2"}));
    // The hook is removed even though the merge failed, so the name can be hooked again.
    EXPECT_EQ(IsHooked("p.ini"), 0);
}

TEST_F(HookTest, SectionedHooksMergeTheSameWay)
{
    write_bytes("p.ini", "[S]\r\nk=old\r\n[T]\r\n");
    ASSERT_EQ(Hook2("p.ini"), 1);
    EXPECT_EQ(IsHook2ed("P.INI"), 1);
    // The two kinds of hook keep separate records: a file held by Hook2 is not hooked as far as
    // IsHooked can tell.
    EXPECT_EQ(IsHooked("p.ini"), 0);
    THook2er* hook = FindHook2er("p.ini");
    ASSERT_NE(hook, nullptr);
    // These writes take the hook itself instead of a file name, which is why it is looked up
    // first.
    Hook2PrivateString("S", "k", "1", hook);
    Hook2PrivateString("N", "n", "2", hook);
    Hook2PrivateString("s", "k", "3", hook);  // S moves last, its key keeps the last value
    EXPECT_EQ(hook->sections.GetItemsInContainer(), 2u);
    EXPECT_EQ(Hook2("p.ini"), 0);
    // Drops the report of the refused second Hook2, so that it does not linger.
    reports();
    ASSERT_EQ(UnHook2("p.ini"), 1);
    EXPECT_EQ(read_bytes("p.ini"), "[S]\r\nk=3\r\n[T]\r\n[N]\r\nn=2\r\n");
    EXPECT_EQ(IsHook2ed("p.ini"), 0);
    EXPECT_EQ(UnHook2("p.ini"), 0);
}

TEST_F(HookTest, TheOwnWriterUnderTheHookModulesNamesWritesPastTheHook)
{
    write_bytes("p.ini", "[S]\r\nk=old\r\n");
    ASSERT_EQ(Hook("p.ini"), 1);
    ASSERT_EQ(Hook2("q.ini"), 1);
    EXPECT_EQ(Pre_WriteHook3edPrivateString("S", "k", "3", "p.ini"), 1);
    EXPECT_EQ(Pre_WriteHook2edPrivateString("T", "j", "2", "q.ini"), 1);
    // The file has changed while the hook is still in place, and the checks below find nothing
    // held. Unhooking therefore has nothing to merge and leaves k=3.
    EXPECT_EQ(read_bytes("p.ini"), "[S]\r\nk=3\r\n");
    EXPECT_EQ(read_bytes("q.ini"), "[T]\r\nj=2\r\n");
    EXPECT_EQ(FindHook3er("p.ini")->entries.GetItemsInContainer(), 0u);
    EXPECT_EQ(FindHook2er("q.ini")->sections.GetItemsInContainer(), 0u);
    EXPECT_EQ(UnHook("p.ini"), 1);
    EXPECT_EQ(UnHook2("q.ini"), 1);
    EXPECT_EQ(read_bytes("p.ini"), "[S]\r\nk=3\r\n");
}

TEST_F(HookTest, TriplesAndTheirTextForms)
{
    // A null string is written as an empty field, so the two bars stay and the third string keeps
    // its position.
    T3Strings triple("a", nullptr, "c");
    char text[16];
    EXPECT_STREQ(Item2String(triple, text), "a||c");
    T2Strings pair("x", "y");
    EXPECT_STREQ(Item2String(pair, text), "x|y");
    triple.Free();
    EXPECT_EQ(triple.first, nullptr);
    EXPECT_EQ(triple.third, nullptr);
}

// Builds items "s0", "s1" and so on, the second with a null third string to cover an empty last
// field. The caller deletes the list.
TIListImp<T3Strings>* make_list(int count)
{
    auto* list = new TIListImp<T3Strings>;
    for (int i = 0; i < count; ++i)
        list->Add(new T3Strings(("s" + std::to_string(i)).c_str(), "k", i == 1 ? nullptr : "v"));
    return list;
}

TEST_F(HookTest, MultiLineListsReplaceTheOldItems)
{
    write_bytes("p.ini", "[S]\r\nL?X=5\r\nL#0=a\r\nL#1=b\r\nL#2=c\r\nL#3=d\r\nL#4=e\r\nother=1\r\n");
    TIListImp<T3Strings>* list = make_list(3);
    EXPECT_EQ(WritePrivateMultiLinedList("S", "L", list, "p.ini"), 1);
    delete list;
    // The list had five items and now has three: the count and the first three lines are rewritten
    // in place, while L#3 and L#4 are removed so they cannot be read as part of the new list. The
    // key other is left alone.
    EXPECT_EQ(read_bytes("p.ini"), "[S]\r\nL?X=3\r\nL#0=s0|k|v\r\nL#1=s1|k|\r\nL#2=s2|k|v\r\nother=1\r\n");
    EXPECT_EQ(IsHooked("p.ini"), 0);

    TIListImp<T3Strings> empty;
    // An empty list is valid and stores a count of 0, while a null list is refused.
    EXPECT_EQ(WritePrivateMultiLinedList("S", "L", &empty, "p.ini"), 1);
    EXPECT_EQ(read_bytes("p.ini"), "[S]\r\nL?X=0\r\nother=1\r\n");
    EXPECT_EQ(WritePrivateMultiLinedList("S", "L", nullptr, "p.ini"), 0);
}

TEST_F(HookTest, AMultiLineListKeepsAnExistingHook)
{
    Hook("p.ini");
    WritePrivateString("A", "a", "1", "p.ini");
    TIListImp<T3Strings>* list = make_list(1);
    WritePrivateMultiLinedList("S", "L", list, "p.ini");
    delete list;
    EXPECT_EQ(IsHooked("p.ini"), 1);
    // The entry held before the call is already in the file, while the list's own lines are still
    // waiting in the hook.
    EXPECT_EQ(read_bytes("p.ini"), "[A]\r\na=1\r\n");
    UnHook("p.ini");
    // Here the count comes after the item because both keys are new and are added in the order
    // written. In the test above, L?X already existed and kept its place at the top.
    EXPECT_EQ(read_bytes("p.ini"), "[A]\r\na=1\r\n[S]\r\nL#0=s0|k|v\r\nL?X=1\r\n");
}

}  // namespace
