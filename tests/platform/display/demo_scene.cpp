/*
 * Builds three windows around one Scene and records in it what the user does. open() stores the
 * scene's address, registers the classes and creates the windows; from then on the window
 * procedures find their state through that one pointer. Timer ticks and typed characters change
 * the scene and invalidate the frame, whose next paint writes them out as text. Clicks are drawn
 * straight onto the child, outside its paint handler.
 */
#include "demo_scene.h"

#include <string>

namespace demo {

namespace {

// One scene at a time: a second open() redirects the procedures of windows that already exist.
Scene* scene_ptr = nullptr;

void fill(HDC dc, RECT r, COLORREF c)
{
    HBRUSH b = CreateSolidBrush(c);
    FillRect(dc, &r, b);
    DeleteObject(b);
}

LRESULT frame_proc(HWND w, UINT m, WPARAM wp, LPARAM lp)
{
    Scene& s = *scene_ptr;
    switch (m) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(w, &ps);
        std::string status = "Tops : " + std::to_string(s.ticks) + "   Touches : " + s.typed;
        TextOut(dc, 8, 200, status.c_str(), static_cast<int>(status.size()));
        EndPaint(w, &ps);
        return 0;
    }
    case WM_TIMER:
        ++s.ticks;
        // TRUE erases the background first, so the new status line is not drawn over the old one.
        InvalidateRect(w, nullptr, TRUE);
        return 0;
    case WM_CHAR:
        s.typed += static_cast<char>(wp);
        InvalidateRect(w, nullptr, TRUE);
        return 0;
    case WM_COMMAND:
        // MessageBox returns once the user has answered, so the handler stays inside this call
        // while the box is up.
        if (wp == command_box)
            s.last_box_answer =
                MessageBox(w, "Une boîte de message modale.", "Démonstration", MB_OKCANCEL | MB_ICONEXCLAMATION);
        else if (wp == command_quit)
            DestroyWindow(w);
        return 0;
    // The quit message ends the message loop with status 0; without it the program would go on
    // after its frame had closed.
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProc(w, m, wp, lp);
    }
}

LRESULT child_proc(HWND w, UINT m, WPARAM wp, LPARAM lp)
{
    Scene& s = *scene_ptr;
    switch (m) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(w, &ps);
        fill(dc, RECT{10, 10, 110, 60}, RGB(255, 0, 0));
        SetBkMode(dc, TRANSPARENT);
        TextOut(dc, 10, 70, "Fenêtre fille", 13);
        EndPaint(w, &ps);
        return 0;
    }
    case WM_LBUTTONDOWN: {
        ++s.clicks;
        HDC dc = GetDC(w);
        auto [x, y] = MAKEPOINT(lp);
        // R2_NOT inverts what is already there, so the cross shows on any colour. LineTo leaves
        // out its end point, which is why the row runs to x + 6 to cover x - 5 to x + 5. Nothing
        // stores the mark, so the next repaint wipes it.
        SetROP2(dc, R2_NOT);
        MoveTo(dc, x - 5, y);
        LineTo(dc, x + 6, y);
        // The column skips the centre, which the row already inverted.
        MoveTo(dc, x, y - 5);
        LineTo(dc, x, y);
        MoveTo(dc, x, y + 1);
        LineTo(dc, x, y + 6);
        ReleaseDC(w, dc);
        return 0;
    }
    default: return DefWindowProc(w, m, wp, lp);
    }
}

LRESULT popup_proc(HWND w, UINT m, WPARAM wp, LPARAM lp)
{
    if (m != WM_PAINT)
        return DefWindowProc(w, m, wp, lp);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(w, &ps);
    HBRUSH b = CreateSolidBrush(RGB(0, 0, 255));
    HGDIOBJ old = SelectObject(dc, b);
    Ellipse(dc, 10, 10, 90, 60);
    // The old brush goes back in first, because a brush still selected into a device context must
    // not be deleted.
    SelectObject(dc, old);
    DeleteObject(b);
    EndPaint(w, &ps);
    return 0;
}

bool register_class(const char* name, WNDPROC proc, int background)
{
    WNDCLASS wc{};
    wc.lpfnWndProc = proc;
    wc.lpszClassName = name;
    // A class takes a system colour as its index plus one, which keeps index 0 distinct from a
    // null brush.
    wc.hbrBackground = handle_from_number<HBRUSH>(background + 1);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    return RegisterClass(&wc) != 0;
}

}  // namespace

Scene* current()
{
    return scene_ptr;
}

bool open(Scene& scene)
{
    // Set before the first CreateWindow, since window procedures already receive messages while
    // their window is being created.
    scene_ptr = &scene;
    register_class("DemoFrame", frame_proc, COLOR_WINDOW);
    register_class("DemoChild", child_proc, COLOR_BTNFACE);
    register_class("DemoPopup", popup_proc, COLOR_WINDOW);
    HINSTANCE app = platform::application_instance();
    platform::define_menu(
        app, "DEMO",
        {{"&Fichier",
          0,
          0,
          {{"&Boîte\tCtrl+B", command_box, 0, {}}, {"", 0, MF_SEPARATOR, {}}, {"&Quitter", command_quit, 0, {}}}},
         {"&Aide", 0, 0, {{"&Index\bShift+F1", 302, MF_GRAYED, {}}}}});
    scene.frame = CreateWindow("DemoFrame", "Démonstration", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 600, 420,
                               nullptr, LoadMenu(app, "DEMO"), app, nullptr);
    // For a child window the menu argument carries its identifier, here 1, and the position is
    // relative to the frame's client area.
    scene.child = CreateWindow("DemoChild", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 8, 8, 200, 100, scene.frame,
                               handle_from_number<HMENU>(1), app, nullptr);
    scene.popup = CreateWindow("DemoPopup", "Outil", WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU, 380, 200, 120,
                               100, scene.frame, nullptr, app, nullptr);
    SetTimer(scene.frame, timer_id, 500, nullptr);
    return scene.frame && scene.child && scene.popup;
}

}  // namespace demo
