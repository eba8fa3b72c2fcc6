// The image-processing workbench on its own: starts the board with eight
// planes and runs the workbench's frame.

#include <memory>

#include "imaging/board.h"
#include "platform/display/display.h"
#include "platform/windows/message_box.h"
#include "platform/windows/resources.h"
#include "workbench/ressources.h"
#include "workbench/wqubren/perso.h"

int OwlMain(int argc, char* argv[])
{
    auto session = std::make_unique<platform::DisplaySession>(platform::display_settings_from_environment());
    if (!DemarrageCarte(8)) {
        MessageBox(nullptr, "", "ERREUR D'INITIALISATION", MB_OK | MB_ICONEXCLAMATION);
        return 1;
    }
    InitialiseTextesProgramme();
    argc_ = argc;
    argv_ = argv;
    DefinitRessourcesAtelier(platform::application_instance());
    DefinitRessourcesProgramme(platform::application_instance());
    TAppPerso application;
    const int status = application.Run();
    // The session ends (and takes its screenshot) while the frame still stands.
    session.reset();
    return status;
}
