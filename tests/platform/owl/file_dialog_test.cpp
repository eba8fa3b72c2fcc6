/*
 * Runs the open and save dialogs over a temporary folder and checks the result, the chosen path,
 * the list, the message boxes and the layout down to single pixels. Execute returns when the
 * dialog has ended, so input is either queued before it or given from a callback that runs while
 * the dialog is open. The fixture's data carries the start folder, filter and file name into a
 * dialog and the choice back out, and successive dialogs in a test share it. Helpers read the
 * list, the name field and the positions of the controls from the live windows.
 */
#include "file_bytes.h"
#include "headless_screen.h"
#include "platform/owl/combo_box.h"
#include "platform/owl/file_dialog.h"
#include "platform/runtime/dos_file.h"
#include "temp_folder.h"
#include "text_fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace {

class FileDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The log and the scripted answers outlive a test, so leftovers would otherwise answer or
        // be counted in this one.
        windows::clear_message_box_log();
        windows::clear_message_box_script();
        // The names mix upper and lower case so that matching and sorting can be told apart from a
        // plain comparison.
        for (const char* name : {"a.img", "B.IMG", "c.bmp"})
            test_support::write_bytes(name, "x");
        std::filesystem::create_directory("sub");
        data.SetFilter("Images N/B (*.IMG)|*.IMG|Images N/B (*.BMP)|*.BMP|");
        // InitialDir points into folder_name, which is filled just below; a test changes the start
        // folder by rewriting that array.
        data.InitialDir = folder_name;
        std::string path = folder.path().string();
        // copy adds no terminator; the path ends properly because the array starts out filled with
        // zeros.
        path.copy(folder_name, path.size());
    }
    // First among the members, so it is destroyed last, after the screen.
    test_support::TempFolder folder;
    test_support::HeadlessScreen screen;
    char folder_name[260] = {};
    TOpenSaveDialog::TData data{OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_FILEMUSTEXIST};
};

TEST_F(FileDialogTest, TheListShowsFoldersAndTheFilesOfTheFilterWhateverTheirCase)
{
    // Queued ahead of Execute, whose message loop then finds it and ends the dialog.
    screen.key(VK_ESCAPE);
    TFileOpenDialog dialog(nullptr, data);
    EXPECT_EQ(dialog.Execute(), IDCANCEL);
    std::vector<std::string> shown;
    for (int i = 0; i < dialog.List().GetCount(); ++i)
        shown.push_back(dialog.List().GetString(i));
    // Folders come first, in brackets, then files in byte order: "B" (66) sorts before "a" (97).
    // "c.bmp" is left out by the first filter.
    EXPECT_EQ(shown, (std::vector<std::string>{"[..]", "[sub]", "B.IMG", "a.img"}));
}

TEST_F(FileDialogTest, ATypedNameIsConfirmedAndAMissingOneIsRefused)
{
    // Refused, the dialog stays; with nobody to answer it then ends as Cancel.
    screen.type("nul.img\r");
    TFileOpenDialog missing(nullptr, data);
    EXPECT_EQ(missing.Execute(), IDCANCEL);
    // A cancelled dialog must leave the caller's name empty.
    EXPECT_STREQ(data.FileName, "");
    ASSERT_FALSE(windows::message_box_log().empty());
    EXPECT_NE(windows::message_box_log()[0].text.find("nul.img"), std::string::npos);

    screen.type("a.IMG\r");
    TFileOpenDialog found(nullptr, data);
    EXPECT_EQ(found.Execute(), IDOK);
    // The name was typed as "a.IMG" but comes back spelled as it is on the disk.
    EXPECT_EQ(std::string(data.FileName), (folder.path() / "a.img").string());
}

