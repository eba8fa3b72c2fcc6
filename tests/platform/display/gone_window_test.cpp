#include "demo_scene.h"
#include "real_screen.h"

#include <gtest/gtest.h>

#include <cstdlib>

// Last: the X headers define names (Window, None, Bool) that the window system's headers must not see.
#include <X11/Xlib.h>

namespace {

// SDL wakes the presenter's thread with an event sent to its window; as the window closes, the X server
// may take that event after the window is gone, and Xlib's own handler would end the program then (at
// any close, under load). Here the same error comes back deterministically: an event sent to a window
// already destroyed. The program goes on and still answers.
TEST(ARealScreen, AnEventThatReachesAWindowAlreadyGoneEndsNothing)
{
    test_support::RealScreen screen(1);
    demo::Scene scene;
    ASSERT_TRUE(screen.run([&] {
        if (demo::open(scene))
            platform::run_message_loop();
    }));
    Display* x = XOpenDisplay(std::getenv("DISPLAY"));
    ASSERT_NE(x, nullptr);
    ::Window gone = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, 10, 10, 0, 0, 0);
    XDestroyWindow(x, gone);
    XEvent wake{};
    wake.xclient.type = ClientMessage;
    wake.xclient.window = gone;
    wake.xclient.format = 32;
    XSendEvent(x, gone, False, NoEventMask, &wake);
    XSync(x, False);  // the server's answer, BadWindow, is handled here
    XCloseDisplay(x);

    POINT mark{150, 40};
    ClientToScreen(scene.child, &mark);
    screen.click(mark);
    EXPECT_EQ(scene.clicks, 1);
    screen.close();
}

}  // namespace
