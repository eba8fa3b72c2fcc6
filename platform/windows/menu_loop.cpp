// The menu loop: the menu bar, its popups, the system menu and track-popup
// menus, driven by the mouse and the keyboard. It sends WM_INITMENU,
// WM_INITMENUPOPUP, WM_MENUSELECT and, whenever it waits, WM_ENTERIDLE
// (MSGF_MENU); the chosen command is posted as WM_COMMAND (WM_SYSCOMMAND
// from the system menu).

#include "platform/windows/bitmap_font.h"
#include "platform/windows/event_source.h"
#include "platform/windows/frame_metrics.h"
#include "platform/windows/input.h"
#include "platform/windows/kernel.h"
#include "platform/windows/menu_layout.h"
#include "platform/windows/menu_model.h"
#include "platform/windows/system_colors.h"
#include "platform/windows/window_system.h"

#include <algorithm>
#include <cctype>

namespace platform {

namespace {

// Sizes in pixels. popup_size and popup_layout both add up these heights, so they have to treat
// separators alike or items would fall outside the window.
constexpr int item_height = 18;
constexpr int separator_height = 8;
constexpr int popup_margin = 16;  // left (check mark) and right
constexpr int bar_padding = 8;
constexpr const char* popup_class = "#32768";

int text_width(const std::string& label)
{
    int chars = 0;
    for (std::size_t i = 0; i < label.size(); ++i) {
        // An '&' is not counted but the character after it is, so "&Taille" counts 6 and "&&"
        // counts 1. An '&' at the very end is counted.
        if (label[i] == '&' && i + 1 < label.size())
            ++i;
        ++chars;
    }
    return chars * system_font().width();
}

// Item rectangles of a menu bar, window coordinates.
std::vector<RECT> bar_layout(const Window& w)
{
    std::vector<RECT> rects;
    Menu* m = find_menu(w.menu);
    RECT area = menu_bar_area(w);
    // No rectangles means that no bar is shown; callers then find no item at any point or index.
    if (m == nullptr || area.IsEmpty())
        return rects;
    int x = area.left;
    for (const MenuItem& item : m->items) {
        int width = text_width(item.label()) + 2 * bar_padding;
        // The bottom row of the area is left free for the line that draw_menu_bar draws under the
        // bar.
        rects.push_back(RECT{x, area.top, x + width, area.bottom - 1});
        x += width;
    }
    return rects;
}

SIZE popup_size(const Menu& m)
{
    int label = 0, accel = 0, height = 2;
    for (const MenuItem& item : m.items) {
        label = std::max(label, text_width(item.label()));
        accel = std::max(accel, text_width(item.accelerator_text()));
        height += (item.flags & MF_SEPARATOR) ? separator_height : item_height;
    }
    // The 2 is the frame, one pixel on each side. With an 8-pixel font, "&Fermeture\tAlt+F4" alone
    // needs 2 + 16 + 72 + 16 + 48 + 16 = 170 pixels; the accelerator column and its gap vanish
    // when no item has one.
    return SIZE{2 + popup_margin + label + (accel > 0 ? popup_margin + accel : 0) + popup_margin, height};
}

// Item rectangles of a popup, window coordinates.
std::vector<RECT> popup_layout(const Menu& m)
{
    std::vector<RECT> rects;
    SIZE s = popup_size(m);
    // Starts at 1 to stay inside the frame. Separators get a rectangle too, so that indexes match
    // the menu's items.
    int y = 1;
    for (const MenuItem& item : m.items) {
        int h = (item.flags & MF_SEPARATOR) ? separator_height : item_height;
        rects.push_back(RECT{1, y, s.cx - 1, y + h});
        y += h;
    }
    return rects;
}

void fill(HDC dc, RECT r, COLORREF c)
{
    HBRUSH b = CreateSolidBrush(c);
    FillRect(dc, &r, b);
    DeleteObject(b);
}

void draw_item_text(HDC dc, const MenuItem& item, RECT r, bool selected, bool in_bar)
{
    // A popup item that is neither grayed nor disabled keeps its normal colours whatever
    // selectable() says.
    COLORREF text = !item.selectable() && !(item.flags & MF_POPUP && !(item.flags & (MF_GRAYED | MF_DISABLED)))
                        ? GetSysColor(COLOR_GRAYTEXT)
                        : GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT);
    if (item.flags & MF_GRAYED)
        text = GetSysColor(COLOR_GRAYTEXT);
    fill(dc, r, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_MENU));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, text);
    if (in_bar) {
        std::string label = item.label();
        DrawText(dc, label.c_str(), -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        return;
    }
    RECT label_box{r.left + popup_margin, r.top, r.right - popup_margin, r.bottom};
    std::string label = item.label();
    DrawText(dc, label.c_str(), -1, &label_box, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    std::string accel = item.accelerator_text();
    // DT_NOPREFIX prints an '&' in the accelerator as it stands; in the label it underlines the
    // mnemonic.
    if (!accel.empty())
        DrawText(dc, accel.c_str(), -1, &label_box, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    // The pen takes the text's colour, so check marks and arrows follow the highlight and the gray
    // state.
    HPEN pen = CreatePen(PS_SOLID, 1, text);
    HGDIOBJ old = SelectObject(dc, pen);
    int cy = (r.top + r.bottom) / 2;
    if (item.flags & MF_CHECKED) {
        // A check mark: a short stroke down, then a long one up.
        for (int t = 0; t < 2; ++t) {
            // The second pass runs one row lower and makes the mark two pixels thick.
            MoveTo(dc, r.left + 3, cy - 1 + t);
            LineTo(dc, r.left + 6, cy + 2 + t);
            LineTo(dc, r.left + 12, cy - 4 + t);
        }
    }
    if (item.flags & MF_POPUP)
        for (int i = 0; i < 4; ++i) {
            // Four columns, each two pixels shorter than the one before (7, 5, 3 and 1, as LineTo
            // omits its end), form an arrow pointing right.
            MoveTo(dc, r.right - 8 + i, cy - 3 + i);
            LineTo(dc, r.right - 8 + i, cy + 4 - i);
        }
    // The old pen goes back first, because a pen must not be deleted while it is selected into a
    // device context.
    SelectObject(dc, old);
    DeleteObject(pen);
}

// What popup_proc needs for painting, reached through the window property "menu". It is allocated
// apart from its Level so that its address holds when the vector of levels moves its elements.
struct PopupData {
    HMENU menu = nullptr;
    int selected = -1;
};

LRESULT popup_proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A click on a popup must not activate it, so the owner keeps its active state while the menu
    // is open.
    if (message == WM_MOUSEACTIVATE)
        return MA_NOACTIVATE;
    if (message != WM_PAINT)
        return DefWindowProc(window, message, wParam, lParam);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    auto* data = static_cast<PopupData*>(GetProp(window, "menu"));
    // If the data or the menu is gone, nothing is drawn, but BeginPaint and EndPaint still run:
    // they validate the window, and without that WM_PAINT would keep coming.
    Menu* m = data ? find_menu(data->menu) : nullptr;
    if (m != nullptr) {
        RECT all;
        GetClientRect(window, &all);
        fill(dc, all, GetSysColor(COLOR_MENU));
        HBRUSH frame = CreateSolidBrush(GetSysColor(COLOR_WINDOWFRAME));
        FrameRect(dc, &all, frame);
        DeleteObject(frame);
        std::vector<RECT> rects = popup_layout(*m);
        for (std::size_t i = 0; i < m->items.size(); ++i) {
            const MenuItem& item = m->items[i];
            if (item.flags & MF_SEPARATOR) {
                int y = (rects[i].top + rects[i].bottom) / 2;
                RECT line{rects[i].left, y, rects[i].right, y + 1};
                fill(dc, line, GetSysColor(COLOR_MENUTEXT));
                continue;
            }
            draw_item_text(dc, item, rects[i], static_cast<int>(i) == data->selected, false);
        }
    }
    EndPaint(window, &ps);
    return 0;
}

void register_popup_class()
{
    WNDCLASS wc{};
    // The class is registered at the first popup; later ones find it here.
    if (GetClassInfo(nullptr, popup_class, &wc))
        return;
    wc.lpfnWndProc = popup_proc;
    wc.lpszClassName = popup_class;
    wc.style = CS_SAVEBITS;
    RegisterClass(&wc);
}

// One open menu in the chain. The first level is the bar or the outermost popup, and each later
// one was opened from an item of the level before it.
struct Level {
    HMENU menu = nullptr;
    HWND window = nullptr;  // the popup's window; the frame for the bar level
    bool bar = false;
    int selected = -1;
    std::unique_ptr<PopupData> data;
};

// An item of a level's menu, or null: a handler of WM_INITMENUPOPUP may have changed or destroyed the menu.
const MenuItem* item_of(const Level& level, int index)
{
    Menu* m = find_menu(level.menu);
    if (m == nullptr || index < 0 || index >= static_cast<int>(m->items.size()))
        return nullptr;
    return &m->items[index];
}

// Runs one menu session for an owner window. The caller opens the first level with start_bar or
// open_popup, may select an item, and then calls run(), which returns when the menu is closed. The
// other methods index the levels unchecked, so step, select and handle need an open level.
class MenuLoop {
public:
    MenuLoop(HWND owner, bool system) : owner_(owner), system_(system) {}

    void start_bar(HMENU bar)
    {
        Level level;
        level.menu = bar;
        level.window = owner_;
        level.bar = true;
        levels_.push_back(std::move(level));
    }

    void open_popup(HMENU popup, POINT at, int index_in_parent)
    {
        // Sent before the menu is looked up and measured, because the handler may add, gray or
        // remove items, or destroy the menu.
        send(owner_, WM_INITMENUPOPUP, static_cast<WPARAM>(handle_number(popup)),
             MAKELPARAM(static_cast<WORD>(std::max(index_in_parent, 0)), static_cast<WORD>(system_ ? 1 : 0)));
        Menu* m = find_menu(popup);
        if (m == nullptr)
            return;
        register_popup_class();
        SIZE s = popup_size(*m);
        // Keeps the popup on the screen. The inner max stops the upper bound from falling below 0
        // for a popup larger than the screen, which std::clamp does not allow.
        at.x = std::clamp(at.x, 0, std::max(0, screen_width() - s.cx));
        at.y = std::clamp(at.y, 0, std::max(0, screen_height() - s.cy));
        HWND w = CreateWindowEx(WS_EX_TOPMOST, popup_class, "", WS_POPUP, at.x, at.y, s.cx, s.cy, owner_, nullptr,
                                nullptr, nullptr);
        if (w == nullptr)
            return;
        Level level;
        level.menu = popup;
        level.window = w;
        level.data = std::make_unique<PopupData>();
        level.data->menu = popup;
        // The property has to be set before the window is shown, since UpdateWindow paints at once
        // and popup_proc reads it. Moving the level below leaves the data at the same address.
        SetProp(w, "menu", level.data.get());
        levels_.push_back(std::move(level));
        ShowWindow(w, SW_SHOWNA);
        UpdateWindow(w);
    }

    void run()
    {
        // WM_ENTERIDLE goes out once per quiet spell. The loop then looks at the queue again
        // before it blocks, as the owner may have posted something in reply.
        bool idle_sent = false;
        while (!done_) {
            MSG m;
            if (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
                idle_sent = false;
                handle(m);
                continue;
            }
            if (!idle_sent) {
                // The owner's chance to look at the keyboard (F1 for help) while the menu waits.
                HWND idle_window = levels_.empty() ? owner_ : levels_.back().window;
                send(owner_, WM_ENTERIDLE, MSGF_MENU, MAKELPARAM(static_cast<WORD>(handle_number(idle_window)), 0));
                idle_sent = true;
                continue;
            }
            if (!wait_for_event())
                done_ = true;
        }
        // The bar's title shows plain again before the chosen command runs (it may open a dialog).
        if (!levels_.empty() && levels_[0].bar)
            set_bar_selection(-1);
        // The popups close first, then the 0xFFFF message tells the owner that the menu is gone,
        // and last the command is posted. Posting it lets the menu code unwind before the command
        // runs.
        close_to(0);
        send(owner_, WM_MENUSELECT, 0, MAKELPARAM(0xFFFF, 0));
        // A handler may have destroyed the owner meanwhile, and then the choice is dropped.
        if (chosen_ && IsWindow(owner_))
            PostMessage(owner_, system_ ? WM_SYSCOMMAND : WM_COMMAND, static_cast<WPARAM>(chosen_id_), 0);
    }

    void select(std::size_t level_index, int item, bool by_mouse)
    {
        Level& level = levels_[level_index];
        // Repeated mouse moves over one item stop here and send no further WM_MENUSELECT.
        if (level.selected == item)
            return;
        level.selected = item;
        if (level.bar) {
            set_bar_selection(item);
        } else {
            level.data->selected = item;
            InvalidateRect(level.window, nullptr, FALSE);
            UpdateWindow(level.window);
        }
        // Clearing the selection with -1, or an item that has vanished, updates the display but
        // sends no message.
        const MenuItem* chosen = item_of(level, item);
        if (chosen == nullptr)
            return;
        const MenuItem& it = *chosen;
        // A checked command picked out by the mouse gives 0x0008 | 0x0080 | 0x8000 = 0x8088. For a
        // popup item the message carries the popup's handle in place of an id.
        UINT flags = (it.flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_SEPARATOR)) | MF_HILITE;
        if (system_)
            flags |= MF_SYSMENU;
        if (by_mouse)
            flags |= MF_MOUSESELECT;
        WPARAM id = (it.flags & MF_POPUP) ? static_cast<WPARAM>(handle_number(it.popup)) : static_cast<WPARAM>(it.id);
        send(owner_, WM_MENUSELECT, id,
             MAKELPARAM(static_cast<WORD>(flags), static_cast<WORD>(handle_number(level.menu))));
    }

    // Opens the popup of the selected item of a level.
    void open_selected(std::size_t level_index, bool select_first)
    {
        // Deeper levels go first, so a level has at most one popup open below it.
        close_to(level_index + 1);
        Level& level = levels_[level_index];
        const MenuItem* selected = item_of(level, level.selected);
        if (selected == nullptr || !(selected->flags & MF_POPUP) || (selected->flags & (MF_GRAYED | MF_DISABLED)))
            return;
        const MenuItem& it = *selected;
        POINT at;
        if (level.bar) {
            at = menu_bar_popup_origin(owner_, level.selected);
        } else {
            RECT r = popup_layout(*find_menu(level.menu))[level.selected];
            RECT w;
            GetWindowRect(level.window, &w);
            // The sub-menu overlaps its parent by 4 pixels. The -1 makes up for its frame, so that
            // its first item lines up with the item it came from.
            at = POINT{w.right - 4, w.top + r.top - 1};
            // A sub-menu that does not fit on the right opens on the left, clear of its parent's item.
            if (Menu* sub = find_menu(it.popup); sub != nullptr && at.x + popup_size(*sub).cx > screen_width())
                at.x = w.left + 4 - popup_size(*sub).cx;
        }
        // Copied before the call: open_popup sends a message whose handler may change the menu,
        // and adding a level may move the one that level refers to.
        HMENU popup = it.popup;
        int index = level.selected;
        open_popup(popup, at, index);
        // The popup may have failed to open, so the first item is selected only if a new level is
        // there.
        if (select_first && levels_.size() > level_index + 1)
            step(levels_.size() - 1, +1);
    }

    void step(std::size_t level_index, int direction)
    {
        Level& level = levels_[level_index];
        Menu* m = find_menu(level.menu);
        if (m == nullptr || m->items.empty())
            return;
        int n = static_cast<int>(m->items.size());
        int at = level.selected;
        for (int tries = 0; tries < n; ++tries) {
            // Wraps at both ends: with 4 items, going up from 0 gives (0 - 1 + 4) % 4 = 3. With
            // nothing selected it starts at the first or last item, depending on the direction.
            at = at < 0 ? (direction > 0 ? 0 : n - 1) : (at + direction + n) % n;
            // Separators are passed over but grayed items are not. The count of tries ends the
            // loop in a menu made up of separators.
            if (!(m->items[at].flags & MF_SEPARATOR))
                break;
        }
        select(level_index, at, false);
    }

    void choose(const MenuItem& item)
    {
        // An item that cannot be chosen leaves the menu open. Otherwise the id is just noted, and
        // run() posts it after closing the levels.
        if (!item.selectable() || (item.flags & MF_POPUP))
            return;
        chosen_ = true;
        chosen_id_ = item.id;
        done_ = true;
    }

    // Levels and items under a screen point, the deepest popup first.
    bool item_at(POINT p, std::size_t& level_index, int& item)
    {
        // The deepest popup is asked first because sub-menus overlap their parents.
        for (std::size_t i = levels_.size(); i-- > 0;) {
            Level& level = levels_[i];
            if (level.bar) {
                int found = menu_bar_item_at(owner_, p);
                if (found >= 0) {
                    level_index = i;
                    item = found;
                    return true;
                }
                continue;
            }
            RECT w;
            GetWindowRect(level.window, &w);
            Menu* m = find_menu(level.menu);
            if (m == nullptr || !w.Contains(p))
                continue;
            std::vector<RECT> rects = popup_layout(*m);
            level_index = i;
            // A point on a popup's frame belongs to the popup but to no item: the result is true
            // with item -1, so a press there does not close the menu.
            item = -1;
            for (std::size_t k = 0; k < rects.size(); ++k)
                if (rects[k].OffsetBy(w.left, w.top).Contains(p))
                    item = static_cast<int>(k);
            return true;
        }
        return false;
    }

    void handle_mouse(const MSG& m)
    {
        // The bar lies outside the client area, so its mouse messages are the non-client ones.
        // They run in the same order as the client ones: WM_NCLBUTTONDOWN, 0xA1, becomes 0xA1 -
        // 0xA0 + 0x200 = 0x201, WM_LBUTTONDOWN.
        UINT kind = m.message >= WM_NCMOUSEMOVE && m.message <= WM_NCRBUTTONUP
                        ? m.message - WM_NCMOUSEMOVE + WM_MOUSEMOVE
                        : m.message;
        std::size_t level_index = 0;
        int item = -1;
        bool over = item_at(m.pt, level_index, item);
        bool press =
            kind == WM_LBUTTONDOWN || kind == WM_RBUTTONDOWN || kind == WM_LBUTTONDBLCLK || kind == WM_RBUTTONDBLCLK;
        bool release = kind == WM_LBUTTONUP || kind == WM_RBUTTONUP;
        if (!over) {
            // A second press on the system-menu box (a double click) closes the window.
            Window* w = find_window(owner_);
            if (press && system_ && w != nullptr && hit_test(*w, m.pt) == HTSYSMENU) {
                chosen_ = true;
                chosen_id_ = SC_CLOSE;
            }
            // A press outside the menu ends it; moves and releases there are ignored, so a popup
            // stays open after the click that opened it.
            if (press)
                done_ = true;
            return;
        }
        const MenuItem* pointed = item_of(levels_[level_index], item);
        if (pointed == nullptr)
            return;
        const MenuItem it = *pointed;  // select() below may send messages that change the menu
        // While the bar alone is active, the selection does not follow the mouse unless the left
        // button is held. Once a popup is open it does.
        bool dropped = levels_.size() > 1 || !levels_[0].bar;
        if (kind == WM_MOUSEMOVE && !dropped && !(GetKeyState(VK_LBUTTON) < 0))
            return;
        // A press on the item already selected still gets through, so that it can open its popup
        // again.
        if (levels_[level_index].selected != item || press) {
            select(level_index, item, true);
            if (it.flags & MF_POPUP)
                open_selected(level_index, false);
            else
                close_to(level_index + 1);
        }
        // A command is chosen on release, which serves both a plain click and a drag from the bar.
        // A release on a popup item leaves the popup open.
        if (release && !(it.flags & MF_POPUP))
            choose(it);
    }

    void handle_key(const MSG& m)
    {
        // Keys act on the deepest open level, whatever the mouse points at.
        std::size_t deepest = levels_.size() - 1;
        Level& level = levels_[deepest];
        switch (m.wParam) {
        case VK_ESCAPE:
            // Under a bar, Escape closes one popup at a time and then leaves the bar. In a system
            // or tracked menu it ends the whole session at once.
            if (levels_.size() > 1 && levels_[0].bar)
                close_to(deepest);
            else
                done_ = true;
            return;
        case VK_MENU:
        case VK_F10: done_ = true; return;
        case VK_UP:
        case VK_DOWN:
            // On the bar, both keys open the popup of the selected title with its first item
            // selected.
            if (level.bar)
                open_selected(deepest, true);
            else
                step(deepest, m.wParam == VK_DOWN ? 1 : -1);
            return;
        case VK_LEFT:
        case VK_RIGHT: {
            int direction = m.wParam == VK_RIGHT ? 1 : -1;
            if (!level.bar && direction > 0) {
                const MenuItem* selected = item_of(level, level.selected);
                if (selected != nullptr && (selected->flags & MF_POPUP)) {
                    open_selected(deepest, true);
                    return;
                }
            }
            // Under a bar, level 1 is the title's own popup. Left closes a sub-menu at level 2 or
            // deeper, but from level 1 it goes on to the neighbouring title below.
            if (!level.bar && deepest > 1 && direction < 0) {
                close_to(deepest);
                return;
            }
            if (levels_[0].bar) {
                // Read before close_to(1) removes the popups, so that the neighbour opens its
                // popup only if one was open.
                bool was_open = levels_.size() > 1;
                close_to(1);
                step(0, direction);
                if (was_open)
                    open_selected(0, true);
            }
            return;
        }
        case VK_RETURN: {
            const MenuItem* selected = item_of(level, level.selected);
            if (selected == nullptr)
                return;
            if (selected->flags & MF_POPUP)
                open_selected(deepest, true);
            else
                choose(*selected);
            return;
        }
        default: break;
        }
        // Letter keys become WM_CHAR messages, which come back through the queue to handle_char.
        TranslateMessage(&m);
    }

    // A letter that one item holds chooses it (or opens its popup); one that several hold highlights the next
    // of them after the selection, for Return to choose.
    void handle_char(const MSG& m)
    {
        std::size_t deepest = levels_.size() - 1;
        Menu* mm = find_menu(levels_[deepest].menu);
        if (mm == nullptr)
            return;
        // Upper case, to match what mnemonic() returns.
        char wanted = static_cast<char>(std::toupper(static_cast<int>(m.wParam & 0xFF)));
        std::vector<int> holders;
        for (std::size_t i = 0; i < mm->items.size(); ++i)
            if (mm->items[i].mnemonic() == wanted && !(mm->items[i].flags & MF_SEPARATOR))
                holders.push_back(static_cast<int>(i));
        if (holders.empty()) {
            MessageBeep(0);
            return;
        }
        if (holders.size() > 1) {
            const int selected = levels_[deepest].selected;
            // The holders are in ascending order. For {1, 4}, a selection of 1 moves to 4, 4 wraps
            // round to 1, and -1 gives 1.
            auto next = std::upper_bound(holders.begin(), holders.end(), selected);
            select(deepest, next != holders.end() ? *next : holders.front(), false);
            return;
        }
        const MenuItem it = mm->items[static_cast<std::size_t>(holders.front())];  // select() may change the menu
        select(deepest, holders.front(), false);
        if (it.flags & MF_POPUP)
            open_selected(deepest, true);
        else
            choose(it);
    }

    void handle(MSG& m)
    {
        bool mouse = (m.message >= WM_MOUSEFIRST && m.message <= WM_MOUSELAST) ||
                     (m.message >= WM_NCMOUSEMOVE && m.message <= WM_NCRBUTTONUP);
        if (m.message == WM_QUIT) {
            // Posted again, because this loop has taken the message from the queue and the
            // program's own loop must still see it to end.
            PostQuitMessage(static_cast<int>(m.wParam));
            done_ = true;
        } else if (mouse) {
            handle_mouse(m);
        } else if (m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN) {
            handle_key(m);
        } else if (m.message == WM_CHAR || m.message == WM_SYSCHAR) {
            handle_char(m);
        } else if (m.message != WM_KEYUP && m.message != WM_SYSKEYUP) {
            // Other messages go to their windows, so painting and timers carry on while the menu
            // is open. Key releases are swallowed.
            DispatchMessage(&m);
        }
        // The handlers called above may have destroyed the owner.
        if (!IsWindow(owner_))
            done_ = true;
    }

    bool empty() const { return levels_.empty(); }

    void close_to(std::size_t keep)
    {
        while (levels_.size() > keep) {
            Level& level = levels_.back();
            // The window of the bar level is the owner itself and must survive.
            if (!level.bar) {
                // The property goes before the window does, and pop_back then frees the data, so
                // popup_proc cannot reach freed data during destruction.
                RemoveProp(level.window, "menu");
                DestroyWindow(level.window);
            }
            levels_.pop_back();
        }
    }

private:
    void set_bar_selection(int item)
    {
        Menu* m = find_menu(levels_[0].menu);
        if (m == nullptr)
            return;
        // The highlight is stored in the items, where draw_menu_bar reads it, so later repaints of
        // the frame show it too. Passing -1 clears it everywhere.
        for (std::size_t i = 0; i < m->items.size(); ++i)
            m->items[i].hilite = static_cast<int>(i) == item;
        if (Window* w = find_window(owner_))
            draw_menu_bar(*w);
    }

    HWND owner_;
    // Selects the system menu's variants: WM_SYSCOMMAND for the command, MF_SYSMENU in
    // WM_MENUSELECT and a 1 in WM_INITMENUPOPUP.
    bool system_;
    std::vector<Level> levels_;
    // Ends the loop, with or without a choice. Whether there is a command to post is kept apart in
    // chosen_, so no id has to stand for "none".
    bool done_ = false;
    bool chosen_ = false;
    UINT chosen_id_ = 0;
};

}  // namespace

