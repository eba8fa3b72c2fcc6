/*
 * Keeps the menus, accelerators, strings, bitmaps, cursors and icons a program defines at run time
 * in one store shared by the whole process. The define calls file each under a text key made from
 * the instance and the name or number, and the load calls build the same key to find it, so
 * defining must come first. Cursors and icons are copied into a handle table on their first load
 * and shared from then on, while each load of a menu, bitmap or accelerator table makes a new
 * object.
 */
#include "platform/windows/resources.h"

#include "platform/windows/gdi_objects.h"
#include "platform/windows/handle_table.h"
#include "platform/windows/menu.h"

#include <cctype>
#include <cstring>
#include <map>

namespace platform {

namespace {

struct Store {
    std::map<std::string, std::vector<MenuTemplate>> menus;
    std::map<std::string, std::vector<ACCEL>> accelerators;
    std::map<std::string, std::string> strings;
    std::map<std::string, Picture> bitmaps;
    std::map<std::string, CursorImage> cursors;
    std::map<std::string, CursorImage> icons;
    HandleTable<CursorImage> cursor_handles{0x100};
    HandleTable<CursorImage> icon_handles{0x100};
    // Resource key to handle number, so that a repeated load gives the same handle.
    std::map<std::string, std::uintptr_t> loaded_cursors;
    std::map<std::string, std::uintptr_t> loaded_icons;
    HandleTable<std::vector<ACCEL>> accelerator_tables{0x10};
};

// Built on first use, so a define call made during static initialisation finds it ready.
Store& store()
{
    static Store s;
    return s;
}

// Instance 1 with "Main" gives "1:MAIN", so names match ignoring case; the number 5 and the text
// "#5" both give "1:#5".
std::string key(HINSTANCE instance, LPCSTR name)
{
    std::string k = std::to_string(handle_number(instance)) + ":";
    // Must come first: such a name is a number in pointer form and cannot be read as text.
    if (IS_INTRESOURCE(name))
        return k + "#" + std::to_string(handle_number(name));
    // "#123" names the integer resource 123.
    if (name[0] == '#')
        return k + "#" + std::to_string(std::strtoul(name + 1, nullptr, 10));
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF.
    for (const char* p = name; *p; ++p)
        k += static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
    return k;
}

std::string string_key(HINSTANCE instance, UINT id)
{
    return std::to_string(handle_number(instance)) + ":" + std::to_string(id);
}

// Only the outermost call makes a bar; each nested list becomes a popup, built before it is
// appended to its parent.
HMENU build(const std::vector<MenuTemplate>& items, bool popup)
{
    HMENU menu = popup ? CreatePopupMenu() : CreateMenu();
    for (const MenuTemplate& item : items) {
        // An item with items of its own becomes a popup whatever its flags say, and the submenu's
        // handle takes the place of the command id.
        if (!item.items.empty())
            AppendMenu(menu, (item.flags & ~MF_POPUP) | MF_POPUP, menu_id(build(item.items, true)), item.text.c_str());
        else
            AppendMenu(menu, item.flags, item.id, item.text.c_str());
    }
    return menu;
}

// Without colours of its own the picture relies on the defaults of picture_color(): '#' is black,
// '.' white.
Picture rows_only(std::vector<std::string> rows)
{
    return Picture{std::move(rows), {}};
}

// The system cursors, drawn here; the presenter shows the desktop's own cursors in their place.
CursorImage system_cursor(LPCSTR id)
{
    // The hot spot is the middle of the 15 by 15 picture, which is left open. Any other id gets
    // the arrow below, with its hot spot at the tip.
    if (id == IDC_CROSS)
        return CursorImage{
            POINT{7, 7},
            rows_only({"       #       ", "       #       ", "       #       ", "       #       ", "       #       ",
                       "       #       ", "               ", "######   ######", "               ", "       #       ",
                       "       #       ", "       #       ", "       #       ", "       #       ", "       #       "}),
            id};
    return CursorImage{
        POINT{0, 0},
        rows_only({"#          ", "##         ", "#.#        ", "#..#       ", "#...#      ", "#....#     ",
                   "#.....#    ", "#......#   ", "#.......#  ", "#........# ", "#.....#####", "#..#..#    ",
                   "#.# #..#   ", "##  #..#   ", "#    #..#  ", "     #..#  ", "      ##   "}),
        id};
}

template <typename Handle>
Handle load_image(std::map<std::string, CursorImage>& defined, std::map<std::string, std::uintptr_t>& loaded,
                  HandleTable<CursorImage>& handles, HINSTANCE instance, LPCSTR name, bool system_fallback)
{
    // For a system resource the handle is the number itself; nothing is looked up or stored, and
    // cursor_image() later knows a cursor by its range.
    if (instance == nullptr && IS_INTRESOURCE(name) && system_fallback)
        return handle_from_number<Handle>(handle_number(name));
    std::string k = key(instance, name);
    // Looked up before the definitions, so a resource defined again after its first load still
    // gives the old handle and picture.
    if (auto found = loaded.find(k); found != loaded.end())
        return handle_from_number<Handle>(found->second);
    auto def = defined.find(k);
    if (def == defined.end())
        return nullptr;
    std::uintptr_t n = handles.add(std::make_unique<CursorImage>(def->second));
    loaded[k] = n;
    return handle_from_number<Handle>(n);
}

}  // namespace

// Any instance but null will do for the keys, since null with a number means a system resource.
HINSTANCE application_instance()
{
    return handle_from_number<HINSTANCE>(1);
}

MenuTemplate menu_item(std::string text, UINT id)
{
    return MenuTemplate{std::move(text), id, 0, {}};
}
MenuTemplate menu_separator()
{
    return MenuTemplate{"", 0, MF_SEPARATOR, {}};
}
MenuTemplate menu_popup(std::string text, std::vector<MenuTemplate> items)
{
    return MenuTemplate{std::move(text), 0, MF_POPUP, std::move(items)};
}

// As with the other define calls, a second definition under the same key replaces the first.
void define_menu(HINSTANCE instance, LPCSTR name, std::vector<MenuTemplate> bar)
{
    store().menus[key(instance, name)] = std::move(bar);
}
void define_accelerators(HINSTANCE instance, LPCSTR name, std::vector<ACCEL> table)
{
    store().accelerators[key(instance, name)] = std::move(table);
}
void define_string(HINSTANCE instance, UINT id, std::string text)
{
    store().strings[string_key(instance, id)] = std::move(text);
}
void define_bitmap(HINSTANCE instance, LPCSTR name, Picture picture)
{
    store().bitmaps[key(instance, name)] = std::move(picture);
}
void define_cursor(HINSTANCE instance, LPCSTR name, POINT hot_spot, Picture picture)
{
    store().cursors[key(instance, name)] = CursorImage{hot_spot, std::move(picture), nullptr};
}
void define_icon(HINSTANCE instance, LPCSTR name, Picture picture)
{
    store().icons[key(instance, name)] = CursorImage{POINT{}, std::move(picture), nullptr};
}

// The picture's own colours are searched first, so they can give '#' and '.' another meaning. When
// the result is false color is left untouched, which LoadBitmap relies on.
bool picture_color(const Picture& picture, char c, COLORREF& color)
{
    for (const auto& [ch, value] : picture.colors)
        if (ch == c) {
            color = value;
            return true;
        }
    if (c == '#') {
        color = RGB(0, 0, 0);
        return true;
    }
    if (c == '.') {
        color = RGB(255, 255, 255);
        return true;
    }
    return false;
}

const CursorImage* cursor_image(HCURSOR cursor)
{
    std::uintptr_t n = handle_number(cursor);
    if (n >= 32512 && n <= 32651) {
        // Drawn once for each number and kept apart from the store, so these pointers stay valid
        // across reset_resources(). Adding to a map does not move its elements.
        static std::map<std::uintptr_t, CursorImage> system;
        auto found = system.find(n);
        if (found == system.end())
            found = system.emplace(n, system_cursor(MAKEINTRESOURCE(static_cast<UINT>(n)))).first;
        return &found->second;
    }
    return store().cursor_handles.find(n);
}

const CursorImage* icon_image(HICON icon)
{
    return store().icon_handles.find(handle_number(icon));
}

void reset_resources()
{
    Store& s = store();
    s.menus.clear();
    s.accelerators.clear();
    s.strings.clear();
    s.bitmaps.clear();
    s.cursors.clear();
    s.icons.clear();
    s.cursor_handles.clear();
    s.icon_handles.clear();
    // These must be emptied along with the handle tables, or a later load would return the number
    // of a handle that is gone.
    s.loaded_cursors.clear();
    s.loaded_icons.clear();
    s.accelerator_tables.clear();
}

std::vector<ACCEL>* find_accelerators(HACCEL table)
{
    return store().accelerator_tables.find(handle_number(table));
}

}  // namespace platform

