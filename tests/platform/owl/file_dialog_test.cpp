#include "file_bytes.h"
#include "headless_screen.h"
#include "platform/owl/combo_box.h"
#include "platform/owl/file_dialog.h"
#include "platform/runtime/dos_file.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace {

class FileDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        windows::clear_message_box_log();
        windows::clear_message_box_script();
        for (const char* name : {"a.img", "B.IMG", "c.bmp"})
            test_support::write_bytes(name, "x");
        std::filesystem::create_directory("sub");
        data.SetFilter("Images N/B (*.IMG)|*.IMG|Images N/B (*.BMP)|*.BMP|");
        data.InitialDir = folder_name;
        std::string path = folder.path().string();
        path.copy(folder_name, path.size());
    }
    test_support::TempFolder folder;
    test_support::HeadlessScreen screen;
    char folder_name[260] = {};
    TOpenSaveDialog::TData data{OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_FILEMUSTEXIST};
};

TEST_F(FileDialogTest, TheListShowsFoldersAndTheFilesOfTheFilterWhateverTheirCase)
{
    screen.key(VK_ESCAPE);
    TFileOpenDialog dialog(nullptr, data);
    EXPECT_EQ(dialog.Execute(), IDCANCEL);
    std::vector<std::string> shown;
    for (int i = 0; i < dialog.List().GetCount(); ++i)
        shown.push_back(dialog.List().GetString(i));
    EXPECT_EQ(shown, (std::vector<std::string>{"[..]", "[sub]", "B.IMG", "a.img"}));
}

TEST_F(FileDialogTest, ATypedNameIsConfirmedAndAMissingOneIsRefused)
{
    // Refused, the dialog stays; with nobody to answer it then ends as Cancel.
    screen.type("nul.img\r");
    TFileOpenDialog missing(nullptr, data);
    EXPECT_EQ(missing.Execute(), IDCANCEL);
    EXPECT_STREQ(data.FileName, "");
    ASSERT_FALSE(windows::message_box_log().empty());
    EXPECT_NE(windows::message_box_log()[0].text.find("nul.img"), std::string::npos);

    screen.type("a.IMG\r");
    TFileOpenDialog found(nullptr, data);
    EXPECT_EQ(found.Execute(), IDOK);
    EXPECT_EQ(std::string(data.FileName), (folder.path() / "a.img").string());
}

TEST_F(FileDialogTest, SavingOverAFileAsksFirst)
{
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

    windows::clear_message_box_log();
    data.FileName[0] = '\0';
    screen.type("nouveau.bmp\r");
    TFileSaveDialog created(nullptr, data);
    EXPECT_EQ(created.Execute(), IDOK);
    EXPECT_EQ(std::string(data.FileName), (folder.path() / "nouveau.bmp").string());
    EXPECT_TRUE(windows::message_box_log().empty());
}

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
    struct Step {
        const char* what;
        std::function<void(test_support::HeadlessScreen&)> act;
        std::string field;
        std::vector<std::string> files;
    } const steps[] = {
        {"the start", [](test_support::HeadlessScreen&) {}, "*.IMG", {"[..]", "[sub]", "B.IMG", "a.img"}},
        {"the second type", [](test_support::HeadlessScreen& s) {
             s.key(VK_TAB);
             s.key(VK_TAB);
             s.key(VK_DOWN);
         }, "*.BMP", {"[..]", "[sub]", "c.bmp"}},
        {"*.* typed", [](test_support::HeadlessScreen& s) {
             s.key(VK_TAB, {VK_SHIFT});
             s.key(VK_TAB, {VK_SHIFT});
             s.type("*.*\r");
         }, "*.*", {"[..]", "[sub]", "B.IMG", "a.img", "c.bmp"}},
        {"?.img typed", [](test_support::HeadlessScreen& s) { s.type("?.img\r"); }, "?.img", {"[..]", "[sub]", "B.IMG", "a.img"}},
        {"sub\\*.TXT typed", [](test_support::HeadlessScreen& s) { s.type("sub\\*.TXT\r"); }, "*.TXT", {"[..]", "x.txt"}},
    };
    std::vector<std::string> descriptions;
    for (const Step& step : steps)
        screen.answer_next_dialog([&](HWND dialog) {
            step.act(screen);
            screen.run_until_idle();
            const auto* shown = dynamic_cast<const TOpenSaveDialog*>(TWindow::FromHandle(dialog));
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(name_field(dialog), step.field) << step.what;
            EXPECT_EQ(listed(*shown), step.files) << step.what;
            const auto* types = dynamic_cast<const TComboBox*>(TWindow::FromHandle(GetDlgItem(dialog, 1136)));
            ASSERT_NE(types, nullptr);
            if (descriptions.empty())
                for (int i = 0; i < types->GetCount(); ++i)
                    descriptions.push_back(types->GetString(i));
        });
    screen.answer_next_dialog([&](HWND) { screen.type("x.txt\r"); });
    TFileOpenDialog dialog(nullptr, data);
    EXPECT_EQ(dialog.Execute(), IDOK);
    EXPECT_EQ(descriptions, (std::vector<std::string>{"Images N/B (*.IMG)", "Images N/B (*.BMP)"}));
    EXPECT_EQ(std::string(data.FileName), (folder.path() / "sub" / "x.txt").string());
    EXPECT_EQ(data.FilterIndex, 2);
}

