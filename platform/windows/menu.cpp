// Menu objects and the calls that build and query them.

#include "platform/windows/event_source.h"
#include "platform/windows/menu_model.h"
#include "platform/windows/window_system.h"

#include <utility>
#include <cctype>
#include <cstring>

namespace platform {

namespace {

// The table owns the menus and the rest of the program holds handles, so a handle has to be looked
// up again after anything that may destroy its menu.
HandleTable<Menu>& menus()
{
    static HandleTable<Menu> table(0x10);
    return table;
}

HMENU add_menu(bool popup)
{
    auto m = std::make_unique<Menu>();
    m->popup = popup;
    return handle_from_number<HMENU>(menus().add(std::move(m)));
}

std::size_t accelerator_split(const std::string& text)
{
    // A tab wins over a '\b' wherever the two stand; npos means that the text has no accelerator
    // part.
    std::size_t at = text.find('\t');
    return at != std::string::npos ? at : text.find('\b');
}

MenuItem make_item(UINT flags, UINT id_or_popup, LPCSTR text)
{
    MenuItem item;
    // Keeps just the bits that describe an item. MF_BYPOSITION, which InsertMenu and ModifyMenu
    // pass along in the same argument, must not end up in it.
    item.flags = flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_SEPARATOR | MF_MENUBARBREAK |
                          MF_MENUBREAK | MF_HELP | MF_BITMAP | MF_OWNERDRAW);
    // The same argument carries either a popup's handle or a command id. Ids are cut to 16 bits,
    // as locate_item cuts the id it looks for.
    if (flags & MF_POPUP)
        item.popup = handle_from_number<HMENU>(id_or_popup);
    else
        item.id = id_or_popup & 0xFFFF;
    // For separators, bitmaps and owner-drawn items the pointer need not be a string, so it is not
    // read.
    if (!(flags & (MF_SEPARATOR | MF_BITMAP | MF_OWNERDRAW)) && text != nullptr)
        item.text = text;
    return item;
}

void redraw_bars_showing(HMENU)
{
    // The handle is not consulted: each top-level window that has a menu is marked, whichever menu
    // changed.
    for (const auto& [number, w] : window_system().windows.all())
        if (w->menu != nullptr && is_top_level(*w))
            w->frame_dirty = true;
}

}  // namespace

std::string MenuItem::label() const
{
    // "&Fermeture\tAlt+F4" gives the label "&Fermeture" here and "Alt+F4" in accelerator_text().
    // The '&' stays in for DrawText and mnemonic() to interpret.
    std::size_t at = accelerator_split(text);
    return at == std::string::npos ? text : text.substr(0, at);
}

std::string MenuItem::accelerator_text() const
{
    std::size_t at = accelerator_split(text);
    return at == std::string::npos ? std::string() : text.substr(at + 1);
}

bool MenuItem::right_aligned_accelerator() const
{
    return text.find('\b') != std::string::npos;
}

char MenuItem::mnemonic() const
{
    std::string l = label();
    // A doubled '&' is a literal one and is skipped as a pair, so "A && &b" gives 'B'. The bound
    // ignores an '&' at the very end, and 0 means no mnemonic.
    for (std::size_t i = 0; i + 1 < l.size(); ++i) {
        if (l[i] != '&')
            continue;
        if (l[i + 1] == '&') {
            ++i;
            continue;
        }
        return static_cast<char>(std::toupper(static_cast<unsigned char>(l[i + 1])));
    }
    return 0;
}

Menu* find_menu(HMENU menu)
{
    return menus().find(handle_number(menu));
}

// Finds the item that the other calls work on. By position it looks in the given menu alone; by
// command it searches depth first, so owner may turn out to be a nested popup. On failure owner
// and index keep their values.
bool locate_item(HMENU handle, UINT item, UINT flags, Menu*& owner, int& index)
{
    Menu* m = find_menu(handle);
    if (m == nullptr)
        return false;
    if (flags & MF_BYPOSITION) {
        if (item >= m->items.size())
            return false;
        owner = m;
        index = static_cast<int>(item);
        return true;
    }
    for (std::size_t i = 0; i < m->items.size(); ++i) {
        const MenuItem& it = m->items[i];
        // Popup items and separators do not match a command id. A popup is searched before the
        // items that follow it, so with duplicate ids the first one in that order wins.
        if (!(it.flags & MF_POPUP) && !(it.flags & MF_SEPARATOR) && it.id == (item & 0xFFFF)) {
            owner = m;
            index = static_cast<int>(i);
            return true;
        }
        if ((it.flags & MF_POPUP) && locate_item(it.popup, item, flags, owner, index))
            return true;
    }
    return false;
}

