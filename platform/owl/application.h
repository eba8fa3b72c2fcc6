#pragma once

// The application: makes the main window, runs the message loop with the
// accelerators and the frames' keyboard handling, and answers the main
// window's messages that nothing else handled.

#include "platform/owl/frame_window.h"

class TApplication : public TModule, public TEventHandler {
public:
    explicit TApplication(const char* name = nullptr);
    ~TApplication() override;

    static TApplication* Current();

    // Makes the main window (InitMainWindow), creates it and shows it with nCmdShow.
    virtual void InitInstance();
    virtual void InitMainWindow();
    virtual bool CanClose();
    // InitInstance, then the message loop until the main window goes; the exit status.
    virtual int Run();
    // InitInstance and the message filter, without the loop: a harness drives the queue.
    void Start();

    TFrameWindow* GetMainWindow() const { return main_window_; }
    void SetMainWindow(TFrameWindow* window);
    const char* GetName() const { return name_.c_str(); }

    int nCmdShow = SW_SHOWNORMAL;
    HACCEL HAccTable = nullptr;

    // Accelerators, then the keyboard handling of the frame or dialog that holds the focus.
    virtual bool ProcessAppMsg(MSG& msg);
    // When the queue runs dry: the main window's idle work (the bars' command enabling).
    virtual bool IdleAction(long idleCount);

private:
    std::string name_;
    TFrameWindow* main_window_ = nullptr;
};

// The programs' entry, called by the class library's start-up.
int OwlMain(int argc, char* argv[]);
