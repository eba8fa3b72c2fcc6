/*
 * Drives menu bars, popups, system menus and accelerators with simulated mouse and keyboard input
 * and checks the resulting commands, item states and popup positions. MenuTest gives each test a
 * frame with a two-title menu bar and an empty log. An open menu runs its own message loop, so
 * input is queued before the menu opens, or sent from handler when WM_ENTERIDLE says that the menu
 * is waiting. Click positions come from the platform's layout functions, which work before a popup
 * is on the screen. Chosen items are read back from the logged WM_COMMAND or WM_SYSCOMMAND
 * messages.
 */
#include "platform/windows/menu_layout.h"
#include "window_fixture.h"

using Names = std::vector<std::string>;

namespace {

POINT centre(RECT r)
{
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

}  // namespace

// Adds to the window fixture a menu whose items cover the cases tested: a plain one (100), a
// separator, a greyed one (101) and a second popup with 302 and 304.
class MenuTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        platform::define_menu(
            platform::application_instance(), "COMMANDS",
            {{"&Fichier",
              0,
              0,
              {{"&Ouvrir\tCtrl+O", 100, 0, {}}, {"", 0, MF_SEPARATOR, {}}, {"&Quitter", 101, MF_GRAYED, {}}}},
             {"&Aide", 0, 0, {{"&Index\bShift+F1", 302, 0, {}}, {"&A propos", 304, 0, {}}}}});
        // Loaded in lower case though defined in upper case, so the lookup by name has to ignore
        // case.
        bar = LoadMenu(platform::application_instance(), "commands");
        // A fatal failure in SetUp keeps the test body from running with a null menu.
        ASSERT_NE(bar, nullptr);
        f = frame(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 400, 300}, bar);
        file = GetSubMenu(bar, 0);
        screen.run_until_idle();
        // Drops the messages of the frame's creation, so the tests see only what their own input
        // causes.
        log.clear();
    }

    // The wParam of each logged WM_COMMAND in order of arrival, so an unwanted second command
    // fails a comparison too.
    std::vector<WPARAM> commands() const
    {
        std::vector<WPARAM> ids;
        for (const Logged& l : of(WM_COMMAND))
            ids.push_back(l.wParam);
        return ids;
    }

    HMENU bar = nullptr;
    HMENU file = nullptr;
    HWND f = nullptr;
};

TEST_F(MenuTest, AnItemChosenWithTheMouseBecomesACommand)
{
    // The popup is not open yet: its place is computed first, because both clicks are queued
    // before the menu loop starts.
    POINT origin = platform::menu_bar_popup_origin(f, 0);
    screen.click(centre(platform::menu_bar_item_rect(f, 0)));
    screen.click(centre(platform::popup_item_rect(file, origin, 0)));
    screen.run_until_idle();
    EXPECT_EQ(commands(), (std::vector<WPARAM>{100}));
    EXPECT_EQ(names({WM_INITMENU, WM_INITMENUPOPUP}), (Names{"INITMENU", "INITMENUPOPUP"}));
    // The message names the popup by its handle, which lets a program update the items just before
    // they show.
    EXPECT_EQ(of(WM_INITMENUPOPUP)[0].wParam, static_cast<WPARAM>(handle_number(file)));
    auto selects = of(WM_MENUSELECT);
    ASSERT_GE(selects.size(), 2u);
    EXPECT_EQ(LOWORD(static_cast<DWORD>(selects.back().lParam)), 0xFFFF) << "the loop ends with a closing select";
    bool item_selected = false;
    for (const Logged& s : selects)
        item_selected = item_selected || s.wParam == 100;
    EXPECT_TRUE(item_selected) << "the status bar hint of 100 could show";
}

