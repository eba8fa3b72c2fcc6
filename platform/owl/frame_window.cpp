/*
 * Keeps a client window fitted to its frame and carries commands to whichever object answers them.
 * Sizes flow from EvSize to the virtual Layout, which the decorated frame replaces to set its bars
 * aside first. Commands flow from EvCommand to RouteCommand, while EvInitMenuPopup asks
 * RouteHandlesCommand about the same objects to grey what nobody answers. Both start from
 * RouteStart, so the focus decides which windows are asked. The client is tested for null and for
 * a window before it is placed or given the focus, as it may be absent or not yet created.
 */
#include "platform/owl/frame_window.h"

#include "platform/owl/application.h"
#include "platform/owl/gadgets.h"

TFrameWindow::TFrameWindow(TWindow* parent, const char* title, TWindow* client, bool, TModule* module)
    : TWindow(parent, title, module), client_(client)
{
    Attr.Style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    if (parent != nullptr)
        Attr.X = Attr.Y = Attr.W = Attr.H = static_cast<int>(CW_USEDEFAULT);
    if (client_ != nullptr) {
        client_->SetParentO(this);
        // The client's own style is replaced; only its scroll bars are carried over.
        client_->Attr.Style =
            WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | (client_->Attr.Style & (WS_HSCROLL | WS_VSCROLL));
    }
}

bool TFrameWindow::AssignMenu(TResId id)
{
    // Recorded even when the window exists. Before that, true says only that the id was kept, not
    // that the menu could be loaded.
    Attr.Menu = id;
    if (HWindow == nullptr)
        return true;
    TModule* module = GetModule() != nullptr ? GetModule() : GetApplication();
    HMENU menu = LoadMenu(module != nullptr ? module->GetInstance() : nullptr, id);
    return menu != nullptr && ::SetMenu(HWindow, menu) != 0;
}

bool TFrameWindow::SetIcon(TModule* module, TResId id)
{
    icon_ = LoadIcon(module != nullptr ? module->GetInstance() : nullptr, id);
    return icon_ != nullptr;
}

void TFrameWindow::SetupWindow()
{
    TWindow::SetupWindow();
    Layout();
}

void TFrameWindow::Layout()
{
    if (client_ != nullptr && client_->HWindow != nullptr) {
        TRect area = GetClientRect();
        client_->MoveWindow(area.left, area.top, area.Width(), area.Height(), true);
    }
}

void TFrameWindow::EvSize(UINT sizeType, TSize& size)
{
    TWindow::EvSize(sizeType, size);
    // A minimized frame has no useful client area, so the client keeps its last size.
    if (sizeType != SIZE_MINIMIZED)
        Layout();
}

void TFrameWindow::EvSetFocus(HWND lost)
{
    if (client_ != nullptr && client_->HWindow != nullptr)
        client_->SetFocus();
    else
        TWindow::EvSetFocus(lost);
}

// Command enabling: an item that nothing on the route handles is greyed.
void TFrameWindow::EvInitMenuPopup(HMENU popup, UINT index, bool sysMenu)
{
    TWindow::EvInitMenuPopup(popup, index, sysMenu);
    // The system menu's items are the window manager's own, and no object on the route would claim
    // them.
    if (sysMenu)
        return;
    int count = GetMenuItemCount(popup);
    for (int i = 0; i < count; ++i) {
        if (GetSubMenu(popup, i) != nullptr)
            continue;
        UINT id = GetMenuItemID(popup, i);
        // Separators have id 0, and GetMenuItemID gives 0xFFFFFFFF for an item with no command.
        if (id == 0 || id == 0xFFFFFFFF)
            continue;
        EnableMenuItem(popup, static_cast<UINT>(i), MF_BYPOSITION | (RouteHandlesCommand(id) ? MF_ENABLED : MF_GRAYED));
    }
}

void TFrameWindow::EvParentNotify(UINT event, UINT childHandleOrX, UINT childIdOrY)
{
    // The message's handle is compared as 16 bits, so the client's is cut to a WORD as well.
    if (event == WM_DESTROY && client_ != nullptr && client_->HWindow != nullptr &&
        static_cast<WORD>(handle_number(client_->HWindow)) == childHandleOrX) {
        // Cleared before the close is posted, so that layout, focus and routing no longer use the
        // window being destroyed.
        client_ = nullptr;
        PostMessage(WM_CLOSE);
        return;
    }
    TWindow::EvParentNotify(event, childHandleOrX, childIdOrY);
}

LRESULT TFrameWindow::EvCommand(UINT id, HWND control, UINT notifyCode)
{
    // Only commands from menus and accelerators, which carry no control, are routed; those from
    // controls get the default processing.
    if (control == nullptr && RouteCommand(id))
        return 0;
    return DefaultProcessing();
}

bool TFrameWindow::Find(TEventInfo& info)
{
    static const TResponseTable table{OnCommand(CM_EXIT, &TFrameWindow::CmExit)};
    return table.Find(*this, info) || TWindow::Find(info);
}

