// The texture code reader: starts the board with eight planes, reads its options, and runs its
// frame. It takes no argument.

#include "reader/lancement_vorn.h"
#include "texture_reader/talpon_support.h"

int OwlMain(int, char*[])
{
    return LanceProgrammeSymboles(
        [](HINSTANCE instance) {
            InitialiseWtalpon(instance);
            ChargeOptions();
        },
        []() -> std::unique_ptr<TApplication> { return std::make_unique<TAppTalponPerso>(); });
}
