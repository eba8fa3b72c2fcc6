#pragma once

// The characteristics windows of the sequence players: what the scan of the
// open file found and, for a binary sequence, the recording parameters of its
// trailer; each can print itself.

#include "imaging/seq_file.h"
#include "source/frame_print.h"

class TAffseq : public TFramePrint {
public:
    TAffseq(TWindow* parent, const char* title);
    ~TAffseq() override;
    void Paint(TDC& dc, bool erase, TRect& rect) override;
    // Both scroll bars stay shown whatever the size.
    void EvSize(UINT sizeType, TSize& size) override;

    void Aff_datim(TDC& dc, const ftime* time);
    void Aff_identseq(TDC& dc, const identseq* trailer);
};

class TAffseqnb : public TFramePrint {
public:
    TAffseqnb(TWindow* parent, const char* title);
    ~TAffseqnb() override;
    void Paint(TDC& dc, bool erase, TRect& rect) override;
};

extern TAffseq* TAffseqPtr;
extern TAffseqnb* TAffseqnbPtr;
