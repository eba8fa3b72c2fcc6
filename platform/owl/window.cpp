/*
 * Ties each TWindow object to one system window and turns that window's messages into calls on the
 * object. Create parks the object in a file-level pointer, the first message binds it in a handle
 * table, and later messages find it there. Each message then passes through WindowProc, which
 * tries response-table entries, and on to Dispatch, which calls the named virtual handlers; most
 * of those end in DefWindowProc. Parents own their children, and deletion asked for during a
 * message waits until the outermost dispatch has returned.
 */
#include "platform/owl/window.h"

#include "platform/owl/application.h"
#include "platform/owl/scroller.h"

#include <unordered_map>

namespace {

constexpr const char* kOwlClass = "OwlWindow";

// Handles are looked up here, so a destroyed window never reaches a stale object.
std::unordered_map<HWND, TWindow*>& bound_windows()
{
    // Built on first use, so the table exists however early the first window is made.
    static std::unordered_map<HWND, TWindow*> table;
    return table;
}

// The object whose window is being created, bound at its first message.
TWindow* creating = nullptr;

TPoint point_of(LPARAM lParam)
{
    POINT p = MAKEPOINT(lParam);
    return {p.x, p.y};
}

}  // namespace

LRESULT owl_window_proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The table is searched before the pending object is considered, so a message for an already
    // bound window that arrives during another window's creation cannot claim that object.
    auto found = bound_windows().find(window);
    TWindow* object = nullptr;
    if (found != bound_windows().end()) {
        object = found->second;
    } else if (creating != nullptr) {
        object = creating;
        // Cleared before the message is handled: WM_CREATE creates the children, and each of them
        // sets this pointer for itself.
        creating = nullptr;
        object->HWindow = window;
        bound_windows()[window] = object;
    }
    // Reached for handles already unbound, such as a window destroyed from its object's
    // destructor; such messages get only the system's handling.
    if (object == nullptr)
        return DefWindowProc(window, message, wParam, lParam);

    // Handlers can send messages that re-enter this function for the same object. The depth counts
    // those nested calls, and the saved message restores what DefaultProcessing reads once an
    // inner call returns.
    ++object->dispatch_depth_;
    MSG saved = object->current_;
    object->current_ = MSG{window, message, wParam, lParam, 0, {}};
    LRESULT result = object->WindowProc(message, wParam, lParam);
    object->current_ = saved;
    // WM_NCDESTROY is the last message a window receives, so the binding is dropped only after its
    // handler has run.
    if (message == WM_NCDESTROY)
        object->Unbind();
    // Only the outermost call deletes. If WM_CLOSE (depth 1) triggers WM_DESTROY (depth 2),
    // returning to depth 1 keeps the object alive and returning to 0 frees it. The object must not
    // be touched afterwards; the result is a local.
    if (--object->dispatch_depth_ == 0 && object->delete_pending_)
        delete object;
    return result;
}

// Can be called before every window creation, since a name already registered returns early.
void RegisterOwlClass(const char* name)
{
    WNDCLASS existing{};
    if (GetClassInfo(nullptr, name, &existing))
        return;
    WNDCLASS wc{};
    // Without this style the system sends no double-click messages, and EvLButtonDblClk would not
    // be reached.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = &owl_window_proc;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = name;
    RegisterClass(&wc);
}

TWindow::TWindow(TWindow* parent, const char* title, TModule* module)
    : parent_(nullptr), module_(module), title_(title != nullptr ? title : ""), background_(GetSysColor(COLOR_WINDOW))
{
    // A child starts at zero position and size because CW_USEDEFAULT has meaning only for
    // overlapped windows. The parent is set through SetParentO, which also enters the object in
    // the parent's list; parent_ starts null so that the call sees a change.
    Attr.Style = parent != nullptr ? WS_CHILD | WS_VISIBLE : WS_OVERLAPPEDWINDOW;
    Attr.X = Attr.Y = Attr.W = Attr.H = static_cast<int>(CW_USEDEFAULT);
    if (parent != nullptr) {
        Attr.X = Attr.Y = Attr.W = Attr.H = 0;
        SetParentO(parent);
    }
}