using platform::store;

HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name)
{
    auto& s = store();
    return platform::load_image<HCURSOR>(s.cursors, s.loaded_cursors, s.cursor_handles, instance, name, true);
}

HICON LoadIcon(HINSTANCE instance, LPCSTR name)
{
    auto& s = store();
    return platform::load_image<HICON>(s.icons, s.loaded_icons, s.icon_handles, instance, name, true);
}

// Loaded cursors and icons are shared, as resources were; destroying one changes nothing.
BOOL DestroyCursor(HCURSOR)
{
    return TRUE;
}
BOOL DestroyIcon(HICON)
{
    return TRUE;
}

BOOL DrawIcon(HDC dc, int x, int y, HICON icon)
{
    const platform::CursorImage* image = platform::icon_image(icon);
    if (image == nullptr)
        return FALSE;
    for (std::size_t row = 0; row < image->picture.rows.size(); ++row)
        for (std::size_t col = 0; col < image->picture.rows[row].size(); ++col) {
            COLORREF c;
            // Characters without a colour are skipped, so what is already on the DC shows through.
            if (platform::picture_color(image->picture, image->picture.rows[row][col], c))
                SetPixel(dc, x + static_cast<int>(col), y + static_cast<int>(row), c);
        }
    return TRUE;
}

HMENU LoadMenu(HINSTANCE instance, LPCSTR name)
{
    auto found = store().menus.find(platform::key(instance, name));
    // The bar is built anew for each load, so changes to one loaded menu do not reach the
    // definition.
    return found == store().menus.end() ? nullptr : platform::build(found->second, false);
}

