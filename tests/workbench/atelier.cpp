/*
 * Brings the workbench's main window up on a simulated board before a test and takes it down
 * afterwards. SetUp resets the board and its clock before DemarrageCarte starts it, then builds
 * the frame around fen; command and state act on that pair. Messages are pumped until idle after
 * each of these changes, so a test reads settled windows.
 */
#include "atelier.h"

#include "imaging/board.h"
#include "imaging/planes.h"
#include "platform/board/board.h"
#include "platform/board/clock.h"
#include "platform/windows/menu.h"
#include "platform/windows/resources.h"
#include "workbench/ressources.h"
#include "workbench/vue.h"

void Atelier::SetUp()
{
    board::reset(board::Settings{true, 0x1, true});
    board::use_virtual_clock(12 * 360000L, 1);
    modcoul = modseq = 0;
    ASSERT_EQ(DemarrageCarte(8), 1);
    DefinitRessourcesAtelier(platform::application_instance());
    windows::clear_message_box_log();
    fen = new TFen(nullptr);
    frame = new TFrameWindow(nullptr, "Atelier", fen);
    frame->AssignMenu("COMMANDS");
    frame->Attr.X = 0;
    frame->Attr.Y = 0;
    frame->Attr.W = 640;
    frame->Attr.H = 480;
    frame->Create();
    frame->Show(SW_SHOWNORMAL);
    screen.run_until_idle();
}

void Atelier::TearDown()
{
    // Views are shut before the frame; slots of TAffimPtr without a view are null.
    for (auto*& view : TAffimPtr)
        if (view)
            view->ShutDownWindow();
    frame->ShutDownWindow();
    screen.run_until_idle();
    modcoul = modseq = 0;
}

void Atelier::command(UINT id)
{
    fen->SendMessage(WM_COMMAND, id);
    screen.run_until_idle();
}

UINT Atelier::state(UINT id) const
{
    return GetMenuState(GetMenu(*frame), id, MF_BYCOMMAND);
}

std::string Atelier::last_box() const
{
    return screen.boxes().empty() ? "" : screen.boxes().back().caption;
}