// Unbinding comes before DestroyWindow so that no virtual handler runs on a half-destroyed object.
// The system destroys the child windows along with this one, and their objects, still bound, get
// their own closing messages before the loop deletes them.
TWindow::~TWindow()
{
    delete Scroller;
    if (HWindow != nullptr) {
        // The object is no longer whole: the window goes without reaching it.
        HWND window = HWindow;
        Unbind();
        if (::IsWindow(window))
            DestroyWindow(window);
    }
    while (!children_.empty()) {
        TWindow* child = children_.front();
        children_.pop_front();
        // With its parent cleared, the child's destructor leaves this list alone while it is being
        // emptied.
        child->parent_ = nullptr;
        delete child;
    }
    if (parent_ != nullptr)
        parent_->children_.remove(this);
    // An object deleted before its first message must not stay pending, or the next unknown handle
    // would be bound to freed memory.
    if (creating == this)
        creating = nullptr;
}

// Harmless when there is no window. Afterwards FromHandle no longer finds the object, and messages
// for the old handle go to DefWindowProc.
void TWindow::Unbind()
{
    if (HWindow != nullptr)
        bound_windows().erase(HWindow);
    HWindow = nullptr;
}

TWindow* TWindow::FromHandle(HWND window)
{
    auto found = bound_windows().find(window);
    return found != bound_windows().end() ? found->second : nullptr;
}

// Moves ownership as well: the parent whose list holds the object deletes it. With a null parent
// the object belongs to no list, and its system window keeps the parent it had.
void TWindow::SetParentO(TWindow* parent)
{
    if (parent_ == parent)
        return;
    if (parent_ != nullptr)
        parent_->children_.remove(this);
    parent_ = parent;
    if (parent_ != nullptr)
        parent_->children_.push_back(this);
    // Before both windows exist there is nothing to move; Create reads parent_ later.
    if (HWindow != nullptr && parent_ != nullptr && parent_->HWindow != nullptr)
        ::SetParent(HWindow, parent_->HWindow);
}

TApplication* TWindow::GetApplication() const
{
    return TApplication::Current();
}

const char* TWindow::GetClassName() const
{
    RegisterOwlClass(kOwlClass);
    return kOwlClass;
}

// Succeeds at once if the window exists, and fails if the parent object has no window yet.
// WM_CREATE arrives inside CreateWindowEx, so SetupWindow has run and the children have been
// attempted by the time this returns.
bool TWindow::Create()
{
    if (HWindow != nullptr)
        return true;
    if (parent_ != nullptr && parent_->HWindow == nullptr)
        return false;
    const char* class_name = GetClassName();
    HWND parent_window = parent_ != nullptr ? parent_->HWindow : nullptr;
    HMENU menu_or_id = nullptr;
    // The system uses one parameter for both purposes: a child's id or a top-level window's menu.
    // The id is cut to 16 bits, so -1 becomes 65535.
    if ((Attr.Style & WS_CHILD) != 0)
        menu_or_id = handle_from_number<HMENU>(static_cast<std::uintptr_t>(Attr.Id & 0xFFFF));
    else if (Attr.Menu != nullptr)
        menu_or_id =
            LoadMenu(module_ != nullptr ? module_->GetInstance() : platform::application_instance(), Attr.Menu);
    creating = this;
    HWND window = CreateWindowEx(Attr.ExStyle, class_name, title_.c_str(), Attr.Style, Attr.X, Attr.Y, Attr.W, Attr.H,
                                 parent_window, menu_or_id, nullptr, nullptr);
    // Still set only if creation ended before any message reached owl_window_proc; left in place,
    // it would bind this object to some later window.
    if (creating == this)
        creating = nullptr;
    return window != nullptr;
}

