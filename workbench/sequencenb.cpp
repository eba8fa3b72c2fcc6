/*
 * Plays grey-level images from the shared stream in1, with lNombre as the guard that tells the
 * other methods whether there is anything to show. OuvreFichier scans the file and sets that
 * count; Affim then decodes image lImage into destin, writes the texts from its header, calls
 * Calsuiv and has the main window show the source plane. Jumps stop playback before they change
 * the image.
 */
#include "workbench/sequencenb.h"

#include <cstdio>
#include <string>

#include "imaging/planes.h"
#include "imaging/snb_file.h"
#include "platform/runtime/dos_file.h"
#include "workbench/affseq.h"
#include "workbench/curseurs.h"
#include "workbench/editnb.h"
#include "workbench/fenetre.h"
#include "workbench/operations_choix.h"

TSequencenb* TSequencenbPtr = nullptr;

TSequencenb::TSequencenb(TWindow* parent, const char* title)
    : TLecteurSeq(parent, title, "Sequences N/B (*.SNB)|*.SNB",
                  OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, 70, ID_TIMER_SEQUENCENB, 1)
{
}

TSequencenb::~TSequencenb()
{
    // The stream outlives any single image, so it is closed here and the global cleared, leaving
    // no dangling pointer for a later player.
    if (in1) {
        std::fclose(in1);
        in1 = nullptr;
    }
    LibereInstance(TSequencenbPtr, this);
}

void TSequencenb::SetupWindow()
{
    fArret = 1;
    iPas = 1;
    fBoucle = 0;
    lNombre = 0;
    TLecteurSeq::SetupWindow();
}

void TSequencenb::Calimsuiv()
{
    if (lNombre > 0)
        lImage = static_cast<std::int32_t>(Borne(lImage + iPas, lNombre));
}

void TSequencenb::Affim()
{
    if (lNombre < 1 || !in1)
        return;
    // A result of zero or more is the size of the record, which Affcarim shows; a negative one
    // means failure.
    const std::int32_t size = Animaseq(in1, lImage, destin);
    // A damaged record shows nothing.
    if (size < 0)
        return;
    Affcarim(size);
    Calsuiv();
    if (Fenetre)
        Fenetre->Visim(this, 0, source);
}

void TSequencenb::Affcarim(long size)
{
    AffcarimCommun();
    apDroite[0]->SetText(("C:" + std::to_string(size)).c_str());
    apDroite[1]->SetText(("T:" + std::to_string(lNombre)).c_str());
    char text[32];
    const struct date& day = en_tete_im.date_im;
    std::snprintf(text, sizeof text, "%d/%d/%d", day.da_day, day.da_mon, day.da_year);
    apDroite[2]->SetText(text);
    const struct time& hour = en_tete_im.heure;
    std::snprintf(text, sizeof text, "%d:%d:%d", hour.ti_hour, hour.ti_min, hour.ti_sec);
    apDroite[3]->SetText(text);
}

void TSequencenb::Parametres()
{
    if (lNombre == 0)
        return;
    // The command works as a toggle: with the characteristics window open it only closes it, and
    // the next call creates a new one.
    if (TAffseqnbPtr) {
        TAffseqnbPtr->ShutDownWindow();
        return;
    }
    TAffseqnbPtr = new TAffseqnb(this, "CARACTERISTIQUES SEQUENCE");
    TAffseqnbPtr->Create();
}

void TSequencenb::OuvreFichier(const std::string& name)
{
    if (in1)
        std::fclose(in1);
    // Reset before the open, so every failure below leaves a player with no images.
    lNombre = 0;
    carseqnb = caracseqnb{};
    in1 = dos_fopen(name.c_str(), "rb");
    // Starting from 1 sends a file that did not open down the same error path as a failed scan.
    int scanned = 1;
    if (in1) {
        CurseurAttente attente;
        scanned = Carseqnb(in1, &carseqnb);
    }
    // A cut-off last image is not an error here: the count found is still used, and the message
    // comes after the display.
    if (scanned != 0 && scanned != fin_coupee) {
        if (in1)
            std::fclose(in1);
        in1 = nullptr;
        Boite("ERREUR SUR FICHIER", name);
        SetCaption("Animation de séquence NB");
        Arret();
        return;
    }
    lNombre = carseqnb.nbimages;
    Ouverte(name);
    if (TAffseqnbPtr)
        TAffseqnbPtr->Invalidate();
    // A recording killed mid-write plays up to its last whole image, and says so.
    if (scanned == fin_coupee)
        Boite("Dernière image coupée", name);
}

void TSequencenb::Goto(long n)
{
    if (n < 0 || n >= lNombre)
        return;
    Arret();
    lImage = static_cast<std::int32_t>(n);
    Affim();
}

void TSequencenb::Goto_Anim(long n)
{
    if (n < 0 || n >= lNombre)
        return;
    Arret();
    Anime(n, 10);
}

bool TSequencenb::EditeurOuvert() const
{
    return TConveditnbPtr != nullptr;
}

void TSequencenb::CreeEditeur(int creation, const std::string& name)
{
    TConveditnbPtr = new TConveditnb(this, creation, name.c_str());
    TConveditnbPtr->Create();
    TConveditnbPtr->Show(SW_SHOWNORMAL);
}
