/*
 * Draws message boxes as real windows and runs them modally. run_message_box_window lays out text,
 * icon and buttons in a BoxState on its own stack, hangs it on the window as a property, and pumps
 * messages until an answer appears. box_proc finds that state again through the property, paints
 * from it and turns mouse and keyboard input into an answer; it never destroys the window itself.
 * use_message_box_windows must be called for MessageBox to take this path.
 */
#include "platform/windows/message_box_window.h"

#include "platform/windows/bitmap_font.h"
#include "platform/windows/event_source.h"
#include "platform/windows/frame_metrics.h"
#include "platform/windows/input.h"
#include "platform/windows/system_colors.h"
#include "platform/windows/window.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

namespace platform {

namespace {

constexpr const char* box_class = "#32770";
constexpr int button_width = 72;
constexpr int button_height = 24;
constexpr int margin = 12;
constexpr int icon_size = 32;

struct Button {
    int answer;
    const char* label;
};

std::vector<Button> buttons_of(UINT style)
{
    switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{IDOK, "OK"}, {IDCANCEL, "Annuler"}};
    case MB_ABORTRETRYIGNORE: return {{IDABORT, "&Abandonner"}, {IDRETRY, "&Réessayer"}, {IDIGNORE, "&Ignorer"}};
    case MB_YESNOCANCEL: return {{IDYES, "&Oui"}, {IDNO, "&Non"}, {IDCANCEL, "Annuler"}};
    case MB_YESNO: return {{IDYES, "&Oui"}, {IDNO, "&Non"}};
    case MB_RETRYCANCEL: return {{IDRETRY, "&Réessayer"}, {IDCANCEL, "Annuler"}};
    default: return {{IDOK, "OK"}};
    }
}

// Lives on the stack of run_message_box_window and is shared with box_proc through the window
// property. Entry i of button_rects belongs to entry i of buttons, and focused and pressed index
// both.
struct BoxState {
    // Borrowed from the caller, which keeps the record alive until the box is answered.
    const windows::MessageBoxRecord* box = nullptr;
    std::vector<Button> buttons;
    std::vector<RECT> button_rects;  // client coordinates
    RECT text_rect{};
    int focused = 0;  // the button with the focus, the default one while it has it
    // -1 while no button is held down.
    int pressed = -1;
    // 0 keeps the modal loop running, which works because the button ids start at 1.
    int answer = 0;
};

BoxState* state_of(HWND w)
{
    return static_cast<BoxState*>(GetProp(w, "box"));
}

