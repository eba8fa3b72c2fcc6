#pragma once

// Failures of a symbol program's own job: its image, its report, its options. They are reported
// even while error boxes are silenced (the start-up replay runs so), and the program then ends with
// a failure status, so that a job run with nobody at the screen never ends as if it had done its work.

#include <cstdint>

// Set by any failure of the job, also one said no further (an image that no reader took):
// the program's exit status is 1.
extern bool fEchecTache;

// "texte nom (Ref. reference)." in an error box, shown whatever wMessOK says. Returns 0.
std::uint16_t SignaleEchec(const char* texte, const char* nom, int reference);