TEST_F(FileDialogTest, SavingOverAFileAsksFirst)
{
    // The index counts from 1, so 2 is the *.BMP filter.
    data.FilterIndex = 2;
    windows::script_message_box_answer(IDNO);
    windows::script_message_box_answer(IDNO);
    screen.type("c.bmp\r");
    TFileSaveDialog refused(nullptr, data);
    EXPECT_EQ(refused.Execute(), IDCANCEL);
    EXPECT_STREQ(data.FileName, "");

    windows::script_message_box_answer(IDYES);
    screen.type("c.bmp\r");
    TFileSaveDialog accepted(nullptr, data);
    EXPECT_EQ(accepted.Execute(), IDOK);
    EXPECT_EQ(std::string(data.FileName), (folder.path() / "c.bmp").string());

    // Cleared so that the empty log checked at the end speaks for the third dialog alone.
    windows::clear_message_box_log();
    // The accepted dialog left its path here; without this the next one would start with that
    // name.
    data.FileName[0] = '\0';
    screen.type("nouveau.bmp\r");
    TFileSaveDialog created(nullptr, data);
    EXPECT_EQ(created.Execute(), IDOK);
    EXPECT_EQ(std::string(data.FileName), (folder.path() / "nouveau.bmp").string());
    EXPECT_TRUE(windows::message_box_log().empty());
}

// Keeps the order of the list, so comparing the result checks the sorting as well as the contents.
std::vector<std::string> listed(const TOpenSaveDialog& dialog)
{
    std::vector<std::string> shown;
    for (int i = 0; i < dialog.List().GetCount(); ++i)
        shown.push_back(dialog.List().GetString(i));
    return shown;
}

std::string name_field(HWND dialog)
{
    char text[260] = "";
    GetWindowText(GetDlgItem(dialog, 1152), text, sizeof text);
    return text;
}

// The types are the filter's, as given; the chosen one's pattern shows in the name field and lists its files;
// a pattern typed there lists its files, in the folder it names, and the type chosen goes back to the caller.
TEST_F(FileDialogTest, TheFiltersTypesAreOfferedAndAPatternTypedListsItsFiles)
{
    test_support::write_bytes("sub/x.txt", "x");
    // The steps act on one open dialog and build on each other: the type chosen in the second is
    // still the one returned at the end, and the folder entered in the last is where "x.txt" is
    // then found.
    struct Step {
        const char* what;
        std::function<void(test_support::HeadlessScreen&)> act;
        std::string field;
        std::vector<std::string> files;
    } const steps[] = {
        {"the start", [](test_support::HeadlessScreen&) {}, "*.IMG", {"[..]", "[sub]", "B.IMG", "a.img"}},
        {"the second type", [](test_support::HeadlessScreen& s) {
             // From the name field two tabs reach the types, and down moves from the first to the
             // second.
             s.key(VK_TAB);
             s.key(VK_TAB);
             s.key(VK_DOWN);
         }, "*.BMP", {"[..]", "[sub]", "c.bmp"}},
        {"*.* typed", [](test_support::HeadlessScreen& s) {
             // The same two stops backwards, so that the pattern is typed into the name field.
             s.key(VK_TAB, {VK_SHIFT});
             s.key(VK_TAB, {VK_SHIFT});
             s.type("*.*\r");
         }, "*.*", {"[..]", "[sub]", "B.IMG", "a.img", "c.bmp"}},
        {"?.img typed", [](test_support::HeadlessScreen& s) { s.type("?.img\r"); }, "?.img", {"[..]", "[sub]", "B.IMG", "a.img"}},
        {"sub\\*.TXT typed", [](test_support::HeadlessScreen& s) { s.type("sub\\*.TXT\r"); }, "*.TXT", {"[..]", "x.txt"}},
    };
    std::vector<std::string> descriptions;
    // A callback is lined up for each step before the dialog exists, and they run in turn during
    // the single Execute. They refer to the elements of steps, which live until the test ends.
    for (const Step& step : steps)
        screen.answer_next_dialog([&](HWND dialog) {
            step.act(screen);
            // The keys are only queued by act; the field and the list are current once they have
            // been handled.
            screen.run_until_idle();
            const auto* shown = dynamic_cast<const TOpenSaveDialog*>(TWindow::FromHandle(dialog));
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(name_field(dialog), step.field) << step.what;
            EXPECT_EQ(listed(*shown), step.files) << step.what;
            const auto* types = dynamic_cast<const TComboBox*>(TWindow::FromHandle(GetDlgItem(dialog, 1136)));
            ASSERT_NE(types, nullptr);
            // Read once, at the first step; later steps would append the same types again.
            if (descriptions.empty())
                for (int i = 0; i < types->GetCount(); ++i)
                    descriptions.push_back(types->GetString(i));
        });
    screen.answer_next_dialog([&](HWND) { screen.type("x.txt\r"); });
    TFileOpenDialog dialog(nullptr, data);
    EXPECT_EQ(dialog.Execute(), IDOK);
    EXPECT_EQ(descriptions, (std::vector<std::string>{"Images N/B (*.IMG)", "Images N/B (*.BMP)"}));
    EXPECT_EQ(std::string(data.FileName), (folder.path() / "sub" / "x.txt").string());
    // Typing patterns such as *.* leaves the chosen type alone.
    EXPECT_EQ(data.FilterIndex, 2);
}

