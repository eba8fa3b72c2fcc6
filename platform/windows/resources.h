#pragma once

// Resources defined in code (there is no resource compiler): menus,
// accelerator tables, strings, bitmaps, cursors and icons, registered by
// the program under a name or an integer id and loaded with the usual calls.

#include "platform/windows/gdi.h"
#include "platform/windows/input.h"

#include <string>
#include <vector>

inline const LPCSTR IDC_ARROW = MAKEINTRESOURCE(32512);
inline const LPCSTR IDC_IBEAM = MAKEINTRESOURCE(32513);
inline const LPCSTR IDC_WAIT = MAKEINTRESOURCE(32514);
inline const LPCSTR IDC_CROSS = MAKEINTRESOURCE(32515);
inline const LPCSTR IDC_UPARROW = MAKEINTRESOURCE(32516);
inline const LPCSTR IDC_SIZE = MAKEINTRESOURCE(32640);
inline const LPCSTR IDC_ICON = MAKEINTRESOURCE(32641);
inline const LPCSTR IDC_SIZENWSE = MAKEINTRESOURCE(32642);
inline const LPCSTR IDC_SIZENESW = MAKEINTRESOURCE(32643);
inline const LPCSTR IDC_SIZEWE = MAKEINTRESOURCE(32644);
inline const LPCSTR IDC_SIZENS = MAKEINTRESOURCE(32645);
inline const LPCSTR IDI_APPLICATION = MAKEINTRESOURCE(32512);
inline const LPCSTR IDI_HAND = MAKEINTRESOURCE(32513);
inline const LPCSTR IDI_QUESTION = MAKEINTRESOURCE(32514);
inline const LPCSTR IDI_EXCLAMATION = MAKEINTRESOURCE(32515);
inline const LPCSTR IDI_ASTERISK = MAKEINTRESOURCE(32516);

HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name);
HICON LoadIcon(HINSTANCE instance, LPCSTR name);
HMENU LoadMenu(HINSTANCE instance, LPCSTR name);
HACCEL LoadAccelerators(HINSTANCE instance, LPCSTR name);
HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name);
int LoadString(HINSTANCE instance, UINT id, LPSTR buffer, int size);
BOOL DestroyCursor(HCURSOR cursor);
BOOL DestroyIcon(HICON icon);
BOOL DrawIcon(HDC dc, int x, int y, HICON icon);

namespace platform {

// The program's own module: the instance its resources are defined under.
HINSTANCE application_instance();

struct MenuTemplate {
    std::string text;  // '&' mnemonic, '\t' or '\b' before the accelerator text
    UINT id = 0;
    UINT flags = 0;  // MF_GRAYED, MF_CHECKED, MF_SEPARATOR, MF_HELP...; MF_POPUP when `items` is not empty
    std::vector<MenuTemplate> items;
};

// The three kinds of entry of a menu written as code.
MenuTemplate menu_item(std::string text, UINT id);
MenuTemplate menu_separator();
MenuTemplate menu_popup(std::string text, std::vector<MenuTemplate> items);

// Pictures as rows of characters: '#' black, '.' white, ' ' transparent, '~' inverted (cursors),
// or any character of `colors` (icons and bitmaps).
struct Picture {
    std::vector<std::string> rows;
    std::vector<std::pair<char, COLORREF>> colors;
};

void define_menu(HINSTANCE instance, LPCSTR name, std::vector<MenuTemplate> bar);
void define_accelerators(HINSTANCE instance, LPCSTR name, std::vector<ACCEL> table);
void define_string(HINSTANCE instance, UINT id, std::string text);
void define_bitmap(HINSTANCE instance, LPCSTR name, Picture picture);
void define_cursor(HINSTANCE instance, LPCSTR name, POINT hot_spot, Picture picture);
void define_icon(HINSTANCE instance, LPCSTR name, Picture picture);

struct CursorImage {
    POINT hot_spot{};
    Picture picture;
    LPCSTR system_id = nullptr;  // one of IDC_x for the system's own cursors
};
// The image of a cursor or icon handle, or null.
const CursorImage* cursor_image(HCURSOR cursor);
const CursorImage* icon_image(HICON icon);
// The colour of a picture character; false for transparent.
bool picture_color(const Picture& picture, char c, COLORREF& color);

void reset_resources();

}  // namespace platform
