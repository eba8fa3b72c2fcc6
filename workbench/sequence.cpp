/*
 * Plays a binary sequence from shared globals: the stream in, the scanned characteristics carseq
 * and the current image's record carimseq. Opening a file fills the first two; Affim then decodes
 * image lImage, writes its texts, calls Calsuiv and has the main window show the source plane.
 * Calimsuiv moves lImage by the step iPas, or to an image with enough points when the search is
 * on. NombreImages is zero without a stream, which makes display, stepping and jumps return early.
 */
#include "workbench/sequence.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "imaging/planes.h"
#include "imaging/seq_file.h"
#include "imaging/seq_time.h"
#include "platform/owl/dialog.h"
#include "platform/runtime/dos_file.h"
#include "source/edit_controls.h"
#include "workbench/affseq.h"
#include "workbench/bandeaux.h"
#include "workbench/curseurs.h"
#include "workbench/editseq.h"
#include "workbench/fenetre.h"
#include "workbench/operations_choix.h"

TSequence* TSequencePtr = nullptr;

bool OuvreSequenceBinaire(const char* name)
{
    if (in)
        std::fclose(in);
    // Cleared before the open, so a file that cannot be opened leaves no images of the previous
    // one behind.
    carseq = caracseq{};
    in = dos_fopen(name, "rb");
    if (!in)
        return false;
    CurseurAttente attente;
    if (Carseqbin(in, &id, &carseq) != 0) {
        std::fclose(in);
        in = nullptr;
        carseq = caracseq{};
        return false;
    }
    return true;
}

TSequence::TSequence(TWindow* parent, const char* title)
    : TLecteurSeq(parent, title, "Sequences(*.SEQ)|*.SEQ", OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, 60,
                  ID_TIMER_SEQUENCE, 10)
{
    new TStatic(this, ID_TEXTE_LECTEUR, "M:", 0, 64, 20, 17);
    pMinimum = new TEditNumRC(WM_MBUTTONDOWN, this, ID_TEXTE_LECTEUR, "0", 20, 60, 50, 25, 6);
}

TSequence::~TSequence()
{
    LibereInstance(TSequencePtr, this);
}

void TSequence::SetupWindow()
{
    DonneNom(DataOuvre, FileData.FileName);
    fReconnaissance = 0;
    fBouton = 0;
    lImage = 0;
    fArret = 1;
    iPas = 1;
    lMinPoints = 50;
    fBoucle = 1;
    fRecherche = 0;
    // The playing state is set before the base class sets up its window, and the first image is
    // shown last, once the controls that receive its texts exist.
    TLecteurSeq::SetupWindow();
    Affim();
}

long TSequence::NombreImages() const
{
    return in ? carseq.nbimages : 0;
}

void TSequence::Paint(TDC& dc, bool erase, TRect& rect)
{
    // The fallback of 1 avoids a division by zero when no image has any points.
    const double largest = std::sqrt(carseq.nbpoints_max > 0 ? static_cast<double>(carseq.nbpoints_max) : 1.0);
    for (int i = 0; i < 512; ++i) {
        // Square roots keep small counts visible beside large ones: with a maximum of 10000, a
        // count of 2500 gives 50 * 40 / 100 = 20 pixels, half the full height of 40.
        const int h = static_cast<int>(std::sqrt(static_cast<double>(carseq.profil[i])) * 40 / largest);
        dc.MoveTo(50 + i, 50);
        dc.LineTo(50 + i, 50 - h);
        // LineTo does not draw its end point, so stepping back by one paints the tip of the bar.
        dc.LineTo(50 + i, 50 - h + 1);
    }
    TLecteurSeq::Paint(dc, erase, rect);
}

void TSequence::Calimsuiv()
{
    const long count = NombreImages();
    if (count < 1)
        return;
    // A search that finds nothing leaves lImage alone. With a step of 1 or -1 the image found is
    // the result; a larger step is added to it, so a find at 40 with a step of 10 leads to 50.
    if (fRecherche) {
        const std::int32_t found = iPas > 0 ? Recimsuiv(in, lMinPoints) : Recimprec(in, lMinPoints);
        if (found >= 0)
            lImage = found;
        if (iPas == 1 || iPas == -1)
            return;
    }
    const long next = lImage + iPas;
    if (next >= 0 && next < count)
        lImage = static_cast<std::int32_t>(next);
    else if (fBoucle)
        lImage = static_cast<std::int32_t>(Boucle(next, count));
}