// After the dialog's own box (a missing file, a file not to be replaced, from the name field or from the
// list), the name field has the focus, its text selected: the name typed next replaces it.
TEST_F(FileDialogTest, AfterItsOwnBoxTheNameFieldHasTheFocusItsTextSelected)
{
    // The line of "c.bmp" in the list: "[..]", "[sub]", "c.bmp".
    auto double_click_c_bmp = [this](HWND dialog) {
        HWND list = GetDlgItem(dialog, 1120);
        // Rows are 16 pixels high, so y = 2 * 16 + 8 = 40 is the middle of the third row. Two
        // clicks with no time between them count as a double click.
        screen.click_client(list, {20, 2 * 16 + 8});
        screen.click_client(list, {20, 2 * 16 + 8});
    };
    struct Case {
        const char* what;
        bool save;
        std::function<void(HWND)> act;
        const char* answer;  // to the box
        // Typed with no click or tab before it, so it arrives in the name field only if the focus
        // went back there, and gives the right name only if it replaces the old text.
        const char* then;
        const char* chosen;
    } const cases[] = {
        {"open, typed", false, [this](HWND) { screen.type("nul.img\r"); }, "\r", "a.img\r", "a.img"},
        {"save, typed", true, [this](HWND) { screen.type("c.bmp\r"); }, "n", "nouveau.bmp\r", "nouveau.bmp"},
        {"save, from the list", true, double_click_c_bmp, "n", "nouveau.bmp\r", "nouveau.bmp"},
    };
    for (const Case& c : cases) {
        windows::clear_message_box_log();
        // The save cases need the *.BMP filter: it is what puts "c.bmp" on the third row for the
        // double click.
        data.FilterIndex = c.save ? 2 : 1;
        data.FileName[0] = '\0';
        screen.answer_next_dialog([&](HWND dialog) {
            c.act(dialog);
            screen.type(c.answer);
            screen.type(c.then);
        });
        std::unique_ptr<TOpenSaveDialog> dialog;
        if (c.save)
            dialog = std::make_unique<TFileSaveDialog>(nullptr, data);
        else
            dialog = std::make_unique<TFileOpenDialog>(nullptr, data);
        EXPECT_EQ(dialog->Execute(), IDOK) << c.what;
        EXPECT_EQ(std::string(data.FileName), (folder.path() / c.chosen).string()) << c.what;
        // One box, the one answered: the second name raised none. "nouveau.bmp" can serve twice
        // because choosing a name creates no file.
        EXPECT_EQ(windows::message_box_log().size(), 1u) << c.what;
    }
}

// Between its frame and its caption a button keeps a clear column on each side.
// A start folder given as "." or relative is shown, and names are chosen in it, from the root.
TEST_F(FileDialogTest, ARelativeStartFolderIsShownWhole)
{
    const std::string here = std::filesystem::current_path().string();
    // Both spellings lead to the current folder, so one expected path serves for the two.
    for (const char* start : {".", "sub/.."}) {
        std::string(start).copy(folder_name, sizeof folder_name - 1);
        // The array still holds the longer path from SetUp, and its tail would follow the new text
        // without this terminator.
        folder_name[std::string(start).size()] = '\0';
        screen.type("a.img\r");
        TFileOpenDialog dialog(nullptr, data);
        EXPECT_EQ(dialog.Execute(), IDOK) << start;
        EXPECT_EQ(dialog.Folder(), here) << start;
        EXPECT_EQ(std::string(data.FileName), (std::filesystem::path(here) / "a.img").string()) << start;
    }
}

