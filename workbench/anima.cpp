/*
 * Plays a numbered series of image files as an animation. The series is defined by a base name and
 * a first and last number, typed in or taken from chosen files. Timer ticks, step buttons and the
 * mouse on the gauge all change lPosition, then call Affim1 to read and show that image. lPosition
 * counts from 0 within the series, and lNombre must follow each change of lPremier or lDernier.
 */
#include "workbench/anima.h"

#include <cstdio>

#include "imaging/image_files.h"
#include "imaging/planes.h"
#include "platform/runtime/dos_file.h"
#include "workbench/fenetre.h"
#include "workbench/operations_choix.h"
#include "workbench/saisie_serie.h"
#include "workbench/series.h"

TAnima* TAnimaPtr = nullptr;

namespace {

// The eight buttons take consecutive ids from CM_ANIMA0, 303 to 310, which EvBouton relies on to
// work out the digit.
constexpr int ID_FERMER_ANIMA = 302, ID_TEXTE_ANIMA = 301, ID_JAUGE_ANIMA = 313, CM_ANIMA0 = 303;

const char* const kBoutons[8] = {"&0 <<", "&1 <", "&2 >", "&3 >>", "&4 GEN", "&5 DEB", "&6 FIN", "&7 AUT"};

}  // namespace

TAnima::TAnima(TWindow* parent)
    : TFrameWindow(parent, "ANIMATION DE SERIE D'IMAGES", nullptr),
      DataSerie(OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, "Serie N/B(*.IMG)|*.IMG", nullptr, nullptr, nullptr, 1024)
{
    Attr.Style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    Attr.X = 0;
    Attr.Y = 351;
    Attr.W = 640;
    Attr.H = 107;
    // The last button starts at 500 and ends at 559, level with the right edge of the closing
    // button below.
    for (int i = 0; i < 8; ++i)
        new TButton(this, CM_ANIMA0 + i, kBoutons[i], 80 + 60 * i, 25, 59, 24);
    new TButton(this, ID_FERMER_ANIMA, "&FERMER", 80, 50, 479, 24);
    pNumero = new TStatic(this, ID_TEXTE_ANIMA, "", 0, 0, 50, 17);
    pVitesse = new TStatic(this, ID_TEXTE_ANIMA, "", 0, 20, 50, 17);
    pNombre = new TStatic(this, ID_TEXTE_ANIMA, "", 0, 40, 50, 17);
    pJauge = new TGauge(this, "", ID_JAUGE_ANIMA, 50, 0, 512, 10, true, 1);
}

TAnima::~TAnima()
{
    if (HWindow)
        KillTimer(ID_TIMER_ANIMA);
    LibereInstance(TAnimaPtr, this);
}

void TAnima::SetupWindow()
{
    TFrameWindow::SetupWindow();
    if (Fenetre)
        Fenetre->CmModenb();
    parties = runtime::PathParts{};
    parties.ext = ".img";
    lPremier = lDernier = 0;
    szBase.clear();
    lPosition = 0;
    fBouton = 0;
    // The timer set below ticks every 40 ms from the start, but EvTimer does nothing until a play
    // button clears fArret.
    fArret = 1;
    iPas = 1;
    iDirection = 1;
    lNombre = 0;
    fAuto = 0;
    pJauge->SetRange(0, 512);
    SetTimer(ID_TIMER_ANIMA, 40);
}

bool TAnima::Find(TEventInfo& info)
{
    static const TResponseTable table{
        OnCommand(ID_FERMER_ANIMA, &TAnima::EvFermer),
        OnCommandAndId(CM_ANIMA0 + 0, &TAnima::EvBouton),
        OnCommandAndId(CM_ANIMA0 + 1, &TAnima::EvBouton),
        OnCommandAndId(CM_ANIMA0 + 2, &TAnima::EvBouton),
        OnCommandAndId(CM_ANIMA0 + 3, &TAnima::EvBouton),
        OnCommandAndId(CM_ANIMA0 + 4, &TAnima::EvBouton),
        OnCommandAndId(CM_ANIMA0 + 5, &TAnima::EvBouton),
        OnCommandAndId(CM_ANIMA0 + 6, &TAnima::EvBouton),
        OnCommandAndId(CM_ANIMA0 + 7, &TAnima::EvBouton),
    };
    return table.Find(*this, info) || TFrameWindow::Find(info);
}

void TAnima::EvBouton(UINT id)
{
    // 303 becomes '0' and 310 becomes '7', the characters EvCommun switches on.
    EvCommun(static_cast<char>('0' + (id - CM_ANIMA0)));
}

// Closed once the button's own click is over: the deletion takes the button with it.
void TAnima::EvFermer()
{
    PostMessage(WM_CLOSE);
}

void TAnima::EvTimer(UINT id)
{
    if (id != ID_TIMER_ANIMA || fArret)
        return;
    lPosition += iDirection * iPas;
    // Brings a position that has run past either end back into the series; an empty series has no
    // range to wrap in, and Affim1 then returns without reading.
    if (lNombre > 0)
        lPosition = static_cast<std::int32_t>(Boucle(lPosition, lNombre));
    Affim1();
}

std::string TAnima::NomImage(long k) const
{
    // With a first number of 10, position 4 names image 14.
    return NomDansSerie(parties, szBase, k + lPremier);
}