TEST_F(MenuTest, TheBarTitleIsPlainAgainWhenTheChosenCommandRuns)
{
    RECT title = platform::menu_bar_item_rect(f, 0);
    // Starts as a value no pixel of the bar has, so the test also fails when the command never
    // arrives.
    COLORREF while_running = CLR_INVALID;
    handler = [&](HWND w, UINT m, WPARAM wp, LPARAM, LRESULT&) {
        // The corner of the title, where no letter is: the colour of the bar behind the title.
        if (w == f && m == WM_COMMAND && wp == 100)
            while_running = screen.screen_pixel(title.left + 1, title.top + 1);
        return false;
    };
    POINT origin = platform::menu_bar_popup_origin(f, 0);
    screen.click(centre(title));
    screen.click(centre(platform::popup_item_rect(file, origin, 0)));
    screen.run_until_idle();
    EXPECT_EQ(while_running, GetSysColor(COLOR_MENU));
}

TEST_F(MenuTest, AMnemonicOpensThePopupAndAnotherChoosesTheItem)
{
    screen.key('F', {VK_MENU});
    // Goes to the open popup, not to the frame: Alt+F has started the menu loop by the time this
    // key is read.
    screen.type("o");
    screen.run_until_idle();
    EXPECT_EQ(commands(), (std::vector<WPARAM>{100}));
}

// "&Seuillage" and "&Seuillage automatique" share their letter: it highlights the next of them after the
// selection (the first item is selected as the popup opens), for Return to run; a letter held by one item
// runs it at once.
TEST_F(MenuTest, ALetterSharedByItemsHighlightsTheNextOfThemAndReturnRunsIt)
{
    HMENU tools = CreatePopupMenu();
    AppendMenu(tools, MF_STRING, 200, "&Seuillage");
    AppendMenu(tools, MF_STRING, 201, "&Négatif");
    AppendMenu(tools, MF_SEPARATOR, 0, nullptr);
    AppendMenu(tools, MF_STRING, 202, "&Seuillage automatique");
    // The popup's handle takes the place of an item id. The bar owns the popup from here on, so
    // the test does not destroy it.
    AppendMenu(bar, MF_POPUP, menu_id(tools), "O&utils");
    // The bar was changed after the window was created, so it has to be drawn again with the new
    // title.
    DrawMenuBar(f);
    struct Case {
        const char* letters;
        std::vector<UINT> keys;
        std::vector<WPARAM> commands;
        // With 200 selected at first, "s" goes on to 202, "ss" wraps round to 200 and "sss"
        // reaches 202 again. "sn" moves to 202 and then runs 201 without Return.
        WPARAM highlighted;  // the last item the loop selected
    } const cases[] = {
        {"s", {VK_RETURN}, {202}, 202},
        {"ss", {VK_RETURN}, {200}, 200},
        {"sss", {VK_RETURN}, {202}, 202},
        {"s", {VK_ESCAPE, VK_ESCAPE}, {}, 202},
        {"n", {}, {201}, 201},
        {"sn", {}, {201}, 201},
    };
    for (const Case& c : cases) {
        log.clear();
        screen.key('U', {VK_MENU});
        screen.type(c.letters);
        // Where Escape is used it takes two: one closes the popup, the other leaves the bar.
        for (UINT key : c.keys)
            screen.key(key);
        screen.run_until_idle();
        EXPECT_EQ(commands(), c.commands) << c.letters;
        WPARAM highlighted = 0;
        for (const Logged& l : of(WM_MENUSELECT))
            if (LOWORD(static_cast<DWORD>(l.lParam)) != 0xFFFF)  // not the closing select
                highlighted = l.wParam;
        EXPECT_EQ(highlighted, c.highlighted) << c.letters;
    }
}

TEST_F(MenuTest, GreyedItemsAreNotChosenAndEscapeLeaves)
{
    POINT origin = platform::menu_bar_popup_origin(f, 0);
    screen.click(centre(platform::menu_bar_item_rect(f, 0)));
    // Position 2 is the greyed "&Quitter", as the separator counts as position 1.
    screen.click(centre(platform::popup_item_rect(file, origin, 2)));
    screen.key(VK_ESCAPE);
    screen.key(VK_ESCAPE);
    screen.run_until_idle();
    EXPECT_TRUE(commands().empty());
}

