// The texture code reader: starts the board with eight planes, reads its options, and runs its
// frame. It takes no argument.

#include <memory>

#include "imaging/board.h"
#include "platform/display/display.h"
#include "platform/windows/resources.h"
#include "reader/demarrage_vorn.h"
#include "source/profile.h"
#include "texture_reader/talpon_support.h"

int OwlMain(int, char*[])
{
    auto session = std::make_unique<platform::DisplaySession>(platform::display_settings_from_environment());
    fDOSIniAccess = 0;
    if (!DemarrageCarte(8))
        return 0;
    const HINSTANCE instance = platform::application_instance();
    DemarrageProgrammeSymboles(instance);
    InitialiseWtalpon(instance);
    ChargeOptions();
    // Deleted after the run, so that the main window saves its options on the way out when asked to.
    auto application = std::make_unique<TAppTalponPerso>();
    const int status = application->Run();
    session.reset();
    return status;
}