// The folder's and files' names are UTF-8 on disk and Windows-1252 in the dialog; a name Windows-1252
// cannot hold is shown and chosen as the file system gave it.
TEST_F(FileDialogTest, AccentedNamesAreListedAndChosenAsTheProgramWritesThem)
{
    // Disk names are written as u8 literals and turned into plain bytes here. Ordinary literals
    // are in the dialog's encoding, so the two kinds must not be swapped.
    auto utf8 = [](const char8_t* text) { return std::string(reinterpret_cast<const char*>(text)); };
    std::filesystem::create_directories(utf8(u8"dossier à espaces/sous-dossier é"));
    test_support::write_bytes(utf8(u8"dossier à espaces/été.IMG"), "x");
    test_support::write_bytes(utf8(u8"dossier à espaces/日本.img"), "x");
    const std::string start = folder.path().string() + "/dossier à espaces";
    start.copy(folder_name, start.size());
    folder_name[start.size()] = '\0';

    // The second case shows that ".." stays in the result while the names after it take the
    // spelling on the disk. The third types the UTF-8 bytes of the name directly, three for each
    // character. In the fourth the first return enters the folder and the second gives the file to
    // save in it.
    struct Case {
        const char* typed;
        bool save;
        std::string chosen;  // after the start folder
    } const cases[] = {
        {"été.img\r", false, "/été.IMG"},
        {"..\\DOSSIER à ESPACES\\été.img\r", false, "/../dossier à espaces/été.IMG"},
        {"\xE6\x97\xA5\xE6\x9C\xAC.img\r", false, utf8(u8"/日本.img")},
        {"sous-dossier é\rimage é.img\r", true, "/sous-dossier é/image é.img"},
    };
    for (const Case& c : cases) {
        data.FileName[0] = '\0';
        screen.type(c.typed);
        std::unique_ptr<TOpenSaveDialog> dialog;
        if (c.save)
            dialog = std::make_unique<TFileSaveDialog>(nullptr, data);
        else
            dialog = std::make_unique<TFileOpenDialog>(nullptr, data);
        ASSERT_EQ(dialog->Execute(), IDOK) << c.typed;
        EXPECT_EQ(std::string(data.FileName), start + c.chosen) << c.typed;
        // The path goes to dos_fopen just as the dialog returned it; the save case creates its
        // file this way.
        std::FILE* file = dos_fopen(data.FileName, c.save ? "wb" : "rb");
        ASSERT_NE(file, nullptr) << c.typed;
        std::fclose(file);
    }
    const std::string saved = utf8(u8"dossier à espaces/sous-dossier é/image é.img");
    // The file saved above must exist under its UTF-8 name, which shows that the accents were
    // converted on the way to the disk.
    EXPECT_TRUE(std::filesystem::is_regular_file(saved));

    screen.key(VK_ESCAPE);
    TFileOpenDialog dialog(nullptr, data);
    EXPECT_EQ(dialog.Execute(), IDCANCEL);
    EXPECT_EQ(dialog.Folder(), start);
    std::vector<std::string> shown;
    for (int i = 0; i < dialog.List().GetCount(); ++i)
        shown.push_back(dialog.List().GetString(i));
    // Byte order again: the Japanese name begins with 0xE6 and "é" is 0xE9 in Windows-1252. The
    // saved image is in the subfolder and so does not appear.
    const std::vector<std::string> listed{"[..]", "[sous-dossier é]", utf8(u8"日本.img"), "été.IMG"};
    EXPECT_EQ(shown, listed);
}

TEST_F(FileDialogTest, TheButtonsShowTheirCaptionsWhole)
{
    for (bool save : {false, true}) {
        std::unique_ptr<TOpenSaveDialog> dialog;
        if (save)
            dialog = std::make_unique<TFileSaveDialog>(nullptr, data);
        else
            dialog = std::make_unique<TFileOpenDialog>(nullptr, data);
        // Created without Execute, so no modal loop runs and the test itself decides when to paint
        // and when to close.
        ASSERT_TRUE(dialog->Create());
        dialog->Show(SW_SHOWNORMAL);
        screen.run_until_idle();
        for (int id : {IDOK, IDCANCEL}) {
            HWND button = GetDlgItem(*dialog, id);
            RECT r;
            GetClientRect(button, &r);
            // The three outer rows are skipped as frame. In a button 80 pixels wide the columns
            // looked at are 2 and 77; a caption too wide for its button would leave ink there.
            for (int y = 3; y < r.bottom - 3; ++y)
                for (int x : {2, static_cast<int>(r.right) - 3})
                    EXPECT_EQ(screen.client_pixel(button, x, y), GetSysColor(COLOR_BTNFACE))
                        << (save ? "save " : "open ") << id << " at " << x << "," << y;
        }
        dialog->Destroy(IDCANCEL);
        screen.run_until_idle();
    }
}