void draw_menu_bar(Window& w)
{
    Menu* m = find_menu(w.menu);
    RECT area = menu_bar_area(w);
    if (m == nullptr || area.IsEmpty())
        return;
    // The bar lies outside the client area, so it needs the device context of the whole window.
    HDC dc = GetWindowDC(w.handle);
    RECT body{area.left, area.top, area.right, area.bottom - 1};
    fill(dc, body, GetSysColor(COLOR_MENU));
    RECT line{area.left, area.bottom - 1, area.right, area.bottom};
    fill(dc, line, GetSysColor(COLOR_WINDOWFRAME));
    std::vector<RECT> rects = bar_layout(w);
    for (std::size_t i = 0; i < rects.size(); ++i)
        draw_item_text(dc, m->items[i], rects[i], m->items[i].hilite, true);
    ReleaseDC(w.handle, dc);
}

int menu_bar_item_at(HWND window, POINT screen)
{
    Window* w = find_window(window);
    if (w == nullptr)
        return -1;
    std::vector<RECT> rects = bar_layout(*w);
    // bar_layout works from the window's own corner, so each rectangle is shifted by the window's
    // place on the screen before the test.
    RECT s = screen_rect(*w);
    for (std::size_t i = 0; i < rects.size(); ++i)
        if (rects[i].OffsetBy(s.left, s.top).Contains(screen))
            return static_cast<int>(i);
    return -1;
}