// Runs from WM_CREATE, when HWindow is already bound. An override has to call this version, since
// nothing else creates the children.
void TWindow::SetupWindow()
{
    if (Scroller != nullptr) {
        Scroller->SetPageSize();
        Scroller->SetSBarRange();
    }
    CreateChildren();
}

void TWindow::CreateChildren()
{
    // A child may be added while others are created; the copy keeps the walk safe.
    std::list<TWindow*> children = children_;
    // Children that already have a window are skipped. One added during the walk is not visited,
    // so whoever adds it must create it. A failed child simply keeps a null HWindow.
    for (TWindow* child : children)
        if (child->HWindow == nullptr)
            child->Create();
}

void TWindow::CleanupWindow() {}

bool TWindow::IdleAction(long idleCount)
{
    bool changed = false;
    // The child is called before the flag is tested, so an earlier change does not cost later
    // children their turn.
    for (TWindow* child : children_)
        if (child->HWindow != nullptr)
            changed = child->IdleAction(idleCount) || changed;
    return changed;
}

// Destroys the window but not the object, which can outlive it with HWindow null.
void TWindow::Destroy(int)
{
    if (HWindow != nullptr && ::IsWindow(HWindow))
        DestroyWindow(HWindow);
}

// The main window also needs the application's consent, and is only destroyed, never deleted here.
// Any other window goes through ShutDownWindow, so the caller should treat the object as gone.
void TWindow::CloseWindow(int retVal)
{
    if (!CanClose())
        return;
    TApplication* application = GetApplication();
    if (application != nullptr && application->GetMainWindow() == this) {
        if (application->CanClose())
            Destroy(retVal);
        return;
    }
    ShutDownWindow(retVal);
}

// The object must come from new. Called from one of its own handlers, the depth is above 0 and
// owl_window_proc deletes it later; called from outside, it is deleted before this returns.
void TWindow::ShutDownWindow(int retVal)
{
    Destroy(retVal);
    if (dispatch_depth_ > 0)
        delete_pending_ = true;
    else
        delete this;
}

// Asks the whole tree, stopping at the first refusal; children without a window have no say. An
// override that skips this version leaves the children unasked.
bool TWindow::CanClose()
{
    for (TWindow* child : children_)
        if (child->HWindow != nullptr && !child->CanClose())
            return false;
    return true;
}

void TWindow::Paint(TDC&, bool, TRect&) {}

void TWindow::Invalidate(bool erase)
{
    if (HWindow != nullptr)
        ::InvalidateRect(HWindow, nullptr, erase);
}

void TWindow::InvalidateRect(const TRect& rect, bool erase)
{
    if (HWindow != nullptr)
        ::InvalidateRect(HWindow, &rect, erase);
}

void TWindow::UpdateWindow()
{
    if (HWindow != nullptr)
        ::UpdateWindow(HWindow);
}

void TWindow::SetCaption(const char* title)
{
    // Kept even without a window, because Create passes this text to CreateWindowEx.
    title_ = title != nullptr ? title : "";
    if (HWindow != nullptr)
        ::SetWindowText(HWindow, title_.c_str());
}

int TWindow::GetWindowText(char* buffer, int size) const
{
    if (HWindow != nullptr)
        return ::GetWindowText(HWindow, buffer, size);
    // Without a window the stored title is copied, and size counts the terminator: "Report" with
    // size 4 gives "Rep" and returns 3. A size of 0 or less is turned away first, as size - 1
    // would become a huge unsigned number.
    if (size <= 0)
        return 0;
    std::size_t n = std::min<std::size_t>(title_.size(), static_cast<std::size_t>(size - 1));
    title_.copy(buffer, n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

int TWindow::MessageBox(const char* text, const char* caption, UINT type)
{
    return ::MessageBox(HWindow, text, caption, type);
}

UINT TWindow::SetTimer(UINT id, UINT ms)
{
    // With no callback given, ticks arrive as WM_TIMER messages and reach EvTimer unless a table
    // entry takes them.
    return ::SetTimer(HWindow, id, ms, nullptr);
}

bool TWindow::KillTimer(UINT id)
{
    return ::KillTimer(HWindow, id) != 0;
}

LRESULT TWindow::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::SendMessage(HWindow, message, wParam, lParam);
}

bool TWindow::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::PostMessage(HWindow, message, wParam, lParam) != 0;
}

