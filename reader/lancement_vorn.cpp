#include "reader/lancement_vorn.h"

#include "imaging/board.h"
#include "platform/display/display.h"
#include "platform/windows/resources.h"
#include "reader/demarrage_vorn.h"
#include "source/profile.h"

int LanceProgrammeSymboles(void (*initialise)(HINSTANCE instance), std::unique_ptr<TApplication> (*application)())
{
    auto session = std::make_unique<platform::DisplaySession>(platform::display_settings_from_environment());
    fDOSIniAccess = 0;
    if (!DemarrageCarte(8))
        return 0;
    const HINSTANCE instance = platform::application_instance();
    DemarrageProgrammeSymboles(instance);
    initialise(instance);
    const std::unique_ptr<TApplication> programme = application();
    const int status = programme->Run();
    session.reset();
    return status;
}
