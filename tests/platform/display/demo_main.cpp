// window_demo: the demo scene on a real screen, or headless with SUITE_HEADLESS=1
// (and SUITE_SCREENSHOT=file.png, SUITE_EXIT_WHEN_IDLE=1 to save the picture and end).

#include "demo_scene.h"
#include "platform/display/display.h"
#include "platform/windows/event_source.h"

int main()
{
    platform::DisplaySession session(platform::display_settings_from_environment("window_demo"));
    demo::Scene scene;
    if (!demo::open(scene))
        return 1;
    return platform::run_message_loop();
}