TEST_F(MenuTest, TheLoopSendsEnterIdleWithTheMenuSourceWhileF1IsHeld)
{
    bool f1_seen = false;
    // Only watches: it returns false, so the message goes on as usual. F1 is pressed and not
    // released, so its state must already read as held when the loop reports that it is idle.
    handler = [&](HWND, UINT m, WPARAM w, LPARAM, LRESULT&) {
        if (m == WM_ENTERIDLE && w == MSGF_MENU && GetKeyState(VK_F1) < 0)
            f1_seen = true;
        return false;
    };
    screen.click(centre(platform::menu_bar_item_rect(f, 1)));
    screen.key_down(VK_F1);
    screen.run_until_idle();
    EXPECT_TRUE(f1_seen);
    EXPECT_FALSE(of(WM_ENTERIDLE).empty());
}

TEST_F(MenuTest, CheckAndEnableByCommandOrByPosition)
{
    // Both calls return the state before the change. By command, the search goes from the bar down
    // into its popups; by position, it stays in the menu given, so the next line reaches the same
    // item through file.
    EXPECT_EQ(CheckMenuItem(bar, 100, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);
    EXPECT_EQ(CheckMenuItem(file, 0, MF_BYPOSITION | MF_UNCHECKED), MF_CHECKED);
    EXPECT_EQ(GetMenuState(bar, 100, MF_BYCOMMAND) & MF_CHECKED, 0u);
    EXPECT_EQ(EnableMenuItem(bar, 101, MF_BYCOMMAND | MF_ENABLED), static_cast<BOOL>(MF_GRAYED));
    EXPECT_EQ(GetMenuState(file, 2, MF_BYPOSITION) & MF_GRAYED, 0u);
    EXPECT_EQ(GetMenuItemCount(bar), 2);
    EXPECT_EQ(GetMenuItemID(file, 0), 100u);
    // An entry that opens a popup has no command id, and -1 says so.
    EXPECT_EQ(GetMenuItemID(bar, 0), static_cast<UINT>(-1));
    char text[32];
    GetMenuString(bar, 302, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ(text, "&Index\bShift+F1");
    // No item has the id 999, which is reported as -1 rather than as an unchecked state.
    EXPECT_EQ(CheckMenuItem(bar, 999, MF_BYCOMMAND), static_cast<UINT>(-1));
    HMENU help = GetSubMenu(bar, 1);
    HMENU tools = CreatePopupMenu();
    InsertMenu(bar, 1, MF_BYPOSITION | MF_POPUP, menu_id(tools), "&Outils");
    EXPECT_EQ(GetMenuItemCount(bar), 3);
    EXPECT_EQ(GetSubMenu(bar, 1), tools) << "inserted before the item at that position";
    EXPECT_EQ(GetSubMenu(bar, 2), help);
    GetMenuString(bar, 1, text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, "&Outils");
    // Deleting an entry that opens a popup also destroys the popup, so tools needs no DestroyMenu.
    EXPECT_TRUE(DeleteMenu(bar, 1, MF_BYPOSITION));
    EXPECT_EQ(GetMenuItemCount(bar), 2);
    EXPECT_EQ(GetSubMenu(bar, 1), help);
}

TEST_F(MenuTest, AcceleratorsTurnKeysIntoCommands)
{
    ACCEL table[] = {{FVIRTKEY | FSHIFT, VK_F1, 302}, {FVIRTKEY | FCONTROL, 'Q', 101}};
    HACCEL accel = CreateAcceleratorTable(table, 2);
    // Sees each message before it is dispatched; true means it became a command and must not
    // arrive as a key as well.
    platform::set_pretranslate([&](MSG& m) { return TranslateAccelerator(f, accel, &m) != 0; });
    screen.key(VK_F1, {VK_SHIFT});
    // Without Shift this does not match the first entry, as the modifiers have to agree exactly.
    screen.key(VK_F1);
    screen.key('Q', {VK_CONTROL});  // greyed in the menu: no command
    screen.run_until_idle();
    EXPECT_EQ(commands(), (std::vector<WPARAM>{302}));
    // A 1 in the high word marks a command from an accelerator; one from a menu has 0 there.
    EXPECT_EQ(HIWORD(static_cast<DWORD>(of(WM_COMMAND)[0].lParam)), 1);
    DestroyAcceleratorTable(accel);
}

TEST_F(MenuTest, TrackPopupMenuChoosesAtTheGivenPlace)
{
    HMENU popup = CreatePopupMenu();
    AppendMenu(popup, MF_STRING, 500, "&Copier");
    AppendMenu(popup, MF_STRING, 501, "Co&ller");
    // Queued first, because TrackPopupMenu returns only when its menu has closed. The origin has
    // to be the one passed to it.
    screen.click(centre(platform::popup_item_rect(popup, {200, 150}, 1)));
    EXPECT_TRUE(TrackPopupMenu(popup, TPM_LEFTALIGN, 200, 150, 0, f, nullptr));
    screen.run_until_idle();
    EXPECT_EQ(commands(), (std::vector<WPARAM>{501}));
    DestroyMenu(popup);
}

TEST_F(MenuTest, TheSystemMenuSendsSystemCommands)
{
    screen.key(VK_SPACE, {VK_MENU});
    // The selection starts on the first item, Restore, although it is greyed on a normal window,
    // so four steps down reach the fifth, Maximise.
    screen.key(VK_DOWN);
    screen.key(VK_DOWN);
    screen.key(VK_DOWN);
    screen.key(VK_DOWN);
    screen.key(VK_RETURN);  // restore, move, size, minimise, maximise
    screen.run_until_idle();
    EXPECT_TRUE(IsZoomed(f));
}

// Every letter of the system menu leads to one item, also with the "&Imprimer" a printable window adds:
// I prints, U minimises, G maximises.
TEST_F(MenuTest, EachLetterOfTheSystemMenuChoosesOneItem)
{
    // FALSE asks for the window's own copy of the system menu, which can be changed; TRUE would
    // reset it.
    AppendMenu(GetSystemMenu(f, FALSE), MF_SEPARATOR, 0, nullptr);
    AppendMenu(GetSystemMenu(f, FALSE), MF_STRING, 24337, "&Imprimer");
    std::vector<WPARAM> chosen;
    handler = [&](HWND w, UINT m, WPARAM wp, LPARAM, LRESULT&) {
        if (w != f || m != WM_SYSCOMMAND)
            return false;
        // The low four bits of a system command are used internally and are masked off. The added
        // id is below 0xF000 and must stay whole: 24337 & 0xFFF0 would give 24336.
        WPARAM command = wp >= 0xF000 ? (wp & 0xFFF0) : wp;
        // SC_KEYMENU is how Alt+Space opens the menu, not an item chosen from it.
        if (command != SC_KEYMENU)
            chosen.push_back(command);
        // Only the added command is taken here; the others go on, so that the window really
        // minimises or maximises.
        return command == 24337;
    };
    for (const char* letter : {"i", "u", "g"}) {
        screen.key(VK_SPACE, {VK_MENU});
        screen.type(letter);
        screen.run_until_idle();
        // Back to normal for the next letter, since Minimise is greyed on a minimised window.
        // ShowWindow adds nothing to chosen, as it sends no WM_SYSCOMMAND.
        ShowWindow(f, SW_RESTORE);
        screen.run_until_idle();
    }
    EXPECT_EQ(chosen, (std::vector<WPARAM>{24337, SC_MINIMIZE, SC_MAXIMIZE}));
}

TEST_F(MenuTest, TheMenuBarIsDrawnUnderTheCaption)
{
    RECT item = platform::menu_bar_item_rect(f, 0);
    // 4 rows of border and 19 of caption. The bar then takes rows 23 to 40 and its line row 41,
    // which leaves the client area to start at 42.
    EXPECT_EQ(item.top, 23);
    EXPECT_EQ(screen.screen_pixel(item.right + 40, item.top + 5), GetSysColor(COLOR_MENU));
    EXPECT_EQ(screen.screen_pixel(item.right + 40, 41), GetSysColor(COLOR_WINDOWFRAME)) << "the line under the bar";
    POINT client{0, 0};
    ClientToScreen(f, &client);
    EXPECT_EQ(client, (POINT{4, 42}));
}

// A sub-menu that would leave the screen on the right opens on the left, so that it never covers the
// highlighted item of its parent.
TEST_F(MenuTest, ASubMenuNearTheRightEdgeOpensOnTheLeft)
{
    HMENU popup = CreatePopupMenu();
    HMENU sub = CreatePopupMenu();
    AppendMenu(sub, MF_STRING, 600, "&Supérieur gauche");
    AppendMenu(sub, MF_STRING, 601, "&Centre");
    AppendMenu(popup, MF_POPUP, static_cast<UINT>(handle_number(sub)), "&Point d'action");
    std::vector<RECT> shown;  // the deepest popup each time the menu waits
    handler = [&](HWND w, UINT m, WPARAM, LPARAM l, LRESULT&) {
        if (w != f || m != WM_ENTERIDLE)
            return false;
        RECT r{};
        // The low word of lParam is the handle of the popup's window, which is how the test gets
        // at its rectangle.
        GetWindowRect(handle_from_number<HWND>(static_cast<std::uintptr_t>(LOWORD(static_cast<DWORD>(l)))), &r);
        shown.push_back(r);
        // The first wait shows the parent alone, so Down and Right are sent to open the sub-menu.
        // Later waits send two Escapes, one for each level, without which TrackPopupMenu would not
        // return.
        if (shown.size() == 1) {
            screen.key(VK_DOWN);
            screen.key(VK_RIGHT);
        } else {
            screen.key(VK_ESCAPE);
            screen.key(VK_ESCAPE);
        }
        return false;
    };
    TrackPopupMenu(popup, TPM_LEFTALIGN, 520, 100, 0, f, nullptr);
    screen.run_until_idle();
    ASSERT_GE(shown.size(), 2u);
    const RECT parent = shown[0], opened = shown[1];
    // From column 600 on, 40 columns are left on the screen, while "Supérieur gauche" alone needs
    // 16 * 8 = 128. That forces the sub-menu to the other side.
    EXPECT_GE(parent.right, 600) << "the parent lies against the right edge";
    EXPECT_LE(opened.right, parent.left + 4) << "on the left of its parent";
    EXPECT_GE(opened.left, 0);
    // Destroys the sub-menu along with it.
    DestroyMenu(popup);
}

// The keyboard reaches the frame's menu bar from a window it owns that has none (an image view, a strip).
TEST_F(MenuTest, AltAndF10ReachTheMenuBarFromAnOwnedWindowWithTheFocus)
{
    struct Case {
        const char* how;
        std::function<void()> keys;
    } cases[] = {
        {"Alt+F, O", [&] {
             screen.key('F', {VK_MENU});
             screen.type("o");
         }},
        {"F10, Down, Return", [&] {
             // F10 selects the bar's first title, Down opens its popup with the first item
             // selected, and Return runs that item, 100.
             screen.key(VK_F10);
             screen.key(VK_DOWN);
             screen.key(VK_RETURN);
         }},
    };
    for (const Case& c : cases) {
        // A new view for each way of typing, so a state left by the first cannot help the second.
        HWND view = CreateWindow("Logged", "Vue", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 20, 60, 200, 150,
                                 f, nullptr, nullptr, nullptr);
        SetFocus(view);
        ASSERT_EQ(GetFocus(), view);
        log.clear();
        c.keys();
        screen.run_until_idle();
        EXPECT_EQ(commands(), (std::vector<WPARAM>{100})) << c.how;
        DestroyWindow(view);
    }
}

// A modal box disables its owner, the frame or a strip the frame owns: Alt and F10 from the box do not
// reach the frame's menu bar.
TEST_F(MenuTest, TheKeysLeaveTheMenuBarAloneWhileAModalBoxDisablesTheWay)
{
    HWND strip = CreateWindow("Logged", "Bandeau", WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 200, 400, 80, f, nullptr,
                              nullptr, nullptr);
    // The box belongs to the strip and the strip to the frame. First the far end of this chain is
    // disabled while the strip stays enabled, then the other way round, so looking at one owner
    // alone is not enough.
    for (HWND disabled : {f, strip}) {
        HWND box = CreateWindow("Logged", "Boîte", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 20, 60, 200, 150,
                                strip, nullptr, nullptr, nullptr);
        EnableWindow(disabled, FALSE);
        SetFocus(box);
        ASSERT_EQ(GetFocus(), box);
        log.clear();
        screen.key('F', {VK_MENU});
        screen.type("o");
        screen.key(VK_F10);
        screen.key(VK_DOWN);
        screen.key(VK_RETURN);
        screen.run_until_idle();
        EXPECT_TRUE(commands().empty()) << (disabled == f ? "frame" : "strip") << " disabled";
        // Not only is no command chosen, the menu loop must not start at all.
        EXPECT_TRUE(of(WM_INITMENU).empty()) << (disabled == f ? "frame" : "strip") << " disabled";
        DestroyWindow(box);
        EnableWindow(disabled, TRUE);
    }
    DestroyWindow(strip);
}

// A child window's rectangle is in its parent's coordinates: its system menu still opens under its box on
// the screen, so the release of the click that opened it chooses nothing.
TEST_F(MenuTest, TheSystemMenusItemsFollowTheWindowsState)
{
    // Restore was offered on a window that was neither minimised nor maximised.
    const UINT items[] = {SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE};
    const struct {
        int show;
        std::vector<bool> enabled;  // in the order of `items`
    } states[] = {
        {SW_SHOWNORMAL, {false, true, true, true, true}},
        {SW_SHOWMAXIMIZED, {true, false, false, true, false}},
        {SW_MINIMIZE, {true, true, false, false, true}},
    };
    for (const auto& state : states) {
        SCOPED_TRACE(state.show);
        ShowWindow(f, state.show);
        screen.run_until_idle();
        std::vector<bool> enabled;
        handler = [&](HWND w, UINT m, WPARAM, LPARAM, LRESULT&) {
            // Takes the states at the first wait, when the menu is open. Later waits are skipped,
            // so the list keeps one entry per item.
            if (w != f || m != WM_ENTERIDLE || !enabled.empty())
                return false;
            for (UINT item : items)
                enabled.push_back((GetMenuState(GetSystemMenu(f, FALSE), item, MF_BYCOMMAND) & MF_GRAYED) == 0);
            screen.key(VK_ESCAPE);
            return false;
        };
        // Does what Alt+Space does, with the space as the key. The menu loop runs inside this call
        // and ends on the Escape, so enabled is filled when it returns.
        SendMessage(f, WM_SYSCOMMAND, SC_KEYMENU, ' ');
        EXPECT_EQ(enabled, state.enabled);
        // The handler refers to this pass's enabled, which is about to go out of scope.
        handler = nullptr;
    }
}

TEST_F(MenuTest, TheSystemMenuOfAChildWindowOpensUnderItsBox)
{
    HWND tool = CreateWindow("Logged", "Outil", WS_CHILD | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_VISIBLE, 150,
                             60, 200, 150, f, reinterpret_cast<HMENU>(std::uintptr_t{9}), nullptr, nullptr);
    screen.run_until_idle();
    RECT at{};
    // In screen coordinates: the frame's client area starts at (4, 42), so a child at (150, 60) is
    // at (154, 102). A menu placed by the parent's coordinates would miss the range checked below.
    GetWindowRect(tool, &at);
    RECT shown{};
    handler = [&](HWND w, UINT m, WPARAM, LPARAM l, LRESULT&) {
        if (w != tool || m != WM_ENTERIDLE)
            return false;
        GetWindowRect(handle_from_number<HWND>(static_cast<std::uintptr_t>(LOWORD(static_cast<DWORD>(l)))), &shown);
        screen.key(VK_ESCAPE);
        return false;
    };
    // Both press and release are at (6, 6) from the corner, just inside the border and on the
    // system box.
    screen.click({at.left + 6, at.top + 6});
    screen.run_until_idle();
    EXPECT_FALSE(IsIconic(tool));
    EXPECT_TRUE(of(WM_SYSCOMMAND).empty());
    // If no menu had opened, shown would still be all zero and fail here.
    EXPECT_GE(shown.left, at.left);
    EXPECT_LE(shown.left, at.left + 2);
    EXPECT_GE(shown.top, at.top + 18) << "under the caption";
    EXPECT_LE(shown.top, at.top + 22);
    DestroyWindow(tool);
}
