// The symbol generator: starts the board with eight planes and runs the generator's frame. The
// command line is not handed on: the generator opens no image and replays only its INI list.

#include <memory>

#include "generator/keltivar_support.h"
#include "imaging/board.h"
#include "platform/display/display.h"
#include "platform/windows/resources.h"
#include "reader/demarrage_vorn.h"
#include "source/profile.h"

int OwlMain(int, char*[])
{
    auto session = std::make_unique<platform::DisplaySession>(platform::display_settings_from_environment());
    fDOSIniAccess = 0;
    if (!DemarrageCarte(8))
        return 0;
    const HINSTANCE instance = platform::application_instance();
    DemarrageProgrammeSymboles(instance);
    InitialiseKeltivar(instance);
    // Deleted after the run, so that the main window saves its options on the way out when asked to.
    auto application = std::make_unique<TAppVornPerso>();
    const int status = application->Run();
    session.reset();
    return status;
}
