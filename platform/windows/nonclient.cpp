// The non-client area in the Windows 3.1 look: borders, the caption with its
// title, system-menu box, minimise and maximise boxes, and the menu bar;
// the standard scroll bars; hit-testing of those parts and the move and size loop.

#include "platform/windows/control_faces.h"
#include "platform/windows/event_source.h"
#include "platform/windows/frame_metrics.h"
#include "platform/windows/system_colors.h"
#include "platform/windows/window_system.h"

#include <algorithm>

namespace platform {

namespace {

// The extra pixel of width is the dividing line that paint_caption draws at the right, and the
// last row is left to the line under the caption. An empty rectangle means that there is no box.
RECT system_box(const Window& w)
{
    RECT c = caption_area(w);
    if (c.IsEmpty() || !(w.style & WS_SYSMENU))
        return RECT{};
    return RECT{c.left, c.top, c.left + caption_button() + 1, c.bottom - 1};
}

// The maximise box is rightmost; the minimise box sits to its left (or rightmost when alone).
RECT max_box(const Window& w)
{
    RECT c = caption_area(w);
    if (c.IsEmpty() || !(w.style & WS_MAXIMIZEBOX))
        return RECT{};
    return RECT{c.right - caption_button() - 1, c.top, c.right, c.bottom - 1};
}

RECT min_box(const Window& w)
{
    RECT c = caption_area(w);
    if (c.IsEmpty() || !(w.style & WS_MINIMIZEBOX))
        return RECT{};
    // With a right edge of 200 and caption_button() giving 18, the maximise box spans 181 to 200
    // and this one 162 to 181; without a maximise box this one takes 181 to 200.
    int right = (w.style & WS_MAXIMIZEBOX) ? c.right - caption_button() - 1 : c.right;
    return RECT{right - caption_button() - 1, c.top, right, c.bottom - 1};
}

// A raised caption button with a triangle pointing up (1), down (-1) or both (0).
void caption_button_face(HDC dc, RECT r, int direction)
{
    draw_raised_box(dc, r);
    int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
    // Direction 0 passes both tests, and the triangles then move apart, to cy - 5 and cy + 4, so
    // that they fit above and below each other.
    if (direction >= 0)
        draw_triangle(dc, POINT{cx, direction > 0 ? cy - 2 : cy - 5}, Arrow::up);
    if (direction <= 0)
        draw_triangle(dc, POINT{cx, direction < 0 ? cy + 1 : cy + 4}, Arrow::down);
}

void paint_scroll_bar(HDC dc, const Window& w, RECT area, bool vertical)
{
    ScrollBarParts parts = scroll_bar_parts(w, vertical);
    draw_scroll_bar(dc, area, vertical, parts.arrow, parts.thumb_start, parts.thumb_end);
}

// The background goes down first and the boxes over it. Each box also cuts its width off the title
// rectangle, so the text is centred in what remains and does not run under a box.
void paint_caption(HDC dc, const Window& w)
{
    RECT c = caption_area(w);
    if (c.IsEmpty())
        return;
    bool active = w.caption_active;
    RECT title{c.left, c.top, c.right, c.bottom - 1};
    fill_with(dc, title, GetSysColor(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
    draw_line(dc, c.left, c.bottom - 1, c.right, c.bottom - 1, GetSysColor(COLOR_WINDOWFRAME));
    RECT sys = system_box(w), mn = min_box(w), mx = max_box(w);
    if (!sys.IsEmpty()) {
        fill_with(dc, sys, GetSysColor(COLOR_BTNFACE));
        draw_line(dc, sys.right - 1, sys.top, sys.right - 1, sys.bottom, GetSysColor(COLOR_WINDOWFRAME));
        // The system-menu bar: a short white bar with a dark outline and shadow.
        int y = (sys.top + sys.bottom) / 2 - 1;
        RECT bar{sys.left + 3, y, sys.right - 4, y + 3};
        // Drawn from back to front: the shadow one pixel down and right, the dark bar over it,
        // then the white inside. Only the lower and right edges of the shadow stay visible.
        fill_with(dc, bar.OffsetBy(1, 1), GetSysColor(COLOR_BTNSHADOW));
        fill_with(dc, bar, GetSysColor(COLOR_WINDOWFRAME));
        fill_with(dc, bar.InflatedBy(-1, -1), RGB(255, 255, 255));
        title.left = sys.right;
    }
    if (!mn.IsEmpty()) {
        caption_button_face(dc, mn, -1);
        title.right = std::min(title.right, mn.left);
    }
    if (!mx.IsEmpty()) {
        caption_button_face(dc, mx, (w.style & WS_MAXIMIZE) ? 0 : 1);
        title.right = std::min(title.right, mx.left);
    }
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    // DT_NOPREFIX keeps an & in the title as a plain character and not as an underline mark.
    DrawText(dc, w.text.c_str(), -1, &title, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

// Works from the outside in: a border of one pixel is just the outline, a wider one gets a
// coloured band. A sizing frame closes the band with a second outline, a dialog frame does not.
void paint_border(HDC dc, const Window& w)
{
    int b = frame_border(w);
    RECT all{0, 0, w.rect.Width(), w.rect.Height()};
    if (b == 0)
        return;
    COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
    HBRUSH outline = CreateSolidBrush(frame);
    FrameRect(dc, &all, outline);
    if (b > 1) {
        bool thick = (w.style & WS_THICKFRAME) != 0;
        COLORREF band = thick ? GetSysColor(w.caption_active ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER)
                              : GetSysColor(w.caption_active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
        HBRUSH band_brush = CreateSolidBrush(band);
        // Each pass draws a ring one pixel wide. For a border of 4, a sizing frame fills rings 1
        // and 2 and leaves ring 3 to the inner outline, while a dialog frame fills 1 to 3.
        for (int i = 1; i < b - (thick ? 1 : 0); ++i) {
            RECT ring = all.InflatedBy(-i, -i);
            FrameRect(dc, &ring, band_brush);
        }
        DeleteObject(band_brush);
        if (thick) {
            RECT inner = all.InflatedBy(-(b - 1), -(b - 1));
            FrameRect(dc, &inner, outline);
            // Notches mark where the corners size both ways.
            int n = caption_height() + b - 1;
            // Far-side notches mirror the near ones: with n = 23 and a width of 200 they stand at
            // x = 23 and x = 176, each with 23 pixels beyond it.
            draw_line(dc, n, 0, n, b, frame);
            draw_line(dc, all.right - n - 1, 0, all.right - n - 1, b, frame);
            draw_line(dc, n, all.bottom - b, n, all.bottom, frame);
            draw_line(dc, all.right - n - 1, all.bottom - b, all.right - n - 1, all.bottom, frame);
            draw_line(dc, 0, n, b, n, frame);
            draw_line(dc, 0, all.bottom - n - 1, b, all.bottom - n - 1, frame);
            draw_line(dc, all.right - b, n, all.right, n, frame);
            draw_line(dc, all.right - b, all.bottom - n - 1, all.right, all.bottom - n - 1, frame);
        }
    }
    DeleteObject(outline);
}

// A minimised window is drawn as a framed box with the first character of its title, or a question
// mark when the title is empty.
void paint_icon(HDC dc, const Window& w)
{
    RECT all{0, 0, w.rect.Width(), w.rect.Height()};
    fill_with(dc, all, GetSysColor(COLOR_BTNFACE));
    HBRUSH frame = CreateSolidBrush(GetSysColor(COLOR_WINDOWFRAME));
    FrameRect(dc, &all, frame);
    DeleteObject(frame);
    char first[2] = {w.text.empty() ? '?' : w.text[0], 0};
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    DrawText(dc, first, 1, &all, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

}  // namespace

void paint_scroll_bars(HDC dc, const Window& w)
{
    paint_scroll_bar(dc, w, vertical_bar_area(w), true);
    paint_scroll_bar(dc, w, horizontal_bar_area(w), false);
    // The square where the two bars meet belongs to neither, so it is filled here.
    RECT corner = bars_corner(w);
    if (!corner.IsEmpty())
        fill_with(dc, corner, GetSysColor(COLOR_BTNFACE));
}

// Draws in window coordinates, with 0, 0 at the outer corner of the frame and not of the client
// area. The DC is released before draw_menu_bar, which gets only the window.
void paint_frame(Window& w)
{
    HDC dc = GetWindowDC(w.handle);
    if (dc == nullptr)
        return;
    if (w.style & WS_MINIMIZE) {
        paint_icon(dc, w);
    } else {
        paint_border(dc, w);
        paint_caption(dc, w);
        paint_scroll_bars(dc, w);
    }
    ReleaseDC(w.handle, dc);
    if (has_menu_bar(w))
        draw_menu_bar(w);
}

// Takes a screen point and turns it into window coordinates before testing the parts. The order
// matters: the three boxes lie inside the caption, so they have to be tested before it.
int hit_test(const Window& w, POINT screen)
{
    RECT s = screen_rect(w);
    if (!s.Contains(screen))
        return HTNOWHERE;
    // The whole icon acts as a caption, so it can be dragged from any point.
    if (w.style & WS_MINIMIZE)
        return HTCAPTION;
    POINT p{screen.x - s.left, screen.y - s.top};
    if (client_area(w).Contains(p))
        return HTCLIENT;
    if (system_box(w).Contains(p))
        return HTSYSMENU;
    if (min_box(w).Contains(p))
        return HTMINBUTTON;
    if (max_box(w).Contains(p))
        return HTMAXBUTTON;
    if (caption_area(w).Contains(p))
        return HTCAPTION;
    if (menu_bar_area(w).Contains(p))
        return HTMENU;
    if (vertical_bar_area(w).Contains(p))
        return HTVSCROLL;
    if (horizontal_bar_area(w).Contains(p))
        return HTHSCROLL;
    if ((w.style & WS_THICKFRAME) && !(w.style & WS_MAXIMIZE)) {
        // Corners reach further along the edges than the border is thick. With a caption height of
        // 20 and a border of 4, the zone is 24: the point 10, 2 is the top left corner, while 100,
        // 2 in a wide window is the top edge.
        int b = frame_border(w), corner = caption_height() + b;
        int width = w.rect.Width(), height = w.rect.Height();
        bool left = p.x < b, right = p.x >= width - b, top = p.y < b, bottom = p.y >= height - b;
        bool near_left = p.x < corner, near_right = p.x >= width - corner;
        bool near_top = p.y < corner, near_bottom = p.y >= height - corner;
        // Corners come before edges, because a corner point also lies on an edge and would
        // otherwise size in one direction only.
        if ((top && near_left) || (left && near_top))
            return HTTOPLEFT;
        if ((top && near_right) || (right && near_top))
            return HTTOPRIGHT;
        if ((bottom && near_left) || (left && near_bottom))
            return HTBOTTOMLEFT;
        if ((bottom && near_right) || (right && near_bottom))
            return HTBOTTOMRIGHT;
        if (left)
            return HTLEFT;
        if (right)
            return HTRIGHT;
        if (top)
            return HTTOP;
        if (bottom)
            return HTBOTTOM;
    }
    // What is left is a frame that does not size, including that of a maximised window.
    return HTBORDER;
}

void track_move_or_size(HWND handle, int hit, POINT start)
{
    Window* w = find_window(handle);
    // Accepts the caption or one of the sizing codes, which are tested as one range from HTLEFT to
    // HTBOTTOMRIGHT. A maximised window neither moves nor sizes.
    if (w == nullptr || (hit != HTCAPTION && (hit < HTLEFT || hit > HTBOTTOMRIGHT)) || (w->style & WS_MAXIMIZE))
        return;
    // Each step starts again from this rectangle and the whole distance from the start point.
    // Clamped steps therefore do not add up, and the edge meets the mouse again when it comes
    // back.
    RECT original = w->rect;
    const MINMAXINFO mmi = min_max_info(handle);
    follow_mouse(handle, [&](const MSG& m) {
        if (m.message == WM_KEYDOWN) {
            // 0x1B is Escape, which puts the window back where it was and ends the drag; other
            // keys are swallowed.
            if (m.wParam != 0x1B)
                return true;
            MoveWindow(handle, original.left, original.top, original.Width(), original.Height(), TRUE);
            return false;
        }
        int dx = m.pt.x - start.x, dy = m.pt.y - start.y;
        RECT r = original;
        if (hit == HTCAPTION) {
            r.Offset(dx, dy);
        } else {
            // Only the dragged edge moves, held so that the size stays within the track limits.
            // With right at 300, left at 50 and a minimum width of 100, a move by 200 would put
            // left at 250, but it stops at 200.
            if (hit == HTLEFT || hit == HTTOPLEFT || hit == HTBOTTOMLEFT)
                r.left = std::clamp(r.left + dx, r.right - mmi.ptMaxTrackSize.x, r.right - mmi.ptMinTrackSize.x);
            if (hit == HTRIGHT || hit == HTTOPRIGHT || hit == HTBOTTOMRIGHT)
                r.right = std::clamp(r.right + dx, r.left + mmi.ptMinTrackSize.x, r.left + mmi.ptMaxTrackSize.x);
            if (hit == HTTOP || hit == HTTOPLEFT || hit == HTTOPRIGHT)
                r.top = std::clamp(r.top + dy, r.bottom - mmi.ptMaxTrackSize.y, r.bottom - mmi.ptMinTrackSize.y);
            if (hit == HTBOTTOM || hit == HTBOTTOMLEFT || hit == HTBOTTOMRIGHT)
                r.bottom = std::clamp(r.bottom + dy, r.top + mmi.ptMinTrackSize.y, r.top + mmi.ptMaxTrackSize.y);
        }
        MoveWindow(handle, r.left, r.top, r.Width(), r.Height(), TRUE);
        // The handle is tested, and w is not used again, because a handler run by MoveWindow may
        // have destroyed the window. The release of the button still applies its last position.
        return m.message != WM_LBUTTONUP && IsWindow(handle);
    });
}

// Holds the mouse capture and gives step the mouse messages and key presses, which are not
// dispatched further. Everything else, such as painting and timers, runs as usual. The loop ends
// when step returns false.
void follow_mouse(HWND handle, const std::function<bool(const MSG&)>& step)
{
    HWND old_capture = SetCapture(handle);
    for (;;) {
        MSG m;
        if (!PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
            // No event can come any more, so the loop ends without a last call of step.
            if (!wait_for_event())
                break;
            continue;
        }
        if (m.message == WM_QUIT) {
            // Put back for the outer loop, since taking the message cleared the request.
            PostQuitMessage(static_cast<int>(m.wParam));
            break;
        }
        bool mouse = m.message >= WM_MOUSEFIRST && m.message <= WM_MOUSELAST;
        if (!mouse && m.message != WM_KEYDOWN) {
            TranslateMessage(&m);
            DispatchMessage(&m);
            continue;
        }
        if (!step(m))
            break;
    }
    // The former holder may have been destroyed by messages dispatched above; the capture is then
    // released.
    SetCapture(IsWindow(old_capture) ? old_capture : nullptr);
}

}  // namespace platform
