/*
 * Starts the program for a test, plays the user's part and takes the program down again. start()
 * resets the board, the clock and the globals, loads the resources, and only then creates the
 * application; TearDown() undoes this in the other direction. Most gestures end by running the
 * screen until idle, so that a test reads settled state. answer_input() and cancel_next_dialog()
 * do not: they must come before the command that opens the dialog.
 */
#include "programme.h"

#include "imaging/board.h"
#include "imaging/image_files.h"
#include "imaging/planes.h"
#include "platform/board/board.h"
#include "platform/board/clock.h"
#include "platform/windows/menu.h"
#include "platform/windows/resources.h"
#include "workbench/image_dib.h"
#include "workbench/ressources.h"

void Programme::start(int planes, std::vector<std::string> args)
{
    board::reset(board::Settings{true, 0x1, true});
    // An hour is 360000 units, hundredths of a second, so the clock starts at noon.
    board::use_virtual_clock(12 * 360000L, 1);
    modcoul = modseq = 0;
    pseudo = 0;
    seuinf = 0;
    seusup = 255;
    windows::clear_message_box_log();
    ASSERT_EQ(DemarrageCarte(planes), 1);
    InitialiseTextesProgramme();
    DefinitRessourcesAtelier(platform::application_instance());
    DefinitRessourcesProgramme(platform::application_instance());
    args.insert(args.begin(), "wqubren");
    arguments = args;
    pointers.clear();
    // The pointers are taken once the list is complete, since inserting into it could move the
    // strings. Both vectors are members because argv_ keeps pointing into them after start()
    // returns.
    for (auto& a : arguments)
        pointers.push_back(a.data());
    // The list ends with a null pointer, as main's argv does.
    pointers.push_back(nullptr);
    argc_ = static_cast<int>(arguments.size());
    argv_ = pointers.data();
    app = std::make_unique<TAppPerso>();
    app->Start();
    screen.run_until_idle();
}

void Programme::TearDown()
{
    // The application goes first, while the globals and arguments it may use are still in place.
    app.reset();  // the application deletes its frame
    screen.run_until_idle();
    modcoul = modseq = 0;
    pseudo = 0;
    argc_ = 0;
    argv_ = nullptr;
}

void Programme::command(UINT id)
{
    CadrePerso->SendMessage(WM_COMMAND, id);
    screen.run_until_idle();
}

namespace {

// The popup, at any depth under the menu, that holds the command; null when none does.
HMENU PopupDe(HMENU menu, UINT id)
{
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        // An item that opens a popup is searched in depth and its own id is not compared.
        if (HMENU sub = GetSubMenu(menu, i)) {
            if (HMENU found = PopupDe(sub, id))
                return found;
        } else if (GetMenuItemID(menu, i) == id) {
            return menu;
        }
    }
    return nullptr;
}

}  // namespace

bool Programme::greyed(UINT id)
{
    HMENU popup = PopupDe(GetMenu(*CadrePerso), id);
    EXPECT_NE(popup, nullptr) << id;
    // The program sets the grey state when a popup opens, so the opening is announced before the
    // state is read.
    CadrePerso->SendMessage(WM_INITMENUPOPUP, handle_number(popup), 0);
    return (GetMenuState(popup, id, MF_BYCOMMAND) & MF_GRAYED) != 0;
}

void Programme::type_into(TEdit* field, const std::string& text)
{
    field->SetText("");
    field->SetFocus();
    screen.type(text);
    screen.key(VK_RETURN);
    screen.run_until_idle();
}

void Programme::answer_input(const std::string& text)
{
    // Enough to clear a proposed text of up to forty characters, with the caret at its end.
    for (int i = 0; i < 40; ++i)
        screen.key(VK_BACK);
    screen.type(text);
    screen.key(VK_RETURN);
}

void Programme::cancel_next_dialog()
{
    screen.key(VK_ESCAPE);
}

void Programme::click(HWND window, POINT at, int button)
{
    screen.click(screen.to_screen(window, at), button);
    screen.run_until_idle();
}

void Programme::drag(HWND window, POINT from, POINT to, int button)
{
    screen.drag(screen.to_screen(window, from), screen.to_screen(window, to), 4, button);
    screen.run_until_idle();
}

bool Programme::inked(HWND window, RECT area) const
{
    // The right and bottom edges are excluded, so an empty rectangle holds no ink.
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (screen.client_pixel(window, x, y) != RGB(255, 255, 255))
                return true;
    return false;
}

std::string Programme::last_box() const
{
    return screen.boxes().empty() ? "" : screen.boxes().back().caption;
}

std::string Programme::grey_file(const char* name)
{
    std::vector<unsigned char> plane(65536);
    // The cast keeps the low eight bits: pixel (200, 100) is 400 - 256 = 144.
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            plane[y * 256 + x] = static_cast<unsigned char>(x + 2 * y);
    const std::string path = folder.file(name);
    EXPECT_EQ(WMN(path.c_str(), plane.data()), 1);
    return path;
}