void TFrameWindow::CmExit()
{
    TApplication* application = GetApplication();
    TWindow* main = application != nullptr ? application->GetMainWindow() : nullptr;
    (main != nullptr ? main : this)->CloseWindow();
}

TWindow* TFrameWindow::RouteStart() const
{
    HWND focus = GetFocus();
    if (focus != nullptr && HWindow != nullptr && IsChild(HWindow, focus)) {
        // The focus may be on a window that has no TWindow, so the climb goes on to the nearest
        // parent that has one.
        for (HWND h = focus; h != nullptr && h != HWindow; h = GetParent(h))
            if (TWindow* window = TWindow::FromHandle(h))
                return window;
    }
    return client_;
}

bool TFrameWindow::RouteCommand(UINT id)
{
    std::vector<TEventHandler*> route{this};
    // Stops at the frame, which already heads the route and must not be asked twice.
    for (TWindow* w = RouteStart(); w != nullptr && w != this; w = w->GetParentO())
        route.push_back(w);
    if (GetApplication() != nullptr)
        route.push_back(GetApplication());
    for (TEventHandler* target : route) {
        TEventInfo info{WM_COMMAND, id, {}};
        if (target->Find(info)) {
            // Returning straight after the call means the route is not touched again, even if the
            // handler destroyed a window on it.
            info.handler(id, 0);
            return true;
        }
    }
    return false;
}

// Must ask the same objects as RouteCommand, or a menu item could be enabled with no effect, or
// greyed although it would work.
bool TFrameWindow::RouteHandlesCommand(UINT id)
{
    if (HandlesCommand(id))
        return true;
    for (TWindow* w = RouteStart(); w != nullptr && w != this; w = w->GetParentO())
        if (w->HandlesCommand(id))
            return true;
    return GetApplication() != nullptr && GetApplication()->HandlesCommand(id);
}

TDecoratedFrame::TDecoratedFrame(TWindow* parent, const char* title, TWindow* client, bool trackMenuSelection,
                                 TModule* module)
    : TFrameWindow(parent, title, client, false, module), track_menu_selection_(trackMenuSelection)
{
}

// The frame keeps a pointer to the bar, which must stay alive while the frame uses it. Before the
// frame has a window the bar is only recorded; afterwards it is created and placed at once.
void TDecoratedFrame::Insert(TWindow& decoration, TLocation location)
{
    decoration.SetParentO(this);
    decoration.Attr.Style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
    (location == Top ? top_ : bottom_).push_back(&decoration);
    if (HWindow != nullptr) {
        decoration.Create();
        Layout();
    }
}

// Each bar takes its height from what is left. In an area 400 high, a top bar of 30 and a bottom
// bar of 20 leave the client 350, from 30 to 380. The first bar inserted lies nearest the frame's
// edge.
void TDecoratedFrame::Layout()
{
    TRect area = GetClientRect();
    for (TWindow* bar : top_) {
        bar->MoveWindow(area.left, area.top, area.Width(), bar->Attr.H, true);
        area.top += bar->Attr.H;
    }
    for (TWindow* bar : bottom_) {
        area.bottom -= bar->Attr.H;
        bar->MoveWindow(area.left, area.bottom, area.Width(), bar->Attr.H, true);
    }
    TWindow* client = GetClientWindow();
    // A frame shorter than its bars would give a negative height, so it is held at 0.
    if (client != nullptr && client->HWindow != nullptr)
        client->MoveWindow(area.left, area.top, area.Width(), std::max(0, area.Height()), true);
}

void TDecoratedFrame::SetHintText(const char* text)
{
    // Only bars at the bottom are looked at; a status bar inserted at the top gets no hints.
    for (TWindow* bar : bottom_)
        if (auto* status = dynamic_cast<TStatusBar*>(bar))
            status->SetHintText(text);
}

void TDecoratedFrame::EvMenuSelect(UINT itemId, UINT flags, HMENU menu)
{
    TFrameWindow::EvMenuSelect(itemId, flags, menu);
    if (!track_menu_selection_)
        return;
    // A null menu with flags 0xFFFF is how Windows reports that the menu has closed.
    if (menu == nullptr && flags == 0xFFFF) {
        SetHintText(nullptr);
        return;
    }
    // The hint is the string of the item's command; a popup's item carries its menu's handle, no command.
    char hint[256] = "";
    TModule* module = GetApplication();
    if ((flags & (MF_SEPARATOR | MF_POPUP)) == 0 && module != nullptr)
        LoadString(module->GetInstance(), itemId, hint, sizeof hint);
    // A separator or popup passes the empty text, which replaces the previous item's hint.
    SetHintText(hint);
}

void TDecoratedFrame::EvEnterIdle(UINT source, HWND window)
{
    TFrameWindow::EvEnterIdle(source, window);
}
