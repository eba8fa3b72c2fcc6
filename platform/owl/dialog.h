#pragma once

// Dialogs: a popup that runs modally (Execute: a message loop of its own,
// ended by CloseWindow(result)) or modelessly (Create). Templates are written
// in code and registered by name; Return presses OK, Escape Cancel. When no
// input can come (nobody at the screen), whatever timers the program keeps,
// a modal dialog takes its default button, else Cancel; an unattended program
// (windows::set_unattended_report) writes that answer on its stream.

#include "platform/owl/controls.h"

#include <string>

struct TDialogTemplate {
    DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    int cx = 0;  // dialog units: 4 per average character width, 8 per character height
    int cy = 0;
    std::string caption;
};

// A template under a name (or an integer id through TResId), for every TDialog that names it.
void RegisterDialogTemplate(TResId name, const TDialogTemplate& dialog);

class TDialog : public TWindow {
public:
    TDialog(TWindow* parent, TResId resId, TModule* module = nullptr);

    // Runs the dialog modally; its result. Headless, when no more input can
    // come, the dialog ends as its default button (OK when it has one) would end it.
    virtual int Execute();
    // Modal: ends Execute with the value; modeless: as a window.
    void CloseWindow(int retVal = IDCANCEL) override;
    bool IsModal() const { return modal_; }

    // Creates the dialog and its controls, then gives the focus to its first control with a tab stop, unless
    // SetupWindow gave it to a control.
    bool Create() override;
    bool WantsDialogKeys() const override { return true; }
    bool Find(TEventInfo& info) override;
    // The control that had the focus when the dialog lost the activation (to a box it opened, say) has it
    // again, its text selected, when the dialog is active again.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void EvClose() override;

    virtual void CmOk();
    virtual void CmCancel();

private:
    bool modal_ = false;
    bool ended_ = false;
    HWND focus_ = nullptr;  // kept while the dialog is inactive
    int result_ = IDCANCEL;
};

// A caption, a prompt, one edit field on the buffer's text, OK and Cancel.
class TInputDialog : public TDialog {
public:
    TInputDialog(TWindow* parent, const char* title, const char* prompt, char* buffer, int bufferSize,
                 TModule* module = nullptr);
    void CmOk() override;
    TEdit* Edit() const { return edit_; }

private:
    char* buffer_;
    int size_;
    TEdit* edit_;
};
