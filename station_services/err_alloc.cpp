#include "station_services/err_alloc.h"

#include "platform/dos/bgi.h"
#include "platform/dos/console.h"
#include "platform/dos/program_end.h"
#include "platform/dos/video.h"

void Err_alloc(const char* name)
{
    // The message must be readable: a graphics screen goes back to the text mode first.
    if (dos::bios_video_mode() != dos::kTextMode)
        dos::restorecrtmode();
    dos::console_printf("Erreur d'allocation mémoire sur la variable : %s\n", name);
    dos::exit(1);
}