RECT menu_bar_item_rect(HWND frame, int index)
{
    Window* w = find_window(frame);
    if (w == nullptr)
        return RECT{};
    std::vector<RECT> rects = bar_layout(*w);
    if (index < 0 || index >= static_cast<int>(rects.size()))
        return RECT{};
    return rects[index].OffsetBy(w->rect.left, w->rect.top);
}

POINT menu_bar_popup_origin(HWND frame, int index)
{
    RECT r = menu_bar_item_rect(frame, index);
    // The item's rectangle ends one row above the area's bottom; the +1 puts the popup just below
    // the line under the bar.
    return POINT{r.left, r.bottom + 1};
}

RECT popup_item_rect(HMENU popup, POINT origin, int index)
{
    Menu* m = find_menu(popup);
    if (m == nullptr || index < 0 || index >= static_cast<int>(m->items.size()))
        return RECT{};
    SIZE s = popup_size(*m);
    // The same clamping as in open_popup. The two must agree, or the rectangles would miss a popup
    // that was pushed back onto the screen.
    origin.x = std::clamp(origin.x, 0, std::max(0, screen_width() - s.cx));
    origin.y = std::clamp(origin.y, 0, std::max(0, screen_height() - s.cy));
    return popup_layout(*m)[index].OffsetBy(origin.x, origin.y);
}

