/*
 * Implements the strips that start an operation from a button or a threshold. TChoix cuts its text
 * into labels and characters, lays out one button for each, and turns a click into a call of the
 * virtual EvCommun with the matching character. TSeuil does the same with an integer, keeping
 * iSeuil, the scroll bar and the typed field in step before each application. Both remember the
 * last value, so the execute command can run it again without new input.
 */
#include "workbench/bandeaux.h"

#include <algorithm>
#include <string>
#include <vector>

#include "imaging/planes.h"
#include "imaging/point_ops.h"
#include "platform/owl/scroll_bar.h"
#include "source/edit_controls.h"
#include "workbench/fenetre.h"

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
    // The buttons are placed in the client area, so its size is first worked out from the outer
    // rectangle.
    int cw = 0, ch = 0;
    ClientChoix(rect, cw, ch);
    const DispositionChoix place = DisposeBoutons(cw, ch, texte.n, 20);
    for (int i = 0; i < texte.n; ++i) {
        const RECT& r = place.boutons[i];
        acChoix[i] = texte.acChoix[i];
        apBoutons[i] = new TButton(this, ID_PREMIER_CHOIX + i, texte.lignes[i].c_str(), r.left, r.top, r.right - r.left,
                                   r.bottom - r.top);
    }
    const RECT& f = place.fermer;
    pBoutonFermer = new TButton(this, ID_FERMER, "&FERMER", f.left, f.top, f.right - f.left, f.bottom - f.top);
}

void TChoix::SetupWindow()
{
    // The base call creates the button windows; measuring their texts needs those handles and
    // fonts, so the adjustment follows it.
    TFrameWindow::SetupWindow();
    AjusteBoutons();
}

namespace {

// The width a button's text takes in its font, its '&' marks left out, with room for the frame and the focus mark.
int LargeurTexte(TButton& bouton)
{
    std::string texte;
    for (const char* c = bouton.GetCaption(); *c != '\0'; ++c)
        if (*c != '&')
            texte += *c;
    HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ police = handle_from_number<HFONT>(static_cast<std::uintptr_t>(bouton.SendMessage(WM_GETFONT)));
    // A null answer to WM_GETFONT means the control draws in the system font, so that one is
    // measured instead.
    const HGDIOBJ avant = SelectObject(dc, police != nullptr ? police : GetStockObject(SYSTEM_FONT));
    SIZE taille{};
    GetTextExtentPoint(dc, texte.c_str(), static_cast<int>(texte.size()), &taille);
    // The first font goes back before the context is deleted, and the button's font is not deleted
    // here because the button still uses it.
    SelectObject(dc, avant);
    DeleteDC(dc);
    return taille.cx + 8;
}

}  // namespace

void TChoix::AjusteBoutons()
{
    const int n = nChoix;
    if (n <= 0 || apBoutons[0]->HWindow == nullptr)
        return;
    // The step is a button's width plus the one-pixel gap; the needs below include the same gap,
    // so the two can be compared.
    const int pas = apBoutons[0]->Attr.W + 1, gauche = apBoutons[0]->Attr.X;
    int total = n * pas, besoins = 0;
    std::vector<int> largeur(static_cast<std::size_t>(n), 0);
    for (int i = 0; i < n; ++i)
        besoins += largeur[i] = LargeurTexte(*apBoutons[i]) + 1;
    // Equal widths stay when the row is too short for all the needs together, or when each text
    // already fits its share.
    if (besoins > total || std::all_of(largeur.begin(), largeur.end(), [pas](int l) { return l <= pas; }))
        return;
    // The buttons that need more than an equal share of what is left keep their need, until the others all fit.
    std::vector<bool> fixe(static_cast<std::size_t>(n), false);
    int libres = n;
    // Fixing one button shrinks the share of the others, so the passes repeat until nothing
    // changes. With a row of 400 and needs of 160, 85, 60 and 60, the first exceeds 100 and leaves
    // 240 for three; 85 then exceeds 80 and leaves 155 for two, whose share of 77 is enough.
    for (bool change = true; change && libres > 0;) {
        change = false;
        for (int i = 0; i < n; ++i)
            if (!fixe[i] && largeur[i] > total / libres) {
                fixe[i] = true;
                total -= largeur[i];
                --libres;
                change = true;
            }
    }
    // The pixels lost by the division go one each to the first free buttons, so the row keeps its
    // exact length: 155 for two gives 78 and 77.
    int x = gauche, surplus = libres > 0 ? total % libres : 0;
    for (int i = 0; i < n; ++i) {
        if (!fixe[i])
            largeur[i] = total / libres + (surplus-- > 0 ? 1 : 0);
        apBoutons[i]->MoveWindow(x, apBoutons[i]->Attr.Y, largeur[i] - 1, apBoutons[i]->Attr.H, true);
        x += largeur[i];
    }
}