void TSequence::Affim()
{
    // A damaged record shows nothing.
    if (NombreImages() < 1 || Animabin(in, lImage, &carimseq) != 0)
        return;
    Affcarim();
    if (fReconnaissance)
        Reconnais();
    Calsuiv();
    if (Fenetre)
        Fenetre->Visim(this, 0, source);
    if (fReconnaissance)
        Aff_Recon();
}

void TSequence::Affcarim()
{
    AffcarimCommun();
    pMinimum->SetText(fRecherche ? std::to_string(lMinPoints).c_str() : "0");
    apDroite[0]->SetText(("C:" + std::to_string(carimseq.longueur)).c_str());
    apDroite[1]->SetText(("S:" + std::to_string(carimseq.nbpoints)).c_str());
    Cal_datim(&ft, &tc, lImage, carseq.vitesse, carseq.nbimages);
    apDroite[2]->SetText(Texte_date(&tc).c_str());
    char text[32];
    // The file time counts seconds in units of two, so a stored 15 is shown as 30.
    std::snprintf(text, sizeof text, "%u:%u:%u", tc.ft_hour, tc.ft_min, tc.ft_tsec * 2);
    apDroite[3]->SetText(text);
}

void TSequence::EvMButtonDown(UINT, TPoint&)
{
    char text[13] = {};
    pMinimum->GetText(text, sizeof text);
    long value = std::strtol(text, nullptr, 10);
    if (value < 0)
        value = 0;
    // Zero, a negative number or text without a number switches the search off but keeps the last
    // minimum in lMinPoints; 70000 is cut to 65535.
    fRecherche = value != 0 ? 1 : 0;
    if (value > 65535)
        value = 65535;
    if (value != 0)
        lMinPoints = static_cast<std::int32_t>(value);
    Affim();
}

void TSequence::Parametres()
{
    char c = 0;
    if (!AppelChoixDial(this, "PARAMETRES", "&0->MIN\n&1->CAR.SEQ.\n&2->NORMAL\n&3->AUTO", &c, TRect(0, 0, 0, 0)))
        return;
    switch (c) {
    case '0': {
        // Playback stops before the dialog opens; cancelling or typing no number keeps the old
        // minimum.
        Arret();
        char text[12];
        std::snprintf(text, sizeof text, "%ld", static_cast<long>(lMinPoints));
        long value = 0;
        if (TInputDialog(this, "", "Nombre minimum de points ?", text, sizeof text).Execute() == IDOK &&
            std::sscanf(text, "%ld", &value) == 1)
            lMinPoints = static_cast<std::int32_t>(value < INT32_MIN ? INT32_MIN : value > INT32_MAX ? INT32_MAX : value);
        break;
    }
    case '1':
        if (TAffseqPtr)
            TAffseqPtr->ShutDownWindow();
        TAffseqPtr = new TAffseq(this, "CARACTERISTIQUES SEQUENCE");
        TAffseqPtr->Create();
        break;
    case '2': fRecherche = 0; break;
    case '3': fRecherche = 1; break;
    default: break;
    }
    Affim();
}

void TSequence::OuvreFichier(const std::string& name)
{
    // The previous file is already closed when this fails, so the player stops and repaints with
    // an empty profile.
    if (!OuvreSequenceBinaire(name.c_str())) {
        Boite("ERREUR SUR FICHIER", name);
        SetCaption("Animation de séquence");
        Arret();
        Invalidate();
        return;
    }
    Ouverte(name);
    if (TAffseqPtr)
        TAffseqPtr->Invalidate();
}

void TSequence::Goto(long n)
{
    // The bounds are checked on the long value, before it is narrowed to 32 bits.
    if (n < 0 || n >= NombreImages())
        return;
    fArret = 1;
    lImage = static_cast<std::int32_t>(n);
    Affim();
}

void TSequence::Goto_Anim(long n)
{
    if (n < 0 || n >= NombreImages())
        return;
    fArret = 1;
    Anime(n, 25);
}

bool TSequence::EditeurOuvert() const
{
    return TConveditseqPtr != nullptr;
}

void TSequence::CreeEditeur(int creation, const std::string& name)
{
    TConveditseqPtr = new TConveditseq(this, creation, name.c_str());
    TConveditseqPtr->Create();
    TConveditseqPtr->Show(SW_SHOWNORMAL);
}
