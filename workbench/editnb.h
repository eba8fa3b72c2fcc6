#pragma once

// The range editor of the grey-level sequence player: copies records of the
// played .SNB file, header and code unchanged, into a new or an existing .SNB
// file, up to the image count the player had when the editor was opened.

#include <cstdint>

#include "workbench/plage.h"

class TSequencenb;

class TConveditnb : public TEditeurPlage {
public:
    TConveditnb(TSequencenb* player, int creation, const char* name);
    ~TConveditnb() override;
    bool Merge(int creation, const char* name, long first, long last) override;

    std::int32_t lNombre;
};

extern TConveditnb* TConveditnbPtr;
