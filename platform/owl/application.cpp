/*
 * Ties the main window to the message loop. Start installs the message filter and the idle action,
 * then makes and shows the window; Run does the same and enters the loop. The application owns the
 * main window and deletes it at its end.
 */
#include "platform/owl/application.h"

#include "platform/owl/dialog_keys.h"
#include "platform/windows/event_source.h"

namespace {

TApplication* current_application = nullptr;

}  // namespace

TApplication::TApplication(const char* name)
    : TModule(platform::application_instance()), name_(name != nullptr ? name : "")
{
    current_application = this;
}

TApplication::~TApplication()
{
    // Both callbacks hold this object's address, so they are removed before the window they use is
    // deleted.
    platform::set_pretranslate(nullptr);
    platform::set_idle_action(nullptr);
    delete main_window_;
    // An application made later may have taken the place; it is left there.
    if (current_application == this)
        current_application = nullptr;
}

TApplication* TApplication::Current()
{
    return current_application;
}

void TApplication::SetMainWindow(TFrameWindow* window)
{
    main_window_ = window;
}

void TApplication::InitMainWindow()
{
    if (main_window_ == nullptr)
        SetMainWindow(new TFrameWindow(nullptr, GetName()));
}

void TApplication::InitInstance()
{
    InitMainWindow();
    if (main_window_ != nullptr && main_window_->Create())
        main_window_->Show(nCmdShow);
}

bool TApplication::CanClose()
{
    return main_window_ == nullptr || main_window_->CanClose();
}

bool TApplication::ProcessAppMsg(MSG& msg)
{
    // Accelerators come first: a keystroke that is one never reaches the dialog key handling.
    if (HAccTable != nullptr && main_window_ != nullptr && main_window_->HWindow != nullptr &&
        TranslateAccelerator(main_window_->HWindow, HAccTable, &msg))
        return true;
    return ProcessDialogKey(msg);
}

bool TApplication::IdleAction(long idleCount)
{
    return main_window_ != nullptr && main_window_->HWindow != nullptr && main_window_->IdleAction(idleCount);
}

void TApplication::Start()
{
    platform::set_pretranslate([this](MSG& msg) { return ProcessAppMsg(msg); });
    platform::set_idle_action([this] { return IdleAction(0); });
    InitInstance();
}

int TApplication::Run()
{
    Start();
    // With no window made there is nothing to end the loop, so the run stops at once with status
    // 1.
    if (main_window_ == nullptr || main_window_->HWindow == nullptr)
        return 1;
    return platform::run_message_loop();
}