void reset_menus()
{
    menus().clear();
}

}  // namespace platform

using platform::Menu;
using platform::MenuItem;

HMENU CreateMenu()
{
    return platform::add_menu(false);
}
HMENU CreatePopupMenu()
{
    return platform::add_menu(true);
}
BOOL IsMenu(HMENU menu)
{
    return platform::find_menu(menu) != nullptr;
}

BOOL DestroyMenu(HMENU menu)
{
    // The menu leaves the table before its popups are destroyed. A handle met a second time then
    // fails the lookup, which ends the recursion even if a popup contains itself.
    std::unique_ptr<Menu> m = platform::menus().take(handle_number(menu));
    if (m == nullptr)
        return FALSE;
    for (const MenuItem& item : m->items)
        if (item.flags & MF_POPUP)
            DestroyMenu(item.popup);
    // Top-level windows must forget the bar, or their menu field would go on naming a destroyed
    // menu.
    for (const auto& [number, w] : platform::window_system().windows.all())
        if (w->menu == menu && platform::is_top_level(*w))
            w->menu = nullptr;
    return TRUE;
}

BOOL AppendMenu(HMENU menu, UINT flags, UINT id, LPCSTR text)
{
    Menu* m = platform::find_menu(menu);
    if (m == nullptr)
        return FALSE;
    m->items.push_back(platform::make_item(flags, id, text));
    platform::redraw_bars_showing(menu);
    return TRUE;
}

BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT id, LPCSTR text)
{
    Menu* owner = platform::find_menu(menu);
    int index = 0;
    if (owner == nullptr)
        return FALSE;
    // By command, the new item goes before the one found and into the menu that holds it, which
    // may be a nested popup. An unknown command fails, but a position out of range appends: in a
    // menu of 3 items, both 3 and -1 give index 3.
    if (!platform::locate_item(menu, position, flags, owner, index)) {
        // A position past the end appends, as -1 does.
        if (!(flags & MF_BYPOSITION))
            return FALSE;
        owner = platform::find_menu(menu);
        index = static_cast<int>(owner->items.size());
    }
    owner->items.insert(owner->items.begin() + index, platform::make_item(flags, id, text));
    platform::redraw_bars_showing(menu);
    return TRUE;
}

BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT id, LPCSTR text)
{
    Menu* owner = nullptr;
    int index = 0;
    if (!platform::locate_item(menu, position, flags, owner, index))
        return FALSE;
    // The item is replaced as a whole, so a check mark or gray state lasts only if the new flags
    // repeat it, and a highlight is dropped.
    owner->items[index] = platform::make_item(flags, id, text);
    platform::redraw_bars_showing(menu);
    return TRUE;
}

BOOL RemoveMenu(HMENU menu, UINT position, UINT flags)
{
    Menu* owner = nullptr;
    int index = 0;
    if (!platform::locate_item(menu, position, flags, owner, index))
        return FALSE;
    // A popup on the item stays alive and its handle valid, so the caller can attach it elsewhere
    // or destroy it. DeleteMenu destroys it as well.
    owner->items.erase(owner->items.begin() + index);
    platform::redraw_bars_showing(menu);
    return TRUE;
}

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags)
{
    Menu* owner = nullptr;
    int index = 0;
    if (!platform::locate_item(menu, position, flags, owner, index))
        return FALSE;
    // The popup's handle has to be read before erase, which destroys the item or moves another
    // into its place.
    HMENU popup = (owner->items[index].flags & MF_POPUP) ? owner->items[index].popup : nullptr;
    owner->items.erase(owner->items.begin() + index);
    if (popup != nullptr)
        DestroyMenu(popup);
    platform::redraw_bars_showing(menu);
    return TRUE;
}

