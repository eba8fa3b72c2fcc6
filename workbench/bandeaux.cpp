#include "workbench/bandeaux.h"

int AppelChoixDial(TWindow* parent, const char* title, const char* choices, char* result, TRect rect)
{
    return AppelDialChoice(parent, title, choices, result, rect);
}

TChoix::TChoix(TWindow* parent, const char* title, const char* choices, TRect rect)
    : TFrameWindow(parent, title, nullptr)
{
    Attr.Style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    Attr.X = rect.left;
    Attr.Y = rect.top;
    Attr.W = rect.Width();
    Attr.H = rect.Height();
    const TexteChoix texte = DecoupeChoix(choices);
    nChoix = static_cast<std::int16_t>(texte.n);
    int cw = 0, ch = 0;
    ClientChoix(rect, cw, ch);
    const DispositionChoix place = DisposeBoutons(cw, ch, texte.n, 20);
    for (int i = 0; i < texte.n; ++i) {
        const RECT& r = place.boutons[i];
        acChoix[i] = texte.acChoix[i];
        apBoutons[i] = new TButton(this, ID_PREMIER_CHOIX + i, texte.lignes[i].c_str(), r.left, r.top,
                                   r.right - r.left, r.bottom - r.top);
    }
    const RECT& f = place.fermer;
    pBoutonFermer = new TButton(this, ID_FERMER, "&FERMER", f.left, f.top, f.right - f.left, f.bottom - f.top);
}

bool TChoix::Find(TEventInfo& info)
{
    static const TResponseTable table{
        OnCommand(ID_FERMER, &TChoix::EvFermer),
        OnCommand(CM_EXECUTE, &TChoix::EvExecute),
        OnCommandAndId(ID_PREMIER_CHOIX + 0, &TChoix::EvChoix),
        OnCommandAndId(ID_PREMIER_CHOIX + 1, &TChoix::EvChoix),
        OnCommandAndId(ID_PREMIER_CHOIX + 2, &TChoix::EvChoix),
        OnCommandAndId(ID_PREMIER_CHOIX + 3, &TChoix::EvChoix),
        OnCommandAndId(ID_PREMIER_CHOIX + 4, &TChoix::EvChoix),
        OnCommandAndId(ID_PREMIER_CHOIX + 5, &TChoix::EvChoix),
        OnCommandAndId(ID_PREMIER_CHOIX + 6, &TChoix::EvChoix),
        OnCommandAndId(ID_PREMIER_CHOIX + 7, &TChoix::EvChoix),
        OnCommandAndId(ID_PREMIER_CHOIX + 8, &TChoix::EvChoix),
        OnCommandAndId(ID_PREMIER_CHOIX + 9, &TChoix::EvChoix),
    };
    return table.Find(*this, info) || TFrameWindow::Find(info);
}

void TChoix::EvCommun(char) {}

void TChoix::EvChoix(UINT id)
{
    const int i = static_cast<int>(id) - ID_PREMIER_CHOIX;
    if (i < 0 || i >= nChoix) return;
    cChoix = acChoix[i];
    EvCommun(cChoix);
}

void TChoix::EvExecute()
{
    EvCommun(cChoix);
}

void TChoix::EvFermer()
{
    ShutDownWindow();
}

TChoixMenu::TChoixMenu(TWindow* parent, const char* title, const char* choices)
    : TChoix(parent, title, choices, TRect(0, 351, 640, 458))
{
}

void TChoixMenu::EvCommun(char) {}
