/*
 * Implements the playback strip shared by the sequence players, leaving file format, drawing and
 * parameters to virtual methods. Buttons reach EvCommun as command digits, while the timer and the
 * mouse act directly; they all work on lImage (image shown), iPas (signed step) and fArret
 * (stopped). The timer runs from SetupWindow until destruction, so playing just means that fArret
 * is 0. A file passes from Ouvre, which tests that it can be read, to the player's OuvreFichier;
 * Ouverte records its name and shows image 0.
 */
#include "workbench/lecteur.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/runtime/clock.h"
#include "platform/runtime/dir.h"
#include "platform/runtime/dos_file.h"
#include "platform/runtime/dos_string.h"
#include "platform/windows/messages.h"
#include "workbench/bandeaux.h"
#include "workbench/fenetre.h"
#include "workbench/nombres.h"
#include "workbench/series.h"

namespace {

const char* const kBoutons[9] = {"&0 <<", "&1 <", "&2 >", "&3 >>", "&4 PAR", "&5 NOM", "&6 PRE", "&7 SUI", "&8 EDI"};

// The speed boxes under the first four buttons, outlined.
const TRect kCasesVitesse[4] = {TRect(77, 75, 130, 85), TRect(131, 75, 184, 85), TRect(184, 75, 237, 85),
                                TRect(238, 75, 291, 85)};

// A played file and an editor's target are one file when their names match
// ignoring case or when they lead to the same file by other paths.
bool MemeFichier(const std::string& a, const std::string& b)
{
    // Empty names match nothing, so while no file is played (NomJoue gives "") no editor target is
    // refused.
    return !a.empty() && !b.empty() && (stricmp(a.c_str(), b.c_str()) == 0 || dos_same_file(a.c_str(), b.c_str()));
}

}  // namespace

TLecteurSeq::TLecteurSeq(TWindow* parent, const char* title, const char* filter, DWORD flags, int rightWidth,
                         UINT timer, UINT period)
    : TFrameWindow(parent, title, nullptr), DataOuvre(flags, filter, nullptr, nullptr, nullptr, 1024),
      DataEdit(flags, filter, nullptr, nullptr, nullptr, 1024), timer_(timer), period_(period)
{
    Attr.Style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    Attr.X = 0;
    Attr.Y = 351;
    Attr.W = 640;
    Attr.H = 107;
    for (int i = 0; i < 9; ++i)
        apBoutons[i] = new TButton(this, CM_LECTEUR0 + i, kBoutons[i], 77 + 54 * i, 52, 53, 24);
    pNumero = new TStatic(this, ID_TEXTE_LECTEUR, "", 0, 0, 50, 17);
    pVitesse = new TStatic(this, ID_TEXTE_LECTEUR, "", 0, 20, 50, 17);
    pPas = new TStatic(this, ID_TEXTE_LECTEUR, "", 0, 40, 50, 17);
    for (int i = 0; i < 4; ++i)
        apDroite[i] = new TStatic(this, ID_TEXTE_LECTEUR, "", 570, 20 * i, rightWidth, 17);
    pJauge = new TGauge(this, "", ID_TEXTE_LECTEUR, 50, 0, 512, 10, true, 1);
}

TLecteurSeq::~TLecteurSeq()
{
    // The timer is set in SetupWindow, so without a window there is none to kill.
    if (HWindow)
        KillTimer(timer_);
    if (police_)
        DeleteObject(police_);
}

