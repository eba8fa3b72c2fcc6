#pragma once

// The one-choice operation strips: a strip of choice buttons whose press runs
// one imaging routine with a parameter taken from the button and shows the
// result in the destination view. Each class has one instance at most, kept in
// the global named after it; its destructor clears that global when it holds it.

#include "workbench/bandeaux.h"
#include "workbench/unique.h"

class TConvhist : public TChoixMenu {
public:
    explicit TConvhist(TWindow* parent);
    ~TConvhist() override;
    void EvCommun(char c) override;
};

class TConvquantif : public TChoixMenu {
public:
    explicit TConvquantif(TWindow* parent);
    ~TConvquantif() override;
    void EvCommun(char c) override;
};

class TConvplanbit : public TChoixMenu {
public:
    TConvplanbit(TWindow* parent, const char* title, const char* choices);
    ~TConvplanbit() override;
    void EvCommun(char c) override;
};

class TConvresol : public TChoixMenu {
public:
    explicit TConvresol(TWindow* parent);
    ~TConvresol() override;
    void EvCommun(char c) override;
};

class TConvconto : public TChoixMenu {
public:
    explicit TConvconto(TWindow* parent);
    ~TConvconto() override;
    void EvCommun(char c) override;
};

class TConvcompass : public TChoixMenu {
public:
    explicit TConvcompass(TWindow* parent);
    ~TConvcompass() override;
    void EvCommun(char c) override;
};

class TConvmedian : public TChoixMenu {
public:
    explicit TConvmedian(TWindow* parent);
    ~TConvmedian() override;
    void EvCommun(char c) override;
};

class TConvmorpho : public TChoixMenu {
public:
    explicit TConvmorpho(TWindow* parent);
    ~TConvmorpho() override;
    void EvCommun(char c) override;
};

class TConvdiff : public TChoixMenu {
public:
    explicit TConvdiff(TWindow* parent);
    ~TConvdiff() override;
    void EvCommun(char c) override;
};

class TConvhiscou : public TChoixMenu {
public:
    explicit TConvhiscou(TWindow* parent);
    ~TConvhiscou() override;
    void EvCommun(char c) override;
};

extern TConvhist* TConvhistPtr;
extern TConvquantif* TConvquantifPtr;
extern TConvplanbit* TConvplanbitPtr;
extern TConvresol* TConvresolPtr;
extern TConvconto* TConvcontoPtr;
extern TConvcompass* TConvcompassPtr;
extern TConvmedian* TConvmedianPtr;
extern TConvmorpho* TConvmorphoPtr;
extern TConvdiff* TConvdiffPtr;
extern TConvhiscou* TConvhiscouPtr;

// The bit mask of a quantification choice '0' (1 bit) to '7' (8 bits): the high bits kept.
unsigned char MasqueQuantification(char c);
// The bit mask of a bit-plane choice '0' to '7'.
unsigned char MasquePlanBit(char c);
