// The symbol reader: starts the board with eight planes and runs the reader's frame.

#include "reader/fen_vorn.h"
#include "reader/lancement_vorn.h"
#include "reader/wvorn/support.h"
#include "workbench/fenetre.h"

int OwlMain(int argc, char* argv[])
{
    argc_ = argc;
    argv_ = argv;
    return LanceProgrammeSymboles(
        [](HINSTANCE) {
            InitialiseTextesWvorn();
            fFullScreenStartDef = 1;
        },
        []() -> std::unique_ptr<TApplication> { return std::make_unique<TAppVornSupport>(); });
}