void TAnima::Affim1()
{
    if (lNombre < 1)
        return;
    const std::string name = NomImage(lPosition);
    if (!RMN(name.c_str(), destin)) {
        // The first missing file ends a growing series at the last file found.
        if (fAuto && iDirection == 1) {
            // If the series starts at 10 and position 5 cannot be read, the last number becomes 14
            // and the count 5. Clearing fAuto then lets playback wrap normally.
            lDernier = lPremier + lPosition - 1;
            lNombre = lDernier - lPremier + 1;
            fAuto = 0;
        }
        return;
    }
    SetCaption(("IMAGE : " + name).c_str());
    // Each image found extends the series by one, so the next tick tries a new file instead of
    // wrapping to the start.
    if (fAuto && iDirection == 1) {
        ++lDernier;
        lNombre = lDernier - lPremier + 1;
    }
    pNumero->SetText(std::to_string(lPosition + 1).c_str());
    pNombre->SetText(std::to_string(lNombre).c_str());
    long passed = 0;
    if (cadence.Seconde(passed)) {
        // Counts the images passed since the last measure, in the direction of play. A negative
        // result means the series wrapped: from 95 to 5 in a series of 100 gives -90, corrected to
        // 10.
        long n = iDirection * (lPosition - cadence.reference);
        if (n < 0)
            n += lNombre;
        cadence.reference = lPosition;
        pVitesse->SetText(("V:" + std::to_string(n * 100 / passed)).c_str());
    }
    if (fArret)
        pVitesse->SetText("");
    Calsuiv();
    if (Fenetre)
        Fenetre->Visim(this, 0, source);
    pJauge->SetValue(ValeurJauge(lPosition, lNombre));
}

void TAnima::EvLButtonDown(UINT, TPoint& point)
{
    Souris(point);
    fBouton = 1;
}

void TAnima::EvMouseMove(UINT, TPoint& point)
{
    if (fBouton)
        Souris(point);
}

void TAnima::EvLButtonUp(UINT, TPoint&)
{
    fBouton = 0;
}

// Points off the gauge are ignored, so a drag may leave it and come back. fArret is untouched: a
// running animation goes on from the chosen image.
void TAnima::Souris(const TPoint& point)
{
    if (!DansCurseur(point.x, point.y))
        return;
    lPosition = static_cast<std::int32_t>(ImageCurseur(lNombre, point.x));
    Affim1();
}

void TAnima::EvCommun(char c)
{
    switch (c) {
    case '0':
    case '3':
        iDirection = c == '0' ? -1 : 1;
        fArret = 0;
        iPas = 1;
        // Restarts the speed measure from the current position; the first image appears at the
        // next timer tick.
        cadence.Depart(lPosition);
        break;
    case '1':
        fArret = 1;
        iPas = 1;
        // A single step stops playback and wraps: from position 0 of 10 it goes to 9.
        lPosition = lPosition - 1 < 0 ? lNombre - 1 : lPosition - 1;
        Affim1();
        break;
    case '2':
        fArret = 1;
        iPas = 1;
        lPosition = lPosition + 1 >= lNombre ? 0 : lPosition + 1;
        Affim1();
        break;
    case '4': SerieManuelle(); break;
    case '5':
    case '6':
    case '7': Choisit(c); break;
    default: break;
    }
}

void TAnima::Boite(const char* caption, const std::string& text)
{
    MessageBox(text.c_str(), caption, MB_OK | MB_ICONEXCLAMATION);
}

void TAnima::SerieManuelle()
{
    if (!DemandeMot(this, "", "Nom générique ?", szBase) || !DemandeNumeros(this, "", lPremier, lDernier))
        return;
    if (lDernier < lPremier) {
        Boite("Valeurs incorrectes", "");
        return;
    }
    // Both ends are included, so 10 to 14 makes 5 images. The folder and extension stay those in
    // parties, from the last chosen file or the initial ".img".
    lNombre = lDernier - lPremier + 1;
    lPosition = 0;
    fAuto = 0;
}

void TAnima::Choisit(char c)
{
    DataSerie.FileName[0] = '\0';
    if (TFileOpenDialog(this, DataSerie).Execute() != IDOK)
        return;
    const std::string name = DataSerie.FileName;
    // Opened once beforehand only to tell a file that cannot be opened from one that opens but
    // cannot be read as an image.
    std::FILE* test = dos_fopen(name.c_str(), "rb");
    if (!test) {
        Boite("Impossible d'ouvrir", name);
        return;
    }
    std::fclose(test);
    if (!RMN(name.c_str(), destin)) {
        Boite("Erreur sur lecture", name);
        return;
    }
    parties = runtime::split_path(name.c_str());
    long number = 0;
    // A name from which no number can be taken becomes the base as a whole, with number 0.
    if (!Calnum(parties.name, szBase, number)) {
        szBase = parties.name;
        number = 0;
    }
    // '5' and '6' each set one end and keep the other. Choosing image 10 as first while the last
    // is still 0 gives a count of -9, and Affim1 shows nothing until the other end is set.
    if (c == '5') {
        lPremier = static_cast<std::int32_t>(number);
        fAuto = 0;
    } else if (c == '6') {
        lDernier = static_cast<std::int32_t>(number);
        fAuto = 0;
    } else {
        lPremier = static_cast<std::int32_t>(number);
        fAuto = 1;
        // A second image is assumed so that the first forward tick has a position 1 to try; Affim1
        // then extends or ends the series.
        lDernier = lPremier + 1;
    }
    lPosition = 0;
    lNombre = lDernier - lPremier + 1;
    Calsuiv();
    if (Fenetre)
        Fenetre->Visim(this, 0, source);
}
