/*
 * Builds the main window's bars, menu and icon, and hands dropped files to the image view. The
 * frame must be constructed before the application initialises, because InitMainWindow works on
 * the one that Cadre already points to and installs it as main window. Application and frame each
 * publish themselves in a global when constructed and withdraw when destroyed. A drop arrives as a
 * raw message through the response table, is wrapped in a TDropInfo, and ends in Charge_image.
 */
#include "workbench/appli.h"

#include <string>

#include "imaging/planes.h"
#include "platform/owl/gadgets.h"
#include "platform/windows/shell.h"
#include "workbench/fenetre.h"
#include "workbench/zones.h"

TApp* Applicat = nullptr;
TCad* Cadre = nullptr;

TApp::TApp() : TApplication(nullptr)
{
    Applicat = this;
}

TApp::~TApp()
{
    // Cleared only while it still names this object, so destroying an older instance leaves a
    // newer one registered.
    if (Applicat == this)
        Applicat = nullptr;
}

void TApp::InitInstance()
{
    TApplication::InitInstance();
    HAccTable = LoadAccelerators(GetInstance(), MAKEINTRESOURCE(7));
    // Registering for drops needs a window handle, so it comes after the base initialisation,
    // which creates the main window.
    if (GetMainWindow())
        DragAcceptFiles(*GetMainWindow(), TRUE);
}

void TApp::InitMainWindow()
{
    sb = new TStatusBar(Cadre, TGadget::Embossed, TStatusBar::None);
    pZ1 = new TTextGadget(0, TGadget::Embossed, TTextGadget::Left, 10);
    pZ2 = new TTextGadget(0, TGadget::Embossed, TTextGadget::Center, 10);
    pZ3 = new TTextGadget(0, TGadget::Embossed, TTextGadget::Left, 10);
    pZ0 = new TTextGadget(0, TGadget::Embossed, TTextGadget::Right, 40);
    sb->Insert(*pZ1);
    sb->Insert(*pZ2);
    sb->Insert(*pZ3);
    // Inserted last but placed before pZ1, so the wide zone 0 stands first on the bar.
    sb->Insert(*pZ0, TGadgetWindow::Before, pZ1);
    for (TTextGadget* zone : {pZ0, pZ1, pZ2, pZ3})
        zone->SetText(TexteZone(zone == pZ0 ? 0 : zone == pZ1 ? 1 : zone == pZ2 ? 2 : 3));

    cb = new TControlBar(Cadre, TControlBar::Horizontal);
    auto button = [this](int id) { cb->Insert(*new TButtonGadget(TResId(id), id, TButtonGadget::Command, false)); };
    auto separator = [this] { cb->Insert(*new TSeparatorGadget(6)); };
    for (int id : {202, 24332, 24334, 205})
        button(id);
    separator();
    separator();
    for (int id : {212, 213, 214, 215, 216, 222})
        button(id);
    separator();
    separator();
    // Buttons 242 to 249 with eight planes, 242 to 245 with any other count.
    for (int id = 242; id < 242 + (nbplan == 8 ? 8 : 4); ++id)
        button(id);
    separator();
    separator();
    for (int id : {282, 283, 284})
        button(id);
    separator();
    separator();
    cb->Insert(*new TButtonGadget(TResId(1), CM_ABOUT, TButtonGadget::Command, true));
    cb->SetHintMode(TGadgetWindow::EnterHints);

    Cadre->Insert(*sb, TDecoratedFrame::Bottom);
    Cadre->Insert(*cb, TDecoratedFrame::Top);
    SetMainWindow(Cadre);
    nCmdShow = SW_SHOWMAXIMIZED;
    Cadre->AssignMenu("COMMANDS");
    Cadre->EnableKBHandler();
    Cadre->SetIcon(this, "ICON_1");
}

bool TApp::Find(TEventInfo& info)
{
    static const TResponseTable table{OnMessage(WM_DROPFILES, &TApp::EvDropFilesMessage)};
    return table.Find(*this, info) || TApplication::Find(info);
}

LRESULT TApp::EvDropFilesMessage(WPARAM wParam, LPARAM)
{
    EvDropFiles(TDropInfo(handle_from_number<HDROP>(static_cast<std::uintptr_t>(wParam))));
    return 0;
}

void TApp::EvDropFiles(TDropInfo drop)
{
    // The name is read whole, however long, and only the first file is taken.
    const UINT length = drop.DragQueryFileNameLen(0);
    // One character more than the length, for the terminating null that the query writes; the
    // resize then drops it.
    std::string name(length + 1, '\0');
    drop.DragQueryFile(0, name.data(), length + 1);
    name.resize(length);
    if (Fenetre)
        Fenetre->Charge_image(name.c_str());
    // Releases the memory the shell holds for the drop, so it follows the last query and runs even
    // when no view took the name.
    drop.DragFinish();
}

TCad::TCad(TWindow* parent, const char* title, TWindow* client, bool trackMenuSelection)
    : TDecoratedFrame(parent, title, client, trackMenuSelection, nullptr)
{
    Cadre = this;
}

TCad::~TCad()
{
    if (Cadre == this)
        Cadre = nullptr;
    // The zones go with the frame's status bar; null pointers keep later code from writing to
    // deleted gadgets.
    pZ0 = pZ1 = pZ2 = pZ3 = nullptr;
}

void TCad::EvEnterIdle(UINT source, HWND window)
{
    // The high bit of the key state means the key is down now. The flag is only raised here, not
    // lowered.
    if (source == MSGF_MENU && (GetKeyState(VK_F1) & 0x8000))
        F1Pressed = 1;
    TDecoratedFrame::EvEnterIdle(source, window);
}