bool TChoix::Find(TEventInfo& info)
{
    // Ten identifiers are bound whatever the number of buttons; EvChoix rejects those beyond
    // nChoix.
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

// Does nothing by default; a click is still remembered in cChoix.
void TChoix::EvCommun(char) {}

void TChoix::EvChoix(UINT id)
{
    const int i = static_cast<int>(id) - ID_PREMIER_CHOIX;
    if (i < 0 || i >= nChoix)
        return;
    // Stored before the call so that EvExecute can repeat it. Before any click cChoix is '0', so
    // EvExecute then runs choice '0'.
    cChoix = acChoix[i];
    EvCommun(cChoix);
}

void TChoix::EvExecute()
{
    EvCommun(cChoix);
}

// Closed once the button's own click is over: the strip's deletion takes its buttons with it.
void TChoix::EvFermer()
{
    PostMessage(WM_CLOSE);
}

// The rectangle gives 640 by 107 at (0, 351), the same place as the threshold strip.
TChoixMenu::TChoixMenu(TWindow* parent, const char* title, const char* choices)
    : TChoix(parent, title, choices, TRect(0, 351, 640, 458))
{
}

void TChoixMenu::EvCommun(char) {}

TSeuil* TSeuilPtr = nullptr;

constexpr int ID_ASCENSEUR = 300, ID_VALEUR = 301;

TSeuil::TSeuil(TWindow* parent, const char* title, int min, int max, int initial)
    : TFrameWindow(parent, title, nullptr), iSeuil(static_cast<std::int16_t>(initial)),
      iMin(static_cast<std::int16_t>(min)), iMax(static_cast<std::int16_t>(max))
{
    Attr.Style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    Attr.X = 0;
    Attr.Y = 351;
    Attr.W = 640;
    Attr.H = 107;
    pAscenseur = new TScrollBar(this, ID_ASCENSEUR, 0, 30, 256, 0, true);
    const std::string low = std::to_string(min), high = std::to_string(max), start = std::to_string(initial);
    new TStatic(this, ID_VALEUR, low.c_str(), 0, 5, 50, 17);
    // The field is given the middle-button message, so validating the typed text leads to
    // EvMButtonDown just as a middle click does.
    pEdition = new TEditNumRC(WM_MBUTTONDOWN, this, ID_VALEUR, start.c_str(), 126, 0, 50, 25, 4);
    new TStatic(this, ID_VALEUR, high.c_str(), 240, 5, 50, 17);
    new TButton(this, ID_FERMER, "OK", 280, 30, 30, 30);
}

TSeuil::~TSeuil()
{
    if (TSeuilPtr == this)
        TSeuilPtr = nullptr;
}

void TSeuil::SetupWindow()
{
    TFrameWindow::SetupWindow();
    // The range is set before the position, since a scroll bar confines its position to its range.
    pAscenseur->SetRange(iMin, iMax);
    AfficheSeuil(iSeuil);
}

bool TSeuil::Find(TEventInfo& info)
{
    static const TResponseTable table{
        OnChildNotify(ID_ASCENSEUR, &TSeuil::EvAscenseur),
        OnChildNotify(ID_FERMER, &TSeuil::EvOk),
        OnCommand(CM_EXECUTE, &TSeuil::EvExecute),
    };
    return table.Find(*this, info) || TFrameWindow::Find(info);
}

// Updates both controls only: it neither changes iSeuil nor runs the operation, so callers do
// those themselves.
void TSeuil::AfficheSeuil(int value)
{
    const std::string text = std::to_string(value);
    pEdition->SetText(text.c_str());
    pAscenseur->SetPosition(value);
}

void TSeuil::EvAscenseur(UINT)
{
    iSeuil = static_cast<std::int16_t>(pAscenseur->GetPosition());
    AfficheSeuil(iSeuil);
    EvCommun(iSeuil);
}

void TSeuil::EvMButtonDown(UINT, TPoint&)
{
    char text[13] = {};
    pEdition->GetText(text, sizeof text);
    // The text is read against the strip's bounds, then written back, so the field shows the value
    // really applied.
    iSeuil = static_cast<std::int16_t>(LitSeuil(text, iMin, iMax));
    AfficheSeuil(iSeuil);
    EvCommun(iSeuil);
}

void TSeuil::EvExecute()
{
    EvCommun(iSeuil);
}

void TSeuil::EvOk(UINT)
{
    PostMessage(WM_CLOSE);
}

// Thresholds from source into destin, leaving the source intact, so each new value starts from the
// same image. A derived strip replaces this to run another operation.
void TSeuil::EvCommun(int value)
{
    Seuillage(value, source, destin);
    if (Fenetre)
        Fenetre->Visim(this, 1, destin);
    ::SetActiveWindow(HWindow);
}