UINT CheckMenuItem(HMENU menu, UINT item, UINT flags)
{
    Menu* owner = nullptr;
    int index = 0;
    if (!platform::locate_item(menu, item, flags, owner, index))
        return static_cast<UINT>(-1);
    UINT old = owner->items[index].flags & MF_CHECKED;
    // No bar is marked for redrawing, since draw_item_text draws check marks in popups and not in
    // the bar.
    owner->items[index].flags = (owner->items[index].flags & ~MF_CHECKED) | (flags & MF_CHECKED);
    return old;
}

BOOL EnableMenuItem(HMENU menu, UINT item, UINT flags)
{
    Menu* owner = nullptr;
    int index = 0;
    if (!platform::locate_item(menu, item, flags, owner, index))
        return -1;
    // Both state bits are replaced together, so MF_ENABLED, which is 0, clears them. The old bits
    // are returned, 0 for an enabled item and -1 for one not found, and bars are redrawn only on a
    // real change.
    UINT old = owner->items[index].flags & (MF_GRAYED | MF_DISABLED);
    owner->items[index].flags =
        (owner->items[index].flags & ~(MF_GRAYED | MF_DISABLED)) | (flags & (MF_GRAYED | MF_DISABLED));
    if (old != (flags & (MF_GRAYED | MF_DISABLED)))
        platform::redraw_bars_showing(menu);
    return static_cast<BOOL>(old);
}

BOOL HiliteMenuItem(HWND window, HMENU menu, UINT item, UINT flags)
{
    Menu* owner = nullptr;
    int index = 0;
    if (!platform::locate_item(menu, item, flags, owner, index))
        return FALSE;
    // The highlight lives in a field of its own, outside the flags; GetMenuState adds it back as
    // MF_HILITE.
    owner->items[index].hilite = (flags & MF_HILITE) != 0;
    if (platform::Window* w = platform::find_window(window))
        w->frame_dirty = true;
    return TRUE;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags)
{
    Menu* owner = nullptr;
    int index = 0;
    if (!platform::locate_item(menu, item, flags, owner, index))
        return static_cast<UINT>(-1);
    const MenuItem& it = owner->items[index];
    UINT state = it.flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_SEPARATOR | MF_MENUBARBREAK | MF_MENUBREAK);
    if (it.hilite)
        state |= MF_HILITE;
    if (it.flags & MF_POPUP) {
        // A popup's state carries its item count in the high byte.
        Menu* sub = platform::find_menu(it.popup);
        // An enabled popup with 5 items gives 0x0510. With 8 items it gives 0x0810, whose high
        // byte looks like MF_SEPARATOR, so callers must test MF_POPUP before reading the upper
        // bits.
        state |= MF_POPUP | ((sub ? static_cast<UINT>(sub->items.size()) : 0) << 8);
    }
    return state;
}

int GetMenuItemCount(HMENU menu)
{
    Menu* m = platform::find_menu(menu);
    return m == nullptr ? -1 : static_cast<int>(m->items.size());
}

UINT GetMenuItemID(HMENU menu, int position)
{
    Menu* m = platform::find_menu(menu);
    if (m == nullptr || position < 0 || position >= static_cast<int>(m->items.size()))
        return static_cast<UINT>(-1);
    const MenuItem& it = m->items[position];
    // A popup item has no command id, and its -1 is the same answer as for a bad position.
    return (it.flags & MF_POPUP) ? static_cast<UINT>(-1) : it.id;
}

HMENU GetSubMenu(HMENU menu, int position)
{
    Menu* m = platform::find_menu(menu);
    if (m == nullptr || position < 0 || position >= static_cast<int>(m->items.size()))
        return nullptr;
    const MenuItem& it = m->items[position];
    return (it.flags & MF_POPUP) ? it.popup : nullptr;
}

