#pragma once

// The entry of a symbol program, once its command line is kept: the display
// session, the board with eight planes, the start-up every symbol program does
// (DemarrageProgrammeSymboles), then the program's own, then its application.

#include <memory>

#include "platform/owl/application.h"

// 0 when the board does not start; 1 when a failure of the program's job was reported (reader/echec.h);
// else the run's status. The application is deleted after its run, so that the main window saves its
// options on the way out when asked to; the screenshot is taken before, while the frame still stands,
// and the session ends after, so that a failure on the way out is reported like any other.
int LanceProgrammeSymboles(void (*initialise)(HINSTANCE instance), std::unique_ptr<TApplication> (*application)());
