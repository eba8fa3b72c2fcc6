#pragma once

// The main-window fixture for the sequence windows: camera-like films, .SEQ
// and .SNB files written from them, and answers for the choice boxes, input
// and file dialogs those windows run one after another.

#include <cstdint>
#include <string>
#include <vector>

#include "atelier.h"
#include "imaging/snb_file.h"

using Plan = std::vector<unsigned char>;
using Octets = std::vector<unsigned char>;

// Frame k of a camera-like film: uneven light, a blurred dark disc moving
// across it, noise.
Plan ImageFilm(int k);
// The two-level image a binary sequence keeps of a plane (threshold 128).
Plan Binarise(const Plan& plane);
// The run-length code of a plane, as binary sequences hold it.
Octets CodeBinaire(const Plan& plane);
// A .SEQ file of these codes: records, the end link, the trailer when given.
void EcritSeq(const std::string& path, const std::vector<Octets>& codes, const struct identseq* trailer = nullptr);
// A .SNB file of these planes coded by `type` (0 raw, 1 and 2 DCT, 3 binary).
void EcritSnb(const std::string& path, const std::vector<Plan>& planes, int type);

// Whether the window's text, in the font it was given, fits inside its client area.
bool TexteEntier(HWND window);

class Sequences : public Atelier {
protected:
    void TearDown() override;

    // The next choice box takes its item k.
    void choisit(int k);
    // The next input or file dialog gets this text in its field and is confirmed.
    void repond(const std::string& text);
    // Captions of the boxes shown since the test began.
    std::vector<std::string> boites() const;
    Plan source_plane() const;
};
