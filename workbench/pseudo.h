#pragma once

// TPseudo, the pseudo-colour tool: the destination view paints the source
// plane (with a grey ramp in its eight right-hand columns) through one of
// five colour tables spread over a grey range; a block drawn on the source
// view sets the range to the block's extremes.

#include "platform/owl/frame_window.h"

class TScrollBar;
class TStatic;
class TRadioButton;

class TPseudo : public TFrameWindow {
public:
    explicit TPseudo(TWindow* parent);
    ~TPseudo() override;

    void SetupWindow() override;
    bool Find(TEventInfo& info) override;
    // '0' the low end from its bar, '1' the high end, '2' to '6' tables 0 to 4; then Execute.
    void EvCommun(char c);
    virtual void Execute();
    // The range becomes the extremes of the block under the rectangle.
    virtual void NouveauPoint();
    virtual void PointImage(TPoint& point, int flags);
    void AfficheOptions();

    char choix = '0';
    TScrollBar* pAscenseurs[2];
    TStatic* pValeurs[2];
    TRadioButton* pTables[5];

private:
    void EvControle(UINT id, UINT code);
    void EvExecute();
};

extern TPseudo* TPseudoPtr;

// The registry handler: any button event takes the rectangle's block again.
void Ev_Image_Pseudo(TPoint& point, int flags);