TRect TWindow::GetClientRect() const
{
    TRect rect;
    if (HWindow != nullptr)
        ::GetClientRect(HWindow, &rect);
    return rect;
}

TRect TWindow::GetWindowRect() const
{
    TRect rect;
    if (HWindow != nullptr)
        ::GetWindowRect(HWindow, &rect);
    return rect;
}

void TWindow::ClientToScreen(TPoint& point) const
{
    ::ClientToScreen(HWindow, &point);
}

void TWindow::ScreenToClient(TPoint& point) const
{
    ::ScreenToClient(HWindow, &point);
}

bool TWindow::Show(int command)
{
    // ShowWindow reports whether the window was visible before, so showing a hidden window
    // successfully gives false.
    return HWindow != nullptr && ::ShowWindow(HWindow, command) != 0;
}

void TWindow::SetFocus()
{
    if (HWindow != nullptr)
        ::SetFocus(HWindow);
}

bool TWindow::BringWindowToTop()
{
    return HWindow != nullptr && ::BringWindowToTop(HWindow) != 0;
}

bool TWindow::MoveWindow(int x, int y, int w, int h, bool repaint)
{
    // Recorded even without a window, so a move made before Create sets where the window will
    // appear.
    Attr.X = x;
    Attr.Y = y;
    Attr.W = w;
    Attr.H = h;
    return HWindow != nullptr && ::MoveWindow(HWindow, x, y, w, h, repaint) != 0;
}

bool TWindow::EnableWindow(bool enable)
{
    // The result tells whether the window was disabled before, not whether the call worked.
    return HWindow != nullptr && ::EnableWindow(HWindow, enable) != 0;
}

bool TWindow::SetCursor(TModule* module, TResId id)
{
    HCURSOR cursor = LoadCursor(module != nullptr ? module->GetInstance() : nullptr, id);
    // A failed load leaves the previous cursor in use.
    if (cursor == nullptr)
        return false;
    cursor_ = cursor;
    // WM_SETCURSOR comes only with mouse activity, so a pointer already resting on this window is
    // changed now. While some window has the mouse captured, the cursor is left alone.
    if (HWindow != nullptr && GetCapture() == nullptr) {
        POINT at{};
        GetCursorPos(&at);
        if (WindowFromPoint(at) == HWindow)
            ::SetCursor(cursor_);
    }
    return true;
}

// The nearest handler wins: this window, then each parent object outwards, then the application.
bool TWindow::RouteCommand(UINT id)
{
    for (TWindow* target = this; target != nullptr; target = target->parent_) {
        TEventInfo info{WM_COMMAND, id, {}};
        if (target->Find(info)) {
            // The handler may close windows on the route, so the walk ends here without touching
            // the target again.
            info.handler(id, 0);
            return true;
        }
    }
    TApplication* application = GetApplication();
    TEventInfo info{WM_COMMAND, id, {}};
    if (application != nullptr && application->Find(info)) {
        info.handler(id, 0);
        return true;
    }
    return false;
}

// Follows the same order as RouteCommand without running a handler, so the two must be changed
// together.
bool TWindow::RouteHandlesCommand(UINT id)
{
    for (TWindow* target = this; target != nullptr; target = target->parent_)
        if (target->HandlesCommand(id))
            return true;
    TApplication* application = GetApplication();
    return application != nullptr && application->HandlesCommand(id);
}

// Works from the stored message, not from handler arguments: changing a point or key in a handler
// does not alter what the system sees. It is meaningful only during a dispatch.
LRESULT TWindow::DefaultProcessing()
{
    return DefWindowProc(current_.hwnd, current_.message, current_.wParam, current_.lParam);
}