void TLecteurSeq::SetupWindow()
{
    TFrameWindow::SetupWindow();
    // In the system font "17/12/2025", "17:36:54" or "V:24.98" would be cut by their boxes,
    // 50 to 70 pixels wide; the small dialog face (Helv, 13 pixels) holds them whole.
    police_ = CreateFont(13, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Helv");
    // WM_SETFONT hands over no ownership: the seven texts share this one font, and the destructor
    // deletes it.
    for (TStatic* texte : {pNumero, pVitesse, pPas, apDroite[0], apDroite[1], apDroite[2], apDroite[3]})
        texte->SendMessage(WM_SETFONT, static_cast<WPARAM>(handle_number(police_)), 0);
    // The same 0 to 512 scale that ValeurJauge returns.
    pJauge->SetRange(0, 512);
    SetTimer(timer_, period_);
}

bool TLecteurSeq::Find(TEventInfo& info)
{
    static const TResponseTable table{
        OnCommandAndId(CM_LECTEUR0 + 0, &TLecteurSeq::EvBouton),
        OnCommandAndId(CM_LECTEUR0 + 1, &TLecteurSeq::EvBouton),
        OnCommandAndId(CM_LECTEUR0 + 2, &TLecteurSeq::EvBouton),
        OnCommandAndId(CM_LECTEUR0 + 3, &TLecteurSeq::EvBouton),
        OnCommandAndId(CM_LECTEUR0 + 4, &TLecteurSeq::EvBouton),
        OnCommandAndId(CM_LECTEUR0 + 5, &TLecteurSeq::EvBouton),
        OnCommandAndId(CM_LECTEUR0 + 6, &TLecteurSeq::EvBouton),
        OnCommandAndId(CM_LECTEUR0 + 7, &TLecteurSeq::EvBouton),
        OnCommandAndId(CM_LECTEUR0 + 8, &TLecteurSeq::EvBouton),
        OnCommandAndId(CM_OUVRE_FILEDATA, &TLecteurSeq::EvBouton),
    };
    return table.Find(*this, info) || TFrameWindow::Find(info);
}

void TLecteurSeq::EvBouton(UINT id)
{
    // Command 308 gives '5', and CM_OUVRE_FILEDATA (312) gives '9', which has no button.
    EvCommun(static_cast<char>('0' + (id - CM_LECTEUR0)));
}

void TLecteurSeq::Paint(TDC& dc, bool, TRect&)
{
    for (const TRect& box : kCasesVitesse)
        dc.Rectangle(box);
}

void TLecteurSeq::EvTimer(UINT id)
{
    if (id != timer_ || fArret)
        return;
    // Calimsuiv moves lImage by the step, then Affim draws it; the reverse order would show the
    // image already on screen.
    Calimsuiv();
    Affim();
}

// With no sequence open, the mouse shows nothing and starts nothing.
void TLecteurSeq::EvLButtonDown(UINT, TPoint& point)
{
    if (NombreImages() == 0)
        return;
    fBouton = 1;
    Souris(point);
}

void TLecteurSeq::EvMouseMove(UINT, TPoint& point)
{
    // Moves count only with the button held, so dragging runs through the images on the slider or
    // varies the speed along the boxes.
    if (fBouton && NombreImages() != 0)
        Souris(point);
}

void TLecteurSeq::EvLButtonUp(UINT, TPoint& point)
{
    fBouton = 0;
    if (NombreImages() == 0 || !DansLigneVitesse(point.y))
        return;
    // PasArret is nonzero only over the two middle boxes, so a release there stops playback and
    // leaves a step of 1 or -1. Over the outer boxes it returns 0 and playback goes on at the
    // chosen step.
    if (const int step = PasArret(point.x)) {
        iPas = static_cast<std::int16_t>(step);
        Arret();
    }
}

void TLecteurSeq::Souris(const TPoint& point)
{
    if (DansCurseur(point.x, point.y)) {
        // fArret is left alone: a sequence that is playing carries on from the image picked here.
        lImage = static_cast<std::int32_t>(ImageCurseur(NombreImages(), point.x));
        Affim();
    }
    if (DansLigneVitesse(point.y)) {
        if (const int step = PasVitesse(point.x)) {
            iPas = static_cast<std::int16_t>(step);
            fArret = 0;
        }
    }
}

void TLecteurSeq::Arret()
{
    fArret = 1;
    pVitesse->SetText("");
}

void TLecteurSeq::EvCommun(char c)
{
    switch (c) {
    case '0':
    case '3':
        iPas = c == '0' ? -1 : 1;
        // Restarts the rate measurement at the current image, so that time spent stopped does not
        // lower the first rate shown.
        cadence.Depart(lImage);
        fArret = 0;
        break;
    case '1':
    case '2':
        // Stops first, so that the timer does not carry on after this single step.
        Arret();
        iPas = c == '1' ? -1 : 1;
        Calimsuiv();
        Affim();
        break;
    case '4': Parametres(); break;
    case '5': {
        // The dialog writes its choice where the played file's name is kept: a file refused leaves that name.
        const std::string joue = NomJoue();
        if (TFileOpenDialog(this, DataOuvre).Execute() != IDOK)
            break;
        // A copy, because DonneNom on the next line overwrites the buffer it is read from.
        const std::string choisi = DataOuvre.FileName;
        DonneNom(DataOuvre, joue.c_str());
        Ouvre(choisi);
        break;
    }
    case '6': Voisin(-1); break;
    case '7': Voisin(1); break;
    case '8': Edit(); break;
    case '9': Ouvre(FileData.FileName); break;
    default: break;
    }
}

void TLecteurSeq::Boite(const char* caption, const std::string& text)
{
    MessageBox(text.c_str(), caption, MB_OK | MB_ICONEXCLAMATION);
}

void TLecteurSeq::Ouvre(const std::string& name)
{
    // Opened only to test that it can be read. A failure ends here, before OuvreFichier, so the
    // current sequence stays as it is.
    std::FILE* test = dos_fopen(name.c_str(), "rb");
    if (!test) {
        Boite("Impossible d'ouvrir", name);
        return;
    }
    std::fclose(test);
    OuvreFichier(name);
}

void TLecteurSeq::Ouverte(const std::string& name)
{
    DonneNom(DataOuvre, name.c_str());
    lImage = 0;
    Affim();
    SetCaption(("Animation de : " + name).c_str());
    Invalidate();
}

// Opens the file numbered one below or above the played one. A name that Calnum refuses does
// nothing, and a neighbour that cannot be read is reported by Ouvre.
void TLecteurSeq::Voisin(int delta)
{
    const runtime::PathParts parts = runtime::split_path(DataOuvre.FileName);
    std::string base;
    long number = 0;
    // The limits are tested before number + delta is formed: 0 has no predecessor, and INT32_MAX +
    // 1 would overflow a 32-bit long.
    if (!Calnum(parts.name, base, number) || (delta < 0 && number == 0) || (delta > 0 && number == INT32_MAX))
        return;
    Ouvre(NomDansSerie(parts, base, number + delta));
}

void TLecteurSeq::AffcarimCommun()
{
    pNumero->SetText(std::to_string(lImage + 1).c_str());
    long passed = 0;
    if (!fArret && cadence.Seconde(passed)) {
        // Images advanced in the direction of play since the last measurement. A negative count
        // means the sequence wrapped: with 10 images, going forward from 8 to 2 gives -6 + 10 = 4.
        long n = iPas > 0 ? lImage - cadence.reference : cadence.reference - lImage;
        if (n < 0)
            n += NombreImages();
        cadence.reference = lImage;
        // `passed` is in hundredths of a second: 50 images in 200 hundredths give 25 per second.
        pVitesse->SetText(("V:" + TexteReel(n * 100.0 / passed, 4)).c_str());
    }
    pJauge->SetValue(ValeurJauge(lImage, NombreImages()));
    pPas->SetText(("P:" + std::to_string(iPas)).c_str());
}

void TLecteurSeq::Anime(long n, int before)
{
    // Indices below 0 are passed over without drawing or waiting. With n = 3 and before = 5 the
    // loop starts at -2, shows 0, 1 and 2, and leaves lImage at 3 for the final Affim.
    for (lImage = static_cast<std::int32_t>(n - before); lImage < n; ++lImage) {
        // Taken before drawing, so the time Affim needs counts towards the 50 ms instead of adding
        // to it.
        const std::uint32_t start = GetTickCount();
        if (lImage >= 0) {
            Affim();
            // A little over four hundredths between images, on the monotonic clock.
            runtime::wait_until(start + 50);
        }
    }
    Affim();
}

void TLecteurSeq::Edit()
{
    if (EditeurOuvert())
        return;
    char c = 0;
    if (!AppelChoixDial(this, "TYPE D'EDITION", "&0->Création\n&1->Ajout", &c, TRect(0, 0, 0, 0)))
        return;
    if (c == '0') {
        if (DialogueEnregistrement(this, DataEdit) != IDOK)
            return;
    } else if (c == '1') {
        if (TFileOpenDialog(this, DataEdit).Execute() != IDOK)
            return;
    } else {
        return;
    }
    const std::string name = DataEdit.FileName;
    // Has to come before dos_fopen, since mode "wb" would empty the file being played.
    if (MemeFichier(name, NomJoue())) {
        Boite("Impossible de modifier la séquence en cours", name);
        return;
    }
    // Creation leaves an empty file, dropping former contents; for an addition, "rb" only checks
    // that the file can be read. Either way it is closed again before CreeEditeur receives its
    // name.
    std::FILE* f = dos_fopen(name.c_str(), c == '0' ? "wb" : "rb");
    if (!f) {
        Boite("Impossible d'ouvrir", name);
        return;
    }
    std::fclose(f);
    CreeEditeur(c == '0' ? 1 : 0, name);
}
