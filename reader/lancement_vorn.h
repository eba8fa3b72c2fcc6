#pragma once

// The entry of a symbol program, once its command line is kept: the display
// session, the board with eight planes, the start-up every symbol program does
// (DemarrageProgrammeSymboles), then the program's own, then its application.

#include <memory>

#include "platform/owl/application.h"

// 0 when the board does not start. The application is deleted after its run, so that the main window
// saves its options on the way out when asked to; the session ends (and takes its screenshot) before,
// while the frame still stands.
int LanceProgrammeSymboles(void (*initialise)(HINSTANCE instance), std::unique_ptr<TApplication> (*application)());