// How the folder's label lays the dialog out: its lines, and where they put the controls and the dialog.
struct Layout {
    // Stays null if the window is not an open or save dialog.
    HWND window = nullptr;
    std::string label;  // the label's text, its lines joined
    int lines = 0;
    int label_height = 0;
    int list_top = 0;  // in the dialog
    int ok_top = 0;
    int types_bottom = 0;
    RECT client{};
    RECT frame{};  // on the screen
};

// Goes through screen coordinates to the dialog's client area, so the dialog's own caption and
// border are not counted.
int top_in(HWND dialog, HWND control, bool bottom = false)
{
    RECT r;
    GetWindowRect(control, &r);
    POINT p{r.left, bottom ? r.bottom : r.top};
    ScreenToClient(dialog, &p);
    return p.y;
}

Layout layout_of(HWND dialog)
{
    Layout l;
    const auto* shown = dynamic_cast<const TOpenSaveDialog*>(TWindow::FromHandle(dialog));
    // The zeros returned here do not pass for a layout: with 0 lines the list is expected at 56 -
    // 16 = 40, not 0.
    if (shown == nullptr)
        return l;
    l.window = shown->FolderLabel().HWindow;
    const std::string text = shown->FolderLabel().GetCaption();
    // Breaks are counted, so a text without one is a single line.
    l.lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    std::remove_copy(text.begin(), text.end(), std::back_inserter(l.label), '\n');
    RECT r;
    GetClientRect(l.window, &r);
    l.label_height = r.bottom;
    l.list_top = top_in(dialog, GetDlgItem(dialog, 1120));
    l.ok_top = top_in(dialog, GetDlgItem(dialog, IDOK));
    l.types_bottom = top_in(dialog, GetDlgItem(dialog, 1136), true);
    GetClientRect(dialog, &l.client);
    GetWindowRect(dialog, &l.frame);
    return l;
}

// Each line of the label under the last, every text of the dialog whole, the controls under the label moved
// down by what its lines add, the dialog grown as much, within the screen.
void expect_laid_out(test_support::HeadlessScreen& screen, HWND dialog, const std::string& what)
{
    const Layout l = layout_of(dialog);
    const auto cuts = test_support::cut_texts(dialog);
    EXPECT_TRUE(cuts.empty()) << what << ": " << ::testing::PrintToString(cuts);
    // The first line is part of the basic layout and adds nothing. Three lines give 48 - 16 = 32,
    // which puts the list at 88 and makes the dialog 332 high.
    const int grown = l.lines * 16 - 16;
    EXPECT_EQ(l.label_height, l.lines * 16) << what;
    EXPECT_EQ(l.list_top, 56 + grown) << what;
    EXPECT_EQ(l.ok_top, 56 + grown) << what;
    EXPECT_LE(l.types_bottom, l.client.bottom) << what;
    EXPECT_EQ(l.frame.bottom - l.frame.top, 300 + grown) << what;
    EXPECT_GE(l.frame.top, 0) << what;
    // This bounds the label: 12 lines make the dialog 300 + 176 = 476 high, and a thirteenth would
    // take it to 492, past the bottom of the screen.
    EXPECT_LE(l.frame.bottom, 480) << what;
    // The pixels below are read from the screen, so pending painting has to be done first.
    screen.run_until_idle();
    for (int line = 0; line < l.lines; ++line) {
        // One pixel in the text colour is enough; both loops stop there. A line pushed out of the
        // label or painted over would have none.
        bool inked = false;
        for (int y = line * 16; y < line * 16 + 16 && !inked; ++y)
            for (int x = 0; x < 330 && !inked; ++x)
                inked = screen.client_pixel(l.window, x, y) == GetSysColor(COLOR_WINDOWTEXT);
        EXPECT_TRUE(inked) << what << ", line " << line;
    }
}

// Folders under a start, one a name of 38 characters: each takes a line of its own.
std::string deeper(const std::string& start, int levels, char letter)
{
    std::string path = start;
    for (int k = 0; k < levels; ++k) {
        // The letter moves on with the depth, a, b, c and so on, so the levels have different
        // names and a label showing the wrong one is noticed.
        path += "/dossier " + std::string(1, static_cast<char>(letter + k)) + " au nom long de trente-huit car";
        std::filesystem::create_directories(path);
    }
    return path;
}

