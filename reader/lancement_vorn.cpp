#include "reader/lancement_vorn.h"

#include "imaging/board.h"
#include "platform/display/display.h"
#include "platform/windows/resources.h"
#include "reader/demarrage_vorn.h"
#include "reader/echec.h"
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
    std::unique_ptr<TApplication> programme = application();
    fEchecTache = false;
    const int status = programme->Run();
    session->take_screenshot();
    // The main window saves its options as it goes, with the session still there to report a failure.
    programme.reset();
    session.reset();
    return fEchecTache ? 1 : status;
}
