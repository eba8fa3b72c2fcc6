// The symbol reader: starts the board with eight planes and runs the reader's frame.

#include <memory>

#include "imaging/board.h"
#include "platform/display/display.h"
#include "platform/windows/resources.h"
#include "reader/demarrage_vorn.h"
#include "reader/wvorn/support.h"
#include "source/profile.h"

int OwlMain(int argc, char* argv[])
{
    auto session = std::make_unique<platform::DisplaySession>(platform::display_settings_from_environment());
    fDOSIniAccess = 0;
    argc_ = argc;
    argv_ = argv;
    if (!DemarrageCarte(8))
        return 0;
    InitialiseTextesWvorn();
    fFullScreenStartDef = 1;
    DemarrageProgrammeSymboles(platform::application_instance());
    // Deleted after the run, so that the main window saves its options on the way out when asked to.
    auto application = std::make_unique<TAppVornSupport>();
    const int status = application->Run();
    // The session ends (and takes its screenshot) while the frame still stands.
    session.reset();
    return status;
}