// After the dialog's own box (a missing file, a file not to be replaced, from the name field or from the
// list), the name field has the focus, its text selected: the name typed next replaces it.
TEST_F(FileDialogTest, AfterItsOwnBoxTheNameFieldHasTheFocusItsTextSelected)
{
    // The line of "c.bmp" in the list: "[..]", "[sub]", "c.bmp".
    auto double_click_c_bmp = [this](HWND dialog) {
        HWND list = GetDlgItem(dialog, 1120);
        screen.click_client(list, {20, 2 * 16 + 8});
        screen.click_client(list, {20, 2 * 16 + 8});
    };
    struct Case {
        const char* what;
        bool save;
        std::function<void(HWND)> act;
        const char* answer;  // to the box
        const char* then;
        const char* chosen;
    } const cases[] = {
        {"open, typed", false, [this](HWND) { screen.type("nul.img\r"); }, "\r", "a.img\r", "a.img"},
        {"save, typed", true, [this](HWND) { screen.type("c.bmp\r"); }, "n", "nouveau.bmp\r", "nouveau.bmp"},
        {"save, from the list", true, double_click_c_bmp, "n", "nouveau.bmp\r", "nouveau.bmp"},
    };
    for (const Case& c : cases) {
        windows::clear_message_box_log();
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
        EXPECT_EQ(windows::message_box_log().size(), 1u) << c.what;
    }
}

// Between its frame and its caption a button keeps a clear column on each side.
// A start folder given as "." or relative is shown, and names are chosen in it, from the root.
TEST_F(FileDialogTest, ARelativeStartFolderIsShownWhole)
{
    const std::string here = std::filesystem::current_path().string();
    for (const char* start : {".", "sub/.."}) {
        std::string(start).copy(folder_name, sizeof folder_name - 1);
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
    auto utf8 = [](const char8_t* text) { return std::string(reinterpret_cast<const char*>(text)); };
    std::filesystem::create_directories(utf8(u8"dossier à espaces/sous-dossier é"));
    test_support::write_bytes(utf8(u8"dossier à espaces/été.IMG"), "x");
    test_support::write_bytes(utf8(u8"dossier à espaces/日本.img"), "x");
    const std::string start = folder.path().string() + "/dossier à espaces";
    start.copy(folder_name, start.size());
    folder_name[start.size()] = '\0';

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
        std::FILE* file = dos_fopen(data.FileName, c.save ? "wb" : "rb");
        ASSERT_NE(file, nullptr) << c.typed;
        std::fclose(file);
    }
    const std::string saved = utf8(u8"dossier à espaces/sous-dossier é/image é.img");
    EXPECT_TRUE(std::filesystem::is_regular_file(saved));

    screen.key(VK_ESCAPE);
    TFileOpenDialog dialog(nullptr, data);
    EXPECT_EQ(dialog.Execute(), IDCANCEL);
    EXPECT_EQ(dialog.Folder(), start);
    std::vector<std::string> shown;
    for (int i = 0; i < dialog.List().GetCount(); ++i)
        shown.push_back(dialog.List().GetString(i));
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
        ASSERT_TRUE(dialog->Create());
        dialog->Show(SW_SHOWNORMAL);
        screen.run_until_idle();
        for (int id : {IDOK, IDCANCEL}) {
            HWND button = GetDlgItem(*dialog, id);
            RECT r;
            GetClientRect(button, &r);
            for (int y = 3; y < r.bottom - 3; ++y)
                for (int x : {2, static_cast<int>(r.right) - 3})
                    EXPECT_EQ(screen.client_pixel(button, x, y), GetSysColor(COLOR_BTNFACE))
                        << (save ? "save " : "open ") << id << " at " << x << "," << y;
        }
        dialog->Destroy(IDCANCEL);
        screen.run_until_idle();
    }
}

}  // namespace