void enter_menu_bar(HWND window, int start_item, bool from_keyboard, UINT mnemonic)
{
    Window* w = find_window(window);
    if (w == nullptr || find_menu(w->menu) == nullptr)
        return;
    HMENU bar = w->menu;
    // Lets the program update its menu before any item is selected or shown.
    send(window, WM_INITMENU, static_cast<WPARAM>(handle_number(bar)), 0);
    MenuLoop loop(window, false);
    loop.start_bar(bar);
    // A mnemonic is played in as if typed, so handle_char opens the popup or chooses the command.
    // If no title has the letter, it beeps and the loop does not start.
    if (mnemonic != 0) {
        MSG m{window, WM_CHAR, static_cast<WPARAM>(mnemonic), 0, clock_now(), {}};
        Menu* menu = find_menu(bar);
        bool any = std::any_of(menu->items.begin(), menu->items.end(), [&](const MenuItem& it) {
            return it.mnemonic() == std::toupper(static_cast<int>(mnemonic));
        });
        if (!any) {
            MessageBeep(0);
            return;
        }
        loop.handle(m);
    } else if (start_item >= 0) {
        // With a start item the popup opens with nothing selected in it. Entering from the
        // keyboard instead highlights the first title and opens nothing.
        loop.select(0, start_item, true);
        loop.open_selected(0, false);
    } else if (from_keyboard) {
        loop.step(0, +1);
    }
    loop.run();
}