void draw_icon(HDC dc, UINT style, int x, int y)
{
    UINT icon = style & MB_ICONMASK;
    if (icon == 0)
        return;
    COLORREF fill = icon == MB_ICONHAND          ? RGB(255, 0, 0)
                    : icon == MB_ICONEXCLAMATION ? RGB(255, 255, 0)
                                                 : RGB(255, 255, 255);
    const char* mark = icon == MB_ICONHAND          ? "X"
                       : icon == MB_ICONQUESTION    ? "?"
                       : icon == MB_ICONEXCLAMATION ? "!"
                                                    : "i";
    HBRUSH brush = CreateSolidBrush(fill);
    HGDIOBJ old_brush = SelectObject(dc, brush);
    HGDIOBJ old_pen = SelectObject(dc, GetStockObject(BLACK_PEN));
    Ellipse(dc, x, y, x + icon_size, y + icon_size);
    // The old pen and brush go back first, since a brush must not be deleted while it is selected
    // into a DC.
    SelectObject(dc, old_pen);
    SelectObject(dc, old_brush);
    DeleteObject(brush);
    RECT r{x, y, x + icon_size, y + icon_size};
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    DrawText(dc, mark, 1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

// The focused button is the default one: a thick border, and its label framed by the dotted focus mark.
void draw_button(HDC dc, const RECT& r, const char* label, bool focused, bool pressed)
{
    HBRUSH face = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    FillRect(dc, &r, face);
    DeleteObject(face);
    HBRUSH frame = CreateSolidBrush(GetSysColor(COLOR_WINDOWFRAME));
    FrameRect(dc, &r, frame);
    if (focused) {
        RECT inner = r.InflatedBy(-1, -1);
        FrameRect(dc, &inner, frame);
    }
    DeleteObject(frame);
    // The bevel starts inside the border, which is two pixels thick on the focused button and one
    // on the others.
    int d = focused ? 2 : 1;
    HPEN light = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
    HPEN dark = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    // Light above and left with dark below and right looks raised; swapping the pens when pressed
    // makes it look sunken.
    HGDIOBJ old = SelectObject(dc, pressed ? dark : light);
    MoveTo(dc, r.left + d, r.bottom - d - 1);
    LineTo(dc, r.left + d, r.top + d);
    LineTo(dc, r.right - d, r.top + d);
    SelectObject(dc, pressed ? light : dark);
    MoveTo(dc, r.right - d - 1, r.top + d + 1);
    LineTo(dc, r.right - d - 1, r.bottom - d - 1);
    LineTo(dc, r.left + d, r.bottom - d - 1);
    SelectObject(dc, old);
    DeleteObject(light);
    DeleteObject(dark);
    // Measured without DT_NOPREFIX, so the & of a label is not counted as a character and the text
    // is centred on what is really drawn.
    RECT extent{};
    DrawText(dc, label, -1, &extent, DT_CALCRECT | DT_SINGLELINE);
    const int x = r.left + (r.Width() - extent.Width()) / 2, y = r.top + (r.Height() - extent.Height()) / 2;
    RECT text = RECT{x, y, x + extent.Width(), y + extent.Height()}.OffsetBy(pressed ? 1 : 0, pressed ? 1 : 0);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    DrawText(dc, label, -1, &text, DT_LEFT | DT_SINGLELINE);
    if (focused) {
        const RECT mark = text.InflatedBy(2, 0);
        DrawFocusRect(dc, &mark);
    }
}

int button_at(const BoxState& s, POINT client)
{
    for (std::size_t i = 0; i < s.button_rects.size(); ++i)
        if (s.button_rects[i].Contains(client))
            return static_cast<int>(i);
    return -1;
}

LRESULT box_proc(HWND w, UINT message, WPARAM wParam, LPARAM lParam)
{
    BoxState* s = state_of(w);
    // Messages that arrive while the window is being created, or after the property is removed,
    // find no state and get the default handling.
    if (s == nullptr)
        return DefWindowProc(w, message, wParam, lParam);
    POINT p = MAKEPOINT(lParam);
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(w, &ps);
        draw_icon(dc, s->box->style, margin, margin);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        RECT text = s->text_rect;
        DrawText(dc, s->box->text.c_str(), -1, &text, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
        for (std::size_t i = 0; i < s->buttons.size(); ++i)
            draw_button(dc, s->button_rects[i], s->buttons[i].label, static_cast<int>(i) == s->focused,
                        static_cast<int>(i) == s->pressed);
        EndPaint(w, &ps);
        return 0;
    }
    case WM_LBUTTONDOWN:
        s->pressed = button_at(*s, p);
        // With the capture the box also hears a release outside its window; otherwise the button
        // would stay drawn as pressed.
        SetCapture(w);
        InvalidateRect(w, nullptr, FALSE);
        return 0;
    case WM_LBUTTONUP: {
        ReleaseCapture();
        int at = button_at(*s, p);
        // A click counts only when released over the button it began on. Sliding off cancels it,
        // and a press outside the buttons leaves pressed at -1, which the first test rules out.
        if (at >= 0 && at == s->pressed)
            s->answer = s->buttons[at].answer;
        s->pressed = -1;
        InvalidateRect(w, nullptr, FALSE);
        return 0;
    }
    case WM_KEYDOWN:
        if (wParam == VK_RETURN || wParam == VK_SPACE) {
            s->answer = s->buttons[s->focused].answer;
        } else if (wParam == VK_ESCAPE) {
            // Escape means Cancel: the box's Cancel, or OK when that is the only button.
            for (const Button& b : s->buttons)
                if (b.answer == IDCANCEL)
                    s->answer = IDCANCEL;
            if (s->buttons.size() == 1)
                s->answer = s->buttons[0].answer;
        } else if (wParam == VK_TAB || wParam == VK_RIGHT || wParam == VK_LEFT || wParam == VK_DOWN ||
                   wParam == VK_UP) {
            // The focus goes round the buttons as in a dialog: Tab, Right and Down to the next one, Shift+Tab,
            // Left and Up to the one before.
            const bool back = wParam == VK_LEFT || wParam == VK_UP || (wParam == VK_TAB && GetKeyState(VK_SHIFT) < 0);
            int n = static_cast<int>(s->buttons.size());
            // Adding n - 1 steps back without going negative: with three buttons and the first
            // focused, (0 + 2) % 3 = 2, the last one.
            s->focused = (s->focused + (back ? n - 1 : 1)) % n;
            InvalidateRect(w, nullptr, FALSE);
        }
        return 0;
    case WM_CHAR:
    case WM_SYSCHAR:
        // A button's underlined letter answers it, alone or with Alt, as in Windows' boxes.
        for (const Button& b : s->buttons)
            if (const char* mark = std::strchr(b.label, '&'); mark != nullptr && mark[1] != '\0' &&
                std::toupper(static_cast<unsigned char>(mark[1])) == std::toupper(static_cast<unsigned char>(wParam))) {
                s->answer = b.answer;
                return 0;
            }
        // Other plain characters are swallowed, while unmatched Alt combinations still reach the
        // default handling. Labels without an & have no letter at all.
        return message == WM_SYSCHAR ? DefWindowProc(w, message, wParam, lParam) : 0;
    case WM_CLOSE:
        // Closing means Cancel, or the only button. A Yes/No or Abort/Retry/Ignore box has
        // neither, so it stays open. The window is left standing either way; the modal loop sees
        // the answer and destroys it.
        for (const Button& b : s->buttons)
            if (b.answer == IDCANCEL || s->buttons.size() == 1)
                s->answer = b.answer;
        return 0;
    default: return DefWindowProc(w, message, wParam, lParam);
    }
}

void register_box_class()
{
    WNDCLASS wc{};
    // The class is registered by the first box and found again by later ones.
    if (GetClassInfo(nullptr, box_class, &wc))
        return;
    wc.lpfnWndProc = box_proc;
    // Window classes take a system colour as its index plus one, so that index 0 is not mistaken
    // for no brush.
    wc.hbrBackground = handle_from_number<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = box_class;
    RegisterClass(&wc);
}

HWND root_window(HWND w)
{
    // Climbs from a child control to its top-level window, because that is the window to disable
    // while the box is up. A null owner stays null.
    while (w != nullptr && (GetWindowLong(w, GWL_STYLE) & WS_CHILD))
        w = GetParent(w);
    return w;
}

}  // namespace

