#include "platform/display/display.h"
#include "platform/dos/input.h"
#include "platform/dos/program_end.h"
#include "platform/dos/session.h"
#include "platform/runtime/code_page.h"
#include "station/menus.h"

// The station on the PC screen and the board's monitor, in windows or headless. Headless, a run
// with nobody at the keyboard ends when the station waits for input.
int main()
{
    runtime::set_code_page(runtime::CodePage::dos_850);
    dos::DosSession session(platform::display_settings_from_environment("qubdos"));
    dos::set_end_request(sortie);
    try {
        qubdos();
    } catch (const dos::InputEnded&) {
        return 0;
    }
}