void enter_system_menu(HWND window)
{
    HMENU menu = GetSystemMenu(window, FALSE);
    Window* w = find_window(window);
    if (find_menu(menu) == nullptr || w == nullptr)
        return;
    // Done before WM_INITMENU, so that the owner's handler can still override the states.
    enable_system_items(window, menu);
    send(window, WM_INITMENU, static_cast<WPARAM>(handle_number(menu)), 0);
    // A child window's rectangle is in its parent's client coordinates; the menu opens on the screen.
    RECT r = screen_rect(*w);
    RECT c = caption_area(*w);
    POINT at{r.left + c.left, r.top + c.bottom};
    // A minimised window has its menu above it, with the bottom edge at the window's top.
    if (w->style & WS_MINIMIZE)
        at = POINT{r.left, r.top - popup_size(*find_menu(menu)).cy};
    MenuLoop loop(window, true);
    loop.open_popup(menu, at, 0);
    loop.step(0, +1);
    loop.run();
}

}  // namespace platform

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*)
{
    platform::Menu* m = platform::find_menu(menu);
    if (m == nullptr || !IsWindow(owner))
        return FALSE;
    SIZE s = platform::popup_size(*m);
    // x names the right edge or the centre. For a popup 170 wide and x = 400, the left edge
    // becomes 230 or 315. Right alignment wins if both bits are set.
    if (flags & TPM_RIGHTALIGN)
        x -= s.cx;
    else if (flags & TPM_CENTERALIGN)
        x -= s.cx / 2;
    platform::MenuLoop loop(owner, false);
    loop.open_popup(menu, POINT{x, y}, 0);
    // No level means that the popup could not be opened, for instance because its WM_INITMENUPOPUP
    // handler destroyed the menu.
    if (loop.empty())
        return FALSE;
    loop.run();
    // TRUE says that the menu was shown, not that a command was chosen.
    return TRUE;
}
