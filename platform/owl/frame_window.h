#pragma once

// Frame windows: a window with a caption and a menu around an optional
// client window, the keyboard handling of its controls and the command route;
// the decorated frame adds bars above and below the client.

#include "platform/owl/window.h"

#include <vector>

// The class library's exit command: the main frame closes and the program ends.
constexpr UINT CM_EXIT = 24310;

class TFrameWindow : public TWindow {
public:
    TFrameWindow(TWindow* parent, const char* title = nullptr, TWindow* client = nullptr, bool shrinkToClient = false,
                 TModule* module = nullptr);

    TWindow* GetClientWindow() const { return client_; }
    // The menu of the module (of the application when none) given to the frame.
    bool AssignMenu(TResId id);
    bool SetIcon(TModule* module, TResId id);
    // Tab, Shift+Tab, Return and Escape move among and press the frame's controls.
    void EnableKBHandler() { keyboard_handling_ = true; }
    bool WantsDialogKeys() const override { return keyboard_handling_; }

    void SetupWindow() override;
    void EvSize(UINT sizeType, TSize& size) override;
    void EvSetFocus(HWND lost) override;
    void EvInitMenuPopup(HMENU popup, UINT index, bool sysMenu) override;
    LRESULT EvCommand(UINT id, HWND control, UINT notifyCode) override;
    // A frame whose client window goes closes itself once the message that closed the client is handled.
    void EvParentNotify(UINT event, UINT childHandleOrX, UINT childIdOrY) override;

    // The frame, then the focus window when it lies inside the frame (else
    // the client) and its parents up to the frame, then the application.
    bool RouteCommand(UINT id) override;
    bool RouteHandlesCommand(UINT id) override;
    bool Find(TEventInfo& info) override;

    // CM_EXIT: closes the application's main window, as its close box would.
    void CmExit();

protected:
    // Places the client (and, in a decorated frame, the bars) in the client area.
    virtual void Layout();

private:
    TWindow* RouteStart() const;

    TWindow* client_;
    HICON icon_ = nullptr;
    bool keyboard_handling_ = false;
};

class TDecoratedFrame : public TFrameWindow {
public:
    enum TLocation { Top, Bottom };

    TDecoratedFrame(TWindow* parent, const char* title, TWindow* client, bool trackMenuSelection = false,
                    TModule* module = nullptr);

    // A bar along one side; it keeps its height, the client takes the rest.
    void Insert(TWindow& decoration, TLocation location = Top);
    // A text shown in the status bar's message area: menu hints.
    virtual void SetHintText(const char* text);

    void EvMenuSelect(UINT itemId, UINT flags, HMENU menu) override;
    void EvEnterIdle(UINT source, HWND window) override;

protected:
    void Layout() override;

private:
    std::vector<TWindow*> top_;
    std::vector<TWindow*> bottom_;
    bool track_menu_selection_;
};
