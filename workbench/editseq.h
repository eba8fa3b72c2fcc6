#pragma once

// The range editor of the binary sequence player: copies records of the
// played .SEQ file, unchanged, into a new or an existing .SEQ file.

#include "workbench/plage.h"

class TSequence;

class TConveditseq : public TEditeurPlage {
public:
    TConveditseq(TSequence* player, int creation, const char* name);
    ~TConveditseq() override;
    bool Merge(int creation, const char* name, long first, long last) override;
};

extern TConveditseq* TConveditseqPtr;