HACCEL LoadAccelerators(HINSTANCE instance, LPCSTR name)
{
    auto found = store().accelerators.find(platform::key(instance, name));
    if (found == store().accelerators.end())
        return nullptr;
    return CreateAcceleratorTable(found->second.data(), static_cast<int>(found->second.size()));
}

HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name)
{
    auto found = store().bitmaps.find(platform::key(instance, name));
    if (found == store().bitmaps.end())
        return nullptr;
    const platform::Picture& p = found->second;
    int height = static_cast<int>(p.rows.size());
    int width = 0;
    // Rows may differ in length; the longest sets the width.
    for (const std::string& row : p.rows)
        width = std::max(width, static_cast<int>(row.size()));
    // At least 1 by 1, so an empty picture still asks for a bitmap with a valid size.
    HBITMAP bitmap = CreateBitmap(std::max(width, 1), std::max(height, 1), 1, 32, nullptr);
    auto* object = platform::find_gdi<platform::BitmapObject>(bitmap);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < static_cast<int>(p.rows[y].size()); ++x) {
            // White is set beforehand because a bitmap has no transparent cells: a character
            // without a colour keeps it.
            COLORREF c = RGB(255, 255, 255);
            platform::picture_color(p, p.rows[y][x], c);
            object->surface.set(x, y, platform::pixel_from_colorref(c));
        }
    return bitmap;
}

int LoadString(HINSTANCE instance, UINT id, LPSTR buffer, int size)
{
    auto found = store().strings.find(platform::string_key(instance, id));
    if (found == store().strings.end() || buffer == nullptr || size <= 0) {
        // A missing string leaves an empty text, so the caller's buffer is ended in any case.
        if (buffer != nullptr && size > 0)
            buffer[0] = '\0';
        return 0;
    }
    // One byte is kept for the zero: "Hello" with size 4 copies "Hel" and returns 3.
    std::size_t n = std::min(found->second.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, found->second.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

HACCEL CreateAcceleratorTable(const ACCEL* entries, int count)
{
    // The entries are copied, so the caller's array need not outlive the call; a negative count
    // makes an empty table.
    auto table = std::make_unique<std::vector<ACCEL>>(entries, entries + std::max(count, 0));
    return handle_from_number<HACCEL>(store().accelerator_tables.add(std::move(table)));
}

BOOL DestroyAcceleratorTable(HACCEL table)
{
    return store().accelerator_tables.take(handle_number(table)) != nullptr;
}
