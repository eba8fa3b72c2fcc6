#pragma once

// The SDL2 presenter: a real window showing the screen surface scaled up, and
// the person's mouse, keyboard, dropped files and close button sent back as
// input events. It runs on its own thread and sleeps until something happens:
// input, the window exposed or resized, or a composition that changed the
// screen, which it then copies, only the changed part, to the window.

#include <memory>
#include <string>

namespace platform {

class Presenter {
public:
    Presenter();
    ~Presenter();
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;

    // Opens the window at a scale of 1 to 4, or, with 0, at the largest scale up to 2 at which it fits the
    // desktop it opens on. A title given stays; without one the window shows the caption of the program's
    // main window, or the program's name while it has none. False with the reason when SDL cannot show one.
    bool start(int scale, std::string& error, const std::string& title = std::string());
    // The scale the window opened at.
    int scale() const;
    void stop();
    bool running() const;
    // Frames shown so far: one per copy to the window.
    long frames() const;
    // The screen serial (screen_serial()) the window shows.
    unsigned long shown_serial() const;
    // Waits until the window shows the screen of this serial or a later one (any thread but the presenter's).
    void wait_until_shown(unsigned long serial) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace platform
