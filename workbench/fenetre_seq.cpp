// The main window's sequence commands: the series animation, the grey-level
// sequence player, the recorder, and sequence files opened in sequence mode.

#include "imaging/planes.h"
#include "imaging/seq_file.h"
#include "workbench/anima.h"
#include "workbench/creaseq.h"
#include "workbench/fen_regles.h"
#include "workbench/fenetre.h"
#include "workbench/sequence.h"
#include "workbench/sequencenb.h"
#include "workbench/unique.h"

namespace {

constexpr const char* kTitreSequencenb = "Animation de séquence NB";

}  // namespace

void TFen::OuvreSequence(const char* name)
{
    if (TypeCharge(name) == TypeFichier::Seq) {
        FileData.FilterIndex = 1;
        if (TSequencePtr)
            TSequencePtr->ShutDownWindow();
        // A file that cannot be scanned leaves a player with no image: it shows nothing.
        OuvreSequenceBinaire(name);
        TSequencePtr = new TSequence(this, (std::string("Séquence binaire : ") + name).c_str());
        TSequencePtr->Create();
        TSequencePtr->Show(SW_SHOWNORMAL);
        return;
    }
    FileData.FilterIndex = 2;
    if (TSequencenbPtr)
        TSequencenbPtr->ShutDownWindow();
    TSequencenbPtr = new TSequencenb(this, kTitreSequencenb);
    TSequencenbPtr->Create();
    TSequencenbPtr->Show(SW_SHOWNORMAL);
    TSequencenbPtr->PostMessage(WM_COMMAND, CM_OUVRE_FILEDATA);
}

void TFen::CmAnima()
{
    if (CmHelp(10))
        return;
    CmModenb();
    OuvreUnique(TAnimaPtr, [this] { return new TAnima(this); });
}

void TFen::CmAnimaseq()
{
    if (CmHelp(10))
        return;
    CmSequence();
    OuvreUnique(TSequencenbPtr, [this] { return new TSequencenb(this, kTitreSequencenb); });
}

void TFen::CmCreaseq()
{
    if (CmHelp(10))
        return;
    if (!(presacq & 1)) {
        Boite("Pas de caméra N/B sur la voie 0");
        return;
    }
    if (modcoul)
        CmModenb();
    OuvreUnique(TCreaseqPtr, [this] { return new TCreaseq(this); });
}
