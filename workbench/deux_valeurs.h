#pragma once

// The bottom strips of two typed numbers: the sliding mean's row and column
// orders (`TConvglis`) and the co-occurrence displacement (`TConvocur`).
// Return in a field, or a middle click, reads both numbers, keeps them within
// their range, shows them and runs the operation.

#include <cstdint>

#include "platform/owl/frame_window.h"

class TEditNumRC;

class TDeuxValeurs : public TFrameWindow {
public:
    void SetupWindow() override;
    void EvMButtonDown(UINT keys, TPoint& point) override;

    TEditNumRC* pChamps[2];

protected:
    TDeuxValeurs(TWindow* parent, const char* title, const char* label0, const char* label1, int min, int max);
    // The number shown in field i, and the operation on the two.
    virtual std::int16_t& Valeur(int i) = 0;
    virtual void Execute() = 0;

private:
    void Affiche();
    int min_, max_;
};

class TConvglis : public TDeuxValeurs {
public:
    explicit TConvglis(TWindow* parent);
    ~TConvglis() override;
    bool Find(TEventInfo& info) override;

    std::int16_t ordreLigne = 1, ordreColonne = 1;

protected:
    std::int16_t& Valeur(int i) override { return i == 0 ? ordreLigne : ordreColonne; }
    void Execute() override;

private:
    void EvExecute();
};

class TConvocur : public TDeuxValeurs {
public:
    explicit TConvocur(TWindow* parent);
    ~TConvocur() override;

    std::int16_t dx = 0, dy = 0;

protected:
    std::int16_t& Valeur(int i) override { return i == 0 ? dx : dy; }
    void Execute() override;
};

extern TConvglis* TConvglisPtr;
extern TConvocur* TConvocurPtr;
