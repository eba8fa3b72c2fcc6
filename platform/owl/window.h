#pragma once

// TWindow, the base of every window of the class library: an object bound to
// one window-system window. One dispatch function turns each message into a
// response-table handler or a named virtual handler; the chores around them
// (binding, painting, closing, deleting) live here, not in derived classes.

#include "platform/owl/dc.h"
#include "platform/owl/event_handler.h"
#include "platform/owl/geometry.h"
#include "platform/windows/message_box.h"

#include <list>
#include <string>

class TApplication;
class TScroller;

// A module: where resources (menus, cursors, bitmaps) are looked up.
class TModule {
public:
    explicit TModule(HINSTANCE instance = nullptr) : instance_(instance) {}
    virtual ~TModule() = default;
    HINSTANCE GetInstance() const { return instance_; }

private:
    HINSTANCE instance_;
};

struct TWindowAttr {
    DWORD Style = 0;
    DWORD ExStyle = 0;
    int X = 0;
    int Y = 0;
    int W = 0;
    int H = 0;
    int Id = 0;
    TResId Menu;
    TResId AccelTable;
};

// The dropped files of a WM_DROPFILES.
class TDropInfo {
public:
    explicit TDropInfo(HDROP drop) : drop_(drop) {}
    UINT DragQueryFileCount() const { return ::DragQueryFile(drop_, 0xFFFFFFFF, nullptr, 0); }
    UINT DragQueryFileNameLen(UINT index) const { return ::DragQueryFile(drop_, index, nullptr, 0); }
    UINT DragQueryFile(UINT index, char* name, UINT size) const { return ::DragQueryFile(drop_, index, name, size); }
    void DragFinish() const { ::DragFinish(drop_); }

private:
    HDROP drop_;
};

class TWindow : public TEventHandler {
public:
    TWindow(TWindow* parent, const char* title = nullptr, TModule* module = nullptr);
    ~TWindow() override;
    TWindow(const TWindow&) = delete;
    TWindow& operator=(const TWindow&) = delete;

    TWindowAttr Attr;
    HWND HWindow = nullptr;
    // Owned; set before the window is created. It takes the window-system scroll bars' messages and sizes.
    TScroller* Scroller = nullptr;

    HWND GetHandle() const { return HWindow; }
    operator HWND() const { return HWindow; }
    TWindow* GetParentO() const { return parent_; }
    // Moves the object under another parent (a frame adopting its client).
    void SetParentO(TWindow* parent);
    const std::list<TWindow*>& Children() const { return children_; }
    TModule* GetModule() const { return module_; }
    TApplication* GetApplication() const;
    const char* GetCaption() const { return title_.c_str(); }
    // The object bound to a window handle; null for a handle of no object.
    static TWindow* FromHandle(HWND window);

    // Life: Create makes the window (a child waits for its parent and is
    // created with it); SetupWindow runs once the window exists and creates
    // the children; CleanupWindow runs on WM_DESTROY while the object and its
    // children still exist.
    virtual bool Create();
    virtual void SetupWindow();
    virtual void CleanupWindow();
    void Destroy(int retVal = 0);
    // Closes when CanClose agrees: the main window ends the program, any other
    // window is shut down.
    virtual void CloseWindow(int retVal = 0);
    // Destroys the window and deletes the object.
    void ShutDownWindow(int retVal = 0);
    virtual bool CanClose();
    // Dialogs and frames with keyboard handling take Tab, Return and Escape.
    virtual bool WantsDialogKeys() const { return false; }
    bool IsWindow() const { return HWindow != nullptr && ::IsWindow(HWindow); }