// A folder deeper than a label's line shows whole, broken into as many lines as it needs; the root
// keeps the dialog as it has always been; one deeper than the screen can hold keeps its end.
TEST_F(FileDialogTest, TheFolderShowsWholeOnAsManyLinesAsItNeeds)
{
    // A single name of 100 characters has no separator to break at, so the label has to split
    // inside it.
    const std::string long_name = folder.path().string() + "/" + std::string(100, 'n') + "/fin";
    std::filesystem::create_directories(long_name);
    struct Case {
        const char* what;
        std::string start;
        bool cut;
    } const cases[] = {
        {"the root", "/", false},
        {"deep", deeper(folder.path().string(), 4, 'a'), false},
        {"a name longer than a line", long_name, false},
        {"deeper than the screen", deeper(folder.path().string(), 14, 'a'), true},
    };
    for (const Case& c : cases) {
        // InitialDir keeps a pointer into this string, which must therefore last until Execute
        // returns.
        std::string initial = c.start;
        data.InitialDir = initial.data();
        screen.answer_next_dialog([&](HWND dialog) {
            expect_laid_out(screen, dialog, c.what);
            const Layout l = layout_of(dialog);
            if (c.cut) {
                EXPECT_EQ(l.lines, 12) << c.what;
                // The ellipsis is one byte in Windows-1252, so substr(1) below removes exactly it
                // and leaves a piece that must be the end of the path.
                ASSERT_EQ(l.label.rfind("…", 0), 0u) << c.what;
                EXPECT_TRUE(c.start.ends_with(l.label.substr(1))) << c.what;
                // More than 432 characters in 12 lines: the lines must be well filled, not merely
                // numerous.
                EXPECT_GT(l.label.size(), 12u * 36) << c.what;
            } else {
                // With the breaks removed the label must equal the path, so breaking a line may
                // neither drop nor add a character.
                EXPECT_EQ(l.label, c.start) << c.what;
            }
            if (c.start == "/") {
                // The basic size, 360 by 300, with 90 rows left above and 90 below on a screen 480
                // high.
                EXPECT_EQ(l.frame, (RECT{140, 90, 500, 390}));
            }
            // Posted, not sent, so the dialog closes after this callback has returned.
            PostMessage(dialog, WM_COMMAND, IDCANCEL, 0);
        });
        TFileOpenDialog dialog(nullptr, data);
        EXPECT_EQ(dialog.Execute(), IDCANCEL) << c.what;
    }
}

// The label follows the folder the person moves to, and the dialog's layout with it.
TEST_F(FileDialogTest, MovingToAnotherFolderLaysTheDialogOutAgain)
{
    std::string start = deeper(folder.path().string(), 3, 'a');
    data.InitialDir = start.data();
    struct Step {
        const char* typed;
        int lines;  // more than at the start
        std::string folder;
    } const steps[] = {
        {"", 0, start},
        {"..\r", -1, start.substr(0, start.rfind('/'))},
        {"dossier c au nom long de trente-huit car\r", 0, start},
        {"/\r", 0, "/"},
    };
    screen.answer_next_dialog([&](HWND dialog) {
        // The number of lines depends on how long the temporary folder's path is, so later steps
        // are measured against this one.
        const int at_start = layout_of(dialog).lines;
        EXPECT_GE(at_start, 4);
        for (const Step& step : steps) {
            // The first step types nothing and checks the dialog as it opened. Going up drops one
            // long name and so one line, and typing that name brings the line back.
            screen.type(step.typed);
            screen.run_until_idle();
            expect_laid_out(screen, dialog, step.folder);
            const Layout l = layout_of(dialog);
            EXPECT_EQ(l.label, step.folder);
            // The root is one line whatever the start was, so its step's own number is not used.
            EXPECT_EQ(l.lines, step.folder == "/" ? 1 : at_start + step.lines) << step.folder;
        }
        // After growing and shrinking, the dialog must be back at the exact place and size it has
        // when opened at the root.
        EXPECT_EQ(layout_of(dialog).frame, (RECT{140, 90, 500, 390}));
        PostMessage(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    TFileOpenDialog dialog(nullptr, data);
    EXPECT_EQ(dialog.Execute(), IDCANCEL);
}

}  // namespace