LRESULT TWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A control's notifications reach its parent's child-notification entry first.
    HWND control = nullptr;
    UINT code = 0;
    if (message == WM_COMMAND) {
        // The control's handle number is in the low word of lParam and its code in the high word;
        // scroll messages carry the handle in the high word and the code in wParam. A zero handle
        // means a menu, an accelerator or the window's own bar.
        control = handle_from_number<HWND>(LOWORD(static_cast<DWORD>(lParam)));
        code = HIWORD(static_cast<DWORD>(lParam));
    } else if (message == WM_HSCROLL || message == WM_VSCROLL) {
        control = handle_from_number<HWND>(HIWORD(static_cast<DWORD>(lParam)));
        code = static_cast<UINT>(wParam);
    }
    if (control != nullptr) {
        TWindow* child = FromHandle(control);
        // A control without an object is identified by the id the system holds for it.
        UINT id = child != nullptr ? static_cast<UINT>(child->Attr.Id) : static_cast<UINT>(GetDlgCtrlID(control));
        TEventInfo notification{kChildNotification, id, {}};
        if (Find(notification))
            return notification.handler(code, 0);
    }
    // Command entries answer commands and clicks (code 0), not the controls' other notifications.
    if (message == WM_COMMAND && code != 0)
        return Dispatch(message, wParam, lParam);
    // Only commands are matched by id; other messages are looked up with id 0.
    TEventInfo info{message, message == WM_COMMAND ? static_cast<UINT>(wParam) : 0u, {}};
    if (Find(info))
        return info.handler(wParam, lParam);
    TApplication* application = GetApplication();
    // The main window lends its messages to the application's table. Commands are left out because
    // RouteCommand asks the application itself, after the windows.
    if (message != WM_COMMAND && application != nullptr && application->GetMainWindow() == this &&
        application->Find(info))
        return info.handler(wParam, lParam);
    return Dispatch(message, wParam, lParam);
}

