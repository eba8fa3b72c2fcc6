/*
 * Sets the program's global state to known values, starts the application on simulated hardware
 * and takes it down again, so that tests can follow one another in one process. A test calls ini()
 * before start() if the program is to read settings; start() then prepares the board, the globals
 * and the arguments before it creates the application. Input goes through command(), which waits
 * until the screen is idle.
 */
#include "programme_vorn.h"

#include <fstream>
#include <sstream>

#include "imaging/board.h"
#include "imaging/image_files.h"
#include "imaging/planes.h"
#include "platform/board/board.h"
#include "platform/board/clock.h"
#include "platform/windows/menu.h"
#include "platform/windows/resources.h"
#include "reader/demarrage_vorn.h"
#include "reader/wvorn/support.h"
#include "source/erreur.h"
#include "source/profile.h"
#include "source/ruban.h"
#include "source/trace.h"
#include "workbench/outils.h"

namespace reader_test {

namespace {

void Commandes(HMENU menu, std::vector<UINT>& ids)
{
    // The submenu is tried first because GetMenuItemID gives 0xFFFFFFFF for an item that opens
    // one; separators have id 0, and neither is a command.
    for (int k = 0; k < GetMenuItemCount(menu); ++k) {
        if (HMENU sous = GetSubMenu(menu, k))
            Commandes(sous, ids);
        else if (const UINT id = GetMenuItemID(menu, k); id != 0 && id != 0xFFFFFFFFu)
            ids.push_back(id);
    }
}

}  // namespace

std::vector<UINT> CommandesFlottantes(HWND window)
{
    std::vector<UINT> ids;
    // The cast gives null for a window of another class, and the list then stays empty.
    if (auto* outil = dynamic_cast<TAssociatif*>(TWindow::FromHandle(window))) {
        TPopupMenu menu;
        outil->GenereMenuFlottant(menu);
        Commandes(menu, ids);
    }
    return ids;
}

void ProgrammeVorn::ini(const std::vector<std::string>& lines)
{
    std::ofstream file(folder.file(ini_name()), std::ios::binary);
    for (const std::string& line : lines)
        file << line << "\r\n";
}

std::string ProgrammeVorn::ini_text() const
{
    std::ifstream file(folder.file(ini_name()), std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

void ProgrammeVorn::start(std::vector<std::string> args)
{
    board::reset(board::Settings{true, 0x1, true});
    board::use_virtual_clock(12 * 360000L, 1);
    modcoul = modseq = 0;
    fRecordCommand = 0;
    wMessOK = 1;
    // A failed assertion leaves only start(), not the calling test, and app is then still null.
    ASSERT_EQ(DemarrageCarte(8), 1);
    fDOSIniAccess = 0;
    initialise();
    args.insert(args.begin(), "programme");
    arguments = args;
    // argv_ points into the strings of arguments, so that vector must not change while the program
    // runs. The closing null is not counted: start({"a.img"}) gives argc_ = 2 and three pointers.
    pointers.clear();
    for (auto& a : arguments)
        pointers.push_back(a.data());
    pointers.push_back(nullptr);
    argc_ = static_cast<int>(arguments.size());
    argv_ = pointers.data();
    app = application();
    app->Start();
    screen.run_until_idle();
}

void ProgrammeVorn::initialise()
{
    InitialiseTextesWvorn();
    fFullScreenStartDef = 1;
    DemarrageProgrammeSymboles(platform::application_instance());
}

std::unique_ptr<TAppVorn> ProgrammeVorn::application()
{
    return std::make_unique<TAppVornSupport>();
}

void ProgrammeVorn::stop()
{
    // The windows must go first, while the globals they may use still hold; the idle run then
    // handles the messages left by their destruction. TearDown calls stop() even if the test
    // already did, and resetting an empty pointer does nothing.
    app.reset();  // the application deletes its frame
    screen.run_until_idle();
    // The dialogs' shared data outlives the program: the next test starts with no file named.
    DonneNomFichier("");
    FileData.InitialDir = nullptr;
    modcoul = modseq = 0;
    argc_ = 0;
    argv_ = nullptr;
    fTracage = 0;
    fRuban = 0;
    wMessOK = 1;
}

std::string ProgrammeVorn::plane_file(const std::string& name, unsigned char (*f)(int, int))
{
    std::vector<unsigned char> plane(65536);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            plane[y * 256 + x] = f(x, y);
    const std::string path = folder.file(name);
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value.
    EXPECT_EQ(WMN(path.c_str(), plane.data()), 1);
    return path;
}

void ProgrammeVorn::command(UINT id)
{
    ASSERT_NE(pFenetreVorn, nullptr);
    pFenetreVorn->SendMessage(WM_COMMAND, id);
    screen.run_until_idle();
}

std::string ProgrammeVorn::item_text(HMENU menu, int position)
{
    // Zeroed so that a position without text gives an empty string; a longer text is cut to 127
    // characters.
    char text[128] = {};
    GetMenuString(menu, static_cast<UINT>(position), text, sizeof text, MF_BYPOSITION);
    return text;
}

}  // namespace reader_test