int run_message_box_window(const windows::MessageBoxRecord& box)
{
    register_box_class();
    BoxState s;
    s.box = &box;
    s.buttons = buttons_of(box.style);
    // Clamped to the buttons present: MB_YESNO | MB_DEFBUTTON3 asks for index 2 but has two
    // buttons, so index 1, No, gets the focus.
    s.focused = std::min<int>(static_cast<int>((box.style & MB_DEFMASK) >> 8), static_cast<int>(s.buttons.size()) - 1);

    const int char_width = system_font().width(), line = system_font().height();
    int text_left = margin + ((box.style & MB_ICONMASK) ? icon_size + margin : 0);
    // Short texts get their full length as width; longer ones wrap at 50 characters' width.
    // DT_CALCRECT then yields the real size.
    int text_width = std::min<int>(static_cast<int>(box.text.size()) * char_width, 50 * char_width);
    RECT measure{0, 0, std::max(text_width, char_width), 0};
    HDC screen_dc = GetDC(nullptr);
    DrawText(screen_dc, box.text.c_str(), -1, &measure, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    ReleaseDC(nullptr, screen_dc);
    if (box.text.empty())
        measure = RECT{0, 0, 0, line};
    int buttons_width = static_cast<int>(s.buttons.size()) * (button_width + margin) - margin;
    int caption_width = static_cast<int>(box.caption.size()) * char_width + 2 * caption_button() + 8;
    // Wide enough for the text, the button row and the caption, whichever needs most. Three
    // buttons take 3 * (72 + 12) - 12 = 240, plus a margin at each side, 264.
    int client_width = std::max({text_left + measure.Width() + margin, buttons_width + 2 * margin, caption_width, 160});
    int body = std::max<int>(measure.Height(), (box.style & MB_ICONMASK) ? icon_size : 0);
    int client_height = margin + body + margin + button_height + margin;
    // Text shorter than the icon is centred beside it: 16 high in a body of 32, it starts 8 below
    // the margin.
    s.text_rect =
        RECT{text_left, margin + std::max(0, (body - measure.Height()) / 2), client_width - margin, margin + body};
    int x = (client_width - buttons_width) / 2, y = margin + body + margin;
    for (std::size_t i = 0; i < s.buttons.size(); ++i)
        s.button_rects.push_back(RECT{x + static_cast<int>(i) * (button_width + margin), y,
                                      x + static_cast<int>(i) * (button_width + margin) + button_width,
                                      y + button_height});

    DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    RECT frame{0, 0, client_width, client_height};
    // Grows the client size by border and caption, so that the layout above still fits inside the
    // finished window.
    AdjustWindowRectEx(&frame, style, FALSE, WS_EX_DLGMODALFRAME);
    int fx = (screen_width() - frame.Width()) / 2, fy = (screen_height() - frame.Height()) / 2;
    HWND owner = root_window(box.owner);
    // Read before the box is created and shown, since showing it may change the active window.
    HWND previous_active = GetActiveWindow();
    HWND w = CreateWindowEx(WS_EX_DLGMODALFRAME, box_class, box.caption.c_str(), style, fx, fy, frame.Width(),
                            frame.Height(), owner, nullptr, nullptr, nullptr);
    if (w == nullptr)
        return windows::unattended_message_box_answer(box.style);
    // Set before the window is shown, so that its first paint already finds the state.
    SetProp(w, "box", &s);
    // An owner that was already disabled, say by an outer modal box, is neither disabled here nor
    // enabled at the end.
    bool owner_was_enabled = owner != nullptr && IsWindowEnabled(owner);
    // Shown before its owner is disabled, as the dialog manager does: the owner hears that it is no longer active
    // while its focus is still inside it, and a dialog keeps that control for when the box is gone.
    ShowWindow(w, SW_SHOW);
    if (owner_was_enabled)
        EnableWindow(owner, FALSE);
    UpdateWindow(w);
    bool idle_sent = false;
    while (s.answer == 0 && IsWindow(w)) {
        MSG m;
        // No window filter: the other windows go on getting their messages while the box waits.
        if (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
            idle_sent = false;
            if (m.message == WM_QUIT) {
                // Posted again so that the loop outside this one also sees the quit; here it only
                // ends the box.
                PostQuitMessage(static_cast<int>(m.wParam));
                s.answer = windows::unattended_message_box_answer(box.style);
                break;
            }
            // Keys typed anywhere go to the box, as it holds the focus of a modal loop.
            if (m.message == WM_KEYDOWN || m.message == WM_CHAR || m.message == WM_SYSKEYDOWN ||
                m.message == WM_SYSCHAR || m.message == WM_SYSKEYUP)
                m.hwnd = w;
            TranslateMessage(&m);
            DispatchMessage(&m);
            continue;
        }
        if (!idle_sent && owner != nullptr) {
            // The owner hears that its modal box waits, as a dialog's owner does.
            SendMessage(owner, WM_ENTERIDLE, MSGF_DIALOGBOX, MAKELPARAM(static_cast<WORD>(handle_number(w)), 0));
            idle_sent = true;
            continue;
        }
        // When no more input can be waited for, the box answers itself instead of looping forever.
        if (!wait_for_input())
            s.answer = windows::unattended_message_box_answer(box.style);
    }
    // Enabled before the box is destroyed, because a disabled window cannot take the activation
    // back.
    if (owner_was_enabled && IsWindow(owner))
        EnableWindow(owner, TRUE);
    if (IsWindow(w)) {
        // The state is about to go out of scope, so messages sent during destruction must no
        // longer find it.
        RemoveProp(w, "box");
        DestroyWindow(w);
    }
    if (IsWindow(previous_active))
        SetActiveWindow(previous_active);
    // The answer is still 0 if something else destroyed the window while the loop ran.
    return s.answer != 0 ? s.answer : windows::unattended_message_box_answer(box.style);
}

void use_message_box_windows()
{
    windows::set_message_box_presenter(run_message_box_window);
}

}  // namespace platform