LRESULT TWindow::Dispatch(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Unpacked for every message, though only cases with this layout use the values. For WM_SIZE,
    // an lParam of 0x00C80140 gives low 320 (width) and high 200 (height).
    TPoint point = point_of(lParam);
    UINT word = static_cast<UINT>(wParam);
    UINT low = LOWORD(static_cast<DWORD>(lParam));
    UINT high = HIWORD(static_cast<DWORD>(lParam));
    switch (message) {
    // The children are created here because their Create needs this window's handle to be bound
    // already.
    case WM_CREATE: {
        LRESULT result = DefaultProcessing();
        SetupWindow();
        return result;
    }
    case WM_DESTROY: EvDestroy(); return 0;
    case WM_CLOSE: EvClose(); return 0;
    case WM_PAINT: EvPaint(); return 0;
    case WM_SETCURSOR:
        // Only the client area shows the window's own cursor; borders and captions keep the
        // system's.
        if (cursor_ != nullptr && low == HTCLIENT) {
            ::SetCursor(cursor_);
            return 1;
        }
        return DefaultProcessing();
    case WM_ERASEBKGND: return EvEraseBkgnd(reinterpret_cast<HDC>(wParam)) ? 1 : 0;
    case WM_COMMAND: return EvCommand(word, handle_from_number<HWND>(low), high);
    case WM_LBUTTONDOWN: EvLButtonDown(word, point); return 0;
    case WM_LBUTTONUP: EvLButtonUp(word, point); return 0;
    case WM_LBUTTONDBLCLK: EvLButtonDblClk(word, point); return 0;
    case WM_RBUTTONDOWN: EvRButtonDown(word, point); return 0;
    case WM_RBUTTONUP: EvRButtonUp(word, point); return 0;
    case WM_MBUTTONDOWN: EvMButtonDown(word, point); return 0;
    case WM_MOUSEMOVE:
        EvMouseMove(word, point);
        // The scroller is still valid here even if the handler shut the window down, since
        // deletion waits for the dispatch to end.
        if (Scroller != nullptr)
            Scroller->AutoScroll();
        return 0;
    case WM_TIMER: EvTimer(word); return 0;
    case WM_CHAR: EvChar(word, low, high); return 0;
    case WM_KEYDOWN: EvKeyDown(word, low, high); return 0;
    case WM_KEYUP: EvKeyUp(word, low, high); return 0;
    case WM_SYSKEYDOWN: EvSysKeyDown(word, low, high); return 0;
    case WM_GETDLGCODE: return static_cast<LRESULT>(EvGetDlgCode(reinterpret_cast<const MSG*>(lParam)));
    case WM_SIZE: {
        // Ranges are refreshed before EvSize so that handlers see current ones. A minimized window
        // is skipped, as its size says nothing about the page.
        if (Scroller != nullptr && word != SIZE_MINIMIZED) {
            Scroller->SetPageSize();
            Scroller->SetSBarRange();
        }
        TSize size(static_cast<int>(low), static_cast<int>(high));
        EvSize(word, size);
        return 0;
    }
    case WM_SYSCOMMAND: EvSysCommand(word, point); return 0;
    case WM_INITMENUPOPUP: EvInitMenuPopup(handle_from_number<HMENU>(word), low, high != 0); return 0;
    case WM_MENUSELECT: EvMenuSelect(word, low, handle_from_number<HMENU>(high)); return 0;
    case WM_ENTERIDLE: EvEnterIdle(word, handle_from_number<HWND>(low)); return 0;
    case WM_HSCROLL: EvHScroll(word, low, handle_from_number<HWND>(high)); return 0;
    case WM_VSCROLL: EvVScroll(word, low, handle_from_number<HWND>(high)); return 0;
    case WM_GETMINMAXINFO: EvGetMinMaxInfo(*reinterpret_cast<MINMAXINFO*>(lParam)); return 0;
    case WM_DROPFILES: EvDropFiles(TDropInfo(handle_from_number<HDROP>(word))); return 0;
    case WM_PARENTNOTIFY: EvParentNotify(word, low, high); return 0;
    case WM_SETFOCUS: EvSetFocus(handle_from_number<HWND>(word)); return 0;
    case WM_KILLFOCUS: EvKillFocus(handle_from_number<HWND>(word)); return 0;
    default: return DefaultProcessing();
    }
}

LRESULT TWindow::EvCommand(UINT id, HWND control, UINT)
{
    // Only commands without a control travel up the route. A control's notification that no table
    // entry took ends in default handling.
    if (control == nullptr && RouteCommand(id))
        return 0;
    return DefaultProcessing();
}

