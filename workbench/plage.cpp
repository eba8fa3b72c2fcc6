/*
 * Lets the user pick a range of images and hands it to the derived class's Merge. The range lives
 * in lDebut and lFin, filled from the player's current image or from the typed fields, and
 * AfficheOptions writes it back to the fields after a button press. Remplacement and Remplace are
 * the two ends of a copy: the first prepares a new file holding the part to keep, the second
 * commits it once the new content is written.
 */
#include "workbench/plage.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/runtime/dos_file.h"
#include "platform/runtime/dos_path.h"

#include "source/edit_controls.h"
#include "workbench/lecteur.h"

TEditeurPlage::TEditeurPlage(TLecteurSeq* player, int creation, const char* name)
    : TChoix(player, name, "&0 DEBUT\n&1 FIN\n&2 VALIDATION", TRect(264, 225, 639, 350)), pLecteur(player),
      iCreation(static_cast<std::int16_t>(creation)), szNom(name), lDebut(player->lImage + 1),
      lFin(player->lImage + 1)
{
    // WM_MBUTTONDOWN is the message the field is given to send, which is how a typed number
    // arrives in EvMButtonDown.
    pDebut = new TEditNumRC(WM_MBUTTONDOWN, this, ID_TEXTE_LECTEUR, "", 12, 0, 80, 25, 10);
    pFin = new TEditNumRC(WM_MBUTTONDOWN, this, ID_TEXTE_LECTEUR, "", 130, 0, 80, 25, 10);
}

void TEditeurPlage::SetupWindow()
{
    TChoix::SetupWindow();
    AfficheOptions();
}

void TEditeurPlage::AfficheOptions()
{
    pDebut->SetText(std::to_string(lDebut).c_str());
    pFin->SetText(std::to_string(lFin).c_str());
}

namespace {

std::int32_t LitNombre(const TEditNumRC* field)
{
    char text[16] = {};
    field->GetText(text, sizeof text);
    // Text that is no number reads as 0, which the validation refuses; the clamp matters where
    // long is wider than 32 bits.
    return static_cast<std::int32_t>(std::clamp<long>(std::strtol(text, nullptr, 10), INT32_MIN, INT32_MAX));
}

}  // namespace

void TEditeurPlage::EvMButtonDown(UINT, TPoint&)
{
    lDebut = LitNombre(pDebut);
    lFin = LitNombre(pFin);
}

void TEditeurPlage::Boite(const char* caption, const std::string& text)
{
    MessageBox(text.c_str(), caption, MB_OK | MB_ICONEXCLAMATION);
}

std::unique_ptr<runtime::ReplacementFile> TEditeurPlage::Remplacement(const char* name, long kept)
{
    auto file = std::make_unique<runtime::ReplacementFile>(runtime::resolve_path(name));
    std::FILE* from = dos_fopen(name, "rb");
    // Either opening can fail alone, so the source is closed if it did open.
    if (file->stream() == nullptr || from == nullptr) {
        if (from)
            std::fclose(from);
        Boite("Impossible d'ouvrir", name);
        return nullptr;
    }
    std::vector<char> buffer(65536);
    bool copied = true;
    // Keeping 150000 bytes takes chunks of 65536, 65536 and 18928. A target shorter than `kept`
    // yields a zero read, which ends the loop as a failure instead of spinning.
    for (long left = kept; copied && left > 0;) {
        const std::size_t count =
            std::fread(buffer.data(), 1, static_cast<std::size_t>(std::min<long>(left, 65536)), from);
        copied = count > 0 && std::fwrite(buffer.data(), 1, count, file->stream()) == count;
        left -= static_cast<long>(count);
    }
    std::fclose(from);
    if (!copied) {
        Boite("Erreur d'écriture de", name);
        return nullptr;
    }
    return file;
}

bool TEditeurPlage::Remplace(runtime::ReplacementFile& file, bool written, const char* name)
{
    // After a failed write, commit is not even tried, so the target keeps its old content.
    if (written && file.commit())
        return true;
    Boite("Erreur d'écriture de", name);
    return false;
}

void TEditeurPlage::EvCommun(char c)
{
    switch (c) {
    case '0': lDebut = pLecteur->lImage + 1; break;
    case '1': lFin = pLecteur->lImage + 1; break;
    case '2':
        // A range such as 5 to 5 is valid and means one image. iCreation drops to 0 only after a
        // successful copy, so a failed first attempt can be retried as a creation.
        if (lFin < lDebut || lDebut <= 0 || lFin <= 0)
            Boite("Paramètres incorrects", "");
        else if (Merge(iCreation, szNom.c_str(), lDebut, lFin))
            iCreation = 0;
        break;
    default: break;
    }
    AfficheOptions();
}