    virtual void Paint(TDC& dc, bool erase, TRect& rect);
    void Invalidate(bool erase = true);
    void InvalidateRect(const TRect& rect, bool erase = true);
    void UpdateWindow();
    void SetCaption(const char* title);
    void SetBkgndColor(TColor color) { background_ = color; }
    int MessageBox(const char* text, const char* caption = nullptr, UINT type = MB_OK);
    UINT SetTimer(UINT id, UINT ms);
    bool KillTimer(UINT id);
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    bool PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    TRect GetClientRect() const;
    TRect GetWindowRect() const;
    void ClientToScreen(TPoint& point) const;
    void ScreenToClient(TPoint& point) const;
    bool Show(int command);
    void SetFocus();
    bool BringWindowToTop();
    bool MoveWindow(int x, int y, int w, int h, bool repaint = false);
    bool EnableWindow(bool enable);
    // Cursor of the client area: a cursor of the module, or of the system with no module.
    bool SetCursor(TModule* module, TResId id);
    void SetWindowText(const char* text) { SetCaption(text); }
    int GetWindowText(char* buffer, int size) const;

    // Work for when the queue runs dry; the window's children get theirs. True when something changed.
    virtual bool IdleAction(long idleCount);

    // The command route from this window: the window, its parents, the application.
    virtual bool RouteCommand(UINT id);
    // Whether the command route from this window has a handler for the id.
    virtual bool RouteHandlesCommand(UINT id);

    // Message handlers reached when no response-table entry answers the message.
    virtual LRESULT EvCommand(UINT id, HWND control, UINT notifyCode);
    virtual void EvLButtonDown(UINT modKeys, TPoint& point);
    virtual void EvLButtonUp(UINT modKeys, TPoint& point);
    virtual void EvLButtonDblClk(UINT modKeys, TPoint& point);
    virtual void EvRButtonDown(UINT modKeys, TPoint& point);
    virtual void EvRButtonUp(UINT modKeys, TPoint& point);
    virtual void EvMButtonDown(UINT modKeys, TPoint& point);
    virtual void EvMouseMove(UINT modKeys, TPoint& point);
    virtual void EvTimer(UINT timerId);
    virtual void EvChar(UINT key, UINT repeatCount, UINT flags);
    virtual void EvKeyDown(UINT key, UINT repeatCount, UINT flags);
    virtual void EvKeyUp(UINT key, UINT repeatCount, UINT flags);
    // A key pressed with Alt held (or F10): the system's menu keys unless the window takes it.
    virtual void EvSysKeyDown(UINT key, UINT repeatCount, UINT flags);
    virtual UINT EvGetDlgCode(const MSG* msg);
    virtual void EvSize(UINT sizeType, TSize& size);
    virtual void EvSysCommand(UINT cmdType, TPoint& point);
    virtual void EvInitMenuPopup(HMENU popup, UINT index, bool sysMenu);
    virtual void EvMenuSelect(UINT itemId, UINT flags, HMENU menu);
    virtual void EvEnterIdle(UINT source, HWND window);
    virtual void EvHScroll(UINT scrollCode, UINT thumbPos, HWND control);
    virtual void EvVScroll(UINT scrollCode, UINT thumbPos, HWND control);
    virtual void EvGetMinMaxInfo(MINMAXINFO& info);
    virtual void EvDropFiles(TDropInfo dropInfo);
    // A child window came (WM_CREATE) or goes (WM_DESTROY): its handle number and its id.
    virtual void EvParentNotify(UINT event, UINT childHandleOrX, UINT childIdOrY);
    virtual void EvSetFocus(HWND lost);
    virtual void EvKillFocus(HWND gained);
    virtual void EvClose();
    virtual void EvDestroy();
    virtual bool EvEraseBkgnd(HDC dc);
    virtual void EvPaint();

protected:
    // The handling the window system gives the message being dispatched.
    LRESULT DefaultProcessing();
    // The window-system class of the window; controls register their own.
    virtual const char* GetClassName() const;
    // Every message of the window, after binding; derived classes rarely need it.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    const MSG& CurrentMessage() const { return current_; }

private:
    friend LRESULT owl_window_proc(HWND, UINT, WPARAM, LPARAM);
    LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    void CreateChildren();
    void Unbind();

    TWindow* parent_;
    std::list<TWindow*> children_;
    TModule* module_;
    std::string title_;
    TColor background_;
    HCURSOR cursor_ = nullptr;
    MSG current_{};
    int dispatch_depth_ = 0;
    bool delete_pending_ = false;
};

// Registers the class library's window class when the window system does not know it.
void RegisterOwlClass(const char* name);
