// The symbol generator: starts the board with eight planes and runs the generator's frame. The
// command line is not handed on: the generator opens no image and replays only its INI list.

#include "generator/keltivar_support.h"
#include "reader/lancement_vorn.h"

int OwlMain(int, char*[])
{
    return LanceProgrammeSymboles(InitialiseKeltivar,
                                  []() -> std::unique_ptr<TApplication> { return std::make_unique<TAppVornPerso>(); });
}
