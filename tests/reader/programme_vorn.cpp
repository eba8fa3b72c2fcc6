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
#include "source/erreur.h"
#include "source/profile.h"
#include "source/ruban.h"
#include "source/trace.h"

namespace reader_test {

void ProgrammeVorn::ini(const std::vector<std::string>& lines)
{
    std::ofstream file(folder.file("wvorn.ini"), std::ios::binary);
    for (const std::string& line : lines)
        file << line << "\r\n";
}

std::string ProgrammeVorn::ini_text() const
{
    std::ifstream file(folder.file("wvorn.ini"), std::ios::binary);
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
    ASSERT_EQ(DemarrageCarte(8), 1);
    fDOSIniAccess = 0;
    InitialiseTextesWvorn();
    fFullScreenStartDef = 1;
    DemarrageProgrammeSymboles(platform::application_instance());
    args.insert(args.begin(), "wvorn");
    arguments = args;
    pointers.clear();
    for (auto& a : arguments)
        pointers.push_back(a.data());
    pointers.push_back(nullptr);
    argc_ = static_cast<int>(arguments.size());
    argv_ = pointers.data();
    app = std::make_unique<TAppVornSupport>();
    app->Start();
    screen.run_until_idle();
}

void ProgrammeVorn::stop()
{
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
    char text[128] = {};
    GetMenuString(menu, static_cast<UINT>(position), text, sizeof text, MF_BYPOSITION);
    return text;
}

}  // namespace reader_test