// This and the similar handlers below pass the message on to the system. An override that leaves
// out DefaultProcessing suppresses the system's own action for that message.
void TWindow::EvLButtonDown(UINT, TPoint&)
{
    DefaultProcessing();
}
void TWindow::EvLButtonUp(UINT, TPoint&)
{
    DefaultProcessing();
}
void TWindow::EvLButtonDblClk(UINT, TPoint&)
{
    DefaultProcessing();
}
void TWindow::EvRButtonDown(UINT, TPoint&)
{
    DefaultProcessing();
}
void TWindow::EvRButtonUp(UINT, TPoint&)
{
    DefaultProcessing();
}
void TWindow::EvMButtonDown(UINT, TPoint&)
{
    DefaultProcessing();
}
void TWindow::EvMouseMove(UINT, TPoint&)
{
    DefaultProcessing();
}
void TWindow::EvTimer(UINT)
{
    DefaultProcessing();
}
void TWindow::EvChar(UINT, UINT, UINT)
{
    DefaultProcessing();
}
void TWindow::EvKeyDown(UINT, UINT, UINT)
{
    DefaultProcessing();
}
void TWindow::EvKeyUp(UINT, UINT, UINT)
{
    DefaultProcessing();
}
void TWindow::EvSysKeyDown(UINT, UINT, UINT)
{
    DefaultProcessing();
}
UINT TWindow::EvGetDlgCode(const MSG*)
{
    return static_cast<UINT>(DefaultProcessing());
}
void TWindow::EvSize(UINT, TSize&)
{
    DefaultProcessing();
}
void TWindow::EvSysCommand(UINT, TPoint&)
{
    // The default handling carries out moving, sizing and closing; a close command comes back as
    // WM_CLOSE and so reaches EvClose.
    DefaultProcessing();
}
void TWindow::EvInitMenuPopup(HMENU, UINT, bool)
{
    DefaultProcessing();
}
// A child's menus (a floating menu it tracks) are the frame's commands: their selection goes up to the frame,
// whose status bar shows the hints. A child's system menu holds only its own items.
void TWindow::EvMenuSelect(UINT itemId, UINT flags, HMENU menu)
{
    const HWND parent = ::GetParent(HWindow);
    // A menu closing is signalled by flags 0xFFFF with no menu. That value also contains the
    // MF_SYSMENU bit, so it has to be recognised first or the closing would never be forwarded.
    const bool closing = flags == 0xFFFF && menu == nullptr;
    if (parent == nullptr || (::GetWindowLong(HWindow, GWL_STYLE) & WS_CHILD) == 0 ||
        (!closing && (flags & MF_SYSMENU) != 0)) {
        DefaultProcessing();
        return;
    }
    ::SendMessage(parent, WM_MENUSELECT, static_cast<WPARAM>(itemId),
                  MAKELPARAM(static_cast<WORD>(flags), static_cast<WORD>(handle_number(menu))));
}
void TWindow::EvEnterIdle(UINT, HWND)
{
    DefaultProcessing();
}
// The window's own bars (no control) move its scroller.
void TWindow::EvHScroll(UINT scrollCode, UINT thumbPos, HWND control)
{
    if (Scroller != nullptr && control == nullptr)
        Scroller->HScroll(scrollCode, static_cast<int>(thumbPos));
    else
        DefaultProcessing();
}

void TWindow::EvVScroll(UINT scrollCode, UINT thumbPos, HWND control)
{
    if (Scroller != nullptr && control == nullptr)
        Scroller->VScroll(scrollCode, static_cast<int>(thumbPos));
    else
        DefaultProcessing();
}
void TWindow::EvGetMinMaxInfo(MINMAXINFO&)
{
    DefaultProcessing();
}
void TWindow::EvDropFiles(TDropInfo)
{
    DefaultProcessing();
}
void TWindow::EvParentNotify(UINT, UINT, UINT)
{
    DefaultProcessing();
}
void TWindow::EvSetFocus(HWND)
{
    DefaultProcessing();
}
void TWindow::EvKillFocus(HWND)
{
    DefaultProcessing();
}

void TWindow::EvClose()
{
    // DefWindowProc is not called, because it would destroy the window without asking CanClose.
    CloseWindow();
}

void TWindow::EvDestroy()
{
    // Cleanup comes before the quit message is posted, while the handle is still bound. Only the
    // main window's end stops the message loop.
    CleanupWindow();
    TApplication* application = GetApplication();
    if (application != nullptr && application->GetMainWindow() == this)
        PostQuitMessage(0);
}

bool TWindow::EvEraseBkgnd(HDC dc)
{
    TBrush brush(background_);
    TRect client = GetClientRect();
    ::FillRect(dc, &client, brush);
    // True makes Dispatch answer 1, which tells the system that the background is already erased.
    return true;
}

void TWindow::EvPaint()
{
    TPaintDC dc(HWindow);
    TRect rect(dc.Ps().rcPaint);
    if (Scroller == nullptr) {
        Paint(dc, dc.Ps().fErase != 0, rect);
        return;
    }
    // BeginView and EndView must bracket Paint. The rectangle is a local copy, so changes to it do
    // not reach the paint structure.
    Scroller->BeginView(dc, rect);
    Paint(dc, dc.Ps().fErase != 0, rect);
    Scroller->EndView(dc);
}
