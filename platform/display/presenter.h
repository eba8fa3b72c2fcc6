#pragma once

// The SDL2 presenter: a real window showing the screen surface scaled up,
// refreshed from its own thread many times a second, with mouse, keyboard,
// dropped files and the window's close button sent back as input events.

#include <memory>
#include <string>

namespace platform {

class Presenter {
public:
    Presenter();
    ~Presenter();
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;

    // Opens the window (scale 1 to 4); false with the reason when SDL cannot show one.
    bool start(int scale, std::string& error);
    void stop();
    bool running() const;
    // Frames shown so far (each shows the screen as last composed).
    long frames() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace platform