int GetMenuString(HMENU menu, UINT item, LPSTR buffer, int size, UINT flags)
{
    Menu* owner = nullptr;
    int index = 0;
    if (!platform::locate_item(menu, item, flags, owner, index) || buffer == nullptr || size <= 0)
        return 0;
    const std::string& text = owner->items[index].text;
    // The text is copied raw, with its '&' and accelerator part, and cut to leave room for the
    // terminator: "&Taille" with size 5 gives "&Tai" and returns 4. A 0 may mean an empty text or
    // no such item; in the latter case the buffer is left alone.
    std::size_t n = std::min(text.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

HMENU GetMenu(HWND window)
{
    platform::Window* w = platform::find_window(window);
    // Child windows answer null whatever their menu field holds, and SetMenu refuses them.
    return w == nullptr || !platform::is_top_level(*w) ? nullptr : w->menu;
}

BOOL SetMenu(HWND window, HMENU menu)
{
    platform::Window* w = platform::find_window(window);
    // A null menu is accepted and takes the bar away. The previous menu is not destroyed, so it
    // remains the caller's to reuse or destroy.
    if (w == nullptr || !platform::is_top_level(*w) || (menu != nullptr && platform::find_menu(menu) == nullptr))
        return FALSE;
    bool had = w->menu != nullptr;
    w->menu = menu;
    w->frame_dirty = true;
    // Swapping one bar for another just redraws the frame. When a bar appears or goes, the surface
    // is adjusted first, so that the client size read for WM_SIZE is the new one.
    if (had != (menu != nullptr)) {
        // The client area changes size with the bar.
        platform::surface_resized(*w);
        InvalidateRect(window, nullptr, TRUE);
        RECT c;
        GetClientRect(window, &c);
        platform::send(window, WM_SIZE, SIZE_RESTORED,
                       MAKELPARAM(static_cast<WORD>(c.right), static_cast<WORD>(c.bottom)));
    }
    return TRUE;
}

void DrawMenuBar(HWND window)
{
    if (platform::Window* w = platform::find_window(window)) {
        w->frame_dirty = true;
        if (w->menu != nullptr)
            platform::draw_menu_bar(*w);
    }
}

HMENU GetSystemMenu(HWND window, BOOL revert)
{
    platform::Window* w = platform::find_window(window);
    if (w == nullptr)
        return nullptr;
    // Reverting throws the window's own copy away and returns null; the next call without revert
    // builds a fresh menu.
    if (revert) {
        if (w->system_menu != nullptr)
            DestroyMenu(w->system_menu);
        w->system_menu = nullptr;
        return nullptr;
    }
    // The menu is built at the first request and then kept, so changes a program makes to it last
    // until it reverts.
    if (w->system_menu != nullptr)
        return w->system_menu;
    HMENU m = CreatePopupMenu();
    platform::find_menu(m)->system = true;
    AppendMenu(m, MF_STRING, SC_RESTORE, "&Restauration");
    AppendMenu(m, MF_STRING, SC_MOVE, "&Déplacement");
    AppendMenu(m, MF_STRING, SC_SIZE, "&Taille");
    // Their letters leave "i" to the "&Imprimer" that printable windows add below.
    AppendMenu(m, MF_STRING, SC_MINIMIZE, "Réd&uction");
    AppendMenu(m, MF_STRING, SC_MAXIMIZE, "A&grandissement");
    AppendMenu(m, MF_SEPARATOR, 0, nullptr);
    AppendMenu(m, MF_STRING, SC_CLOSE, "&Fermeture\tAlt+F4");
    w = platform::find_window(window);
    w->system_menu = m;
    platform::enable_system_items(window, m);
    return m;
}

namespace platform {

// Sets the system commands from the window's style bits. The style may change between two
// openings, so enter_system_menu calls this each time as well.
void enable_system_items(HWND window, HMENU menu)
{
    const Window* w = find_window(window);
    if (w == nullptr)
        return;
    const bool minimised = (w->style & WS_MINIMIZE) != 0;
    const bool maximised = (w->style & WS_MAXIMIZE) != 0;
    // EnableMenuItem's result is ignored, so an item that the program has removed from its system
    // menu does no harm.
    const auto allow = [menu](UINT id, bool on) {
        EnableMenuItem(menu, id, MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED));
    };
    // For a maximised window, Restore is on while Move, Size and Maximize are off. A minimised one
    // can still be moved, restored and, if it has the box, maximised.
    allow(SC_RESTORE, minimised || maximised);
    allow(SC_MOVE, !maximised);
    allow(SC_SIZE, (w->style & WS_THICKFRAME) != 0 && !minimised && !maximised);
    allow(SC_MINIMIZE, (w->style & WS_MINIMIZEBOX) != 0 && !minimised);
    allow(SC_MAXIMIZE, (w->style & WS_MAXIMIZEBOX) != 0 && !maximised);
}

}  // namespace platform
