#pragma once

// What the range editors of the two players share: a choice strip titled with
// the target file, "&0 DEBUT" and "&1 FIN" take the player's current image as
// the first or last image of the range, "&2 VALIDATION" copies the range into
// the target. Both numbers are 1-based and may be typed (Return applies them).

#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/replacement_file.h"

#include "workbench/bandeaux.h"

class TLecteurSeq;
class TEditNumRC;

class TEditeurPlage : public TChoix {
public:
    // creation: the target was just created empty; after a copy it is appended to.
    TEditeurPlage(TLecteurSeq* player, int creation, const char* name);

    void SetupWindow() override;
    void EvCommun(char c) override;
    void EvMButtonDown(UINT keys, TPoint& point) override;
    void AfficheOptions();
    // Copies images first to last (1-based) into the target; false, the
    // failure shown, when the target could not be written as asked.
    virtual bool Merge(int creation, const char* name, long first, long last) = 0;

    TLecteurSeq* pLecteur;
    std::int16_t iCreation;
    std::string szNom;
    std::int32_t lDebut;
    std::int32_t lFin;
    TEditNumRC* pDebut;
    TEditNumRC* pFin;

protected:
    // A box on this window: the message in the caption, a file name as the text.
    void Boite(const char* caption, const std::string& text);
    // The target's new content is written beside it and put in its place
    // once whole, so that a failed or killed copy leaves the target as it
    // was. The replacement starts with the target's first `kept` bytes (an
    // append keeps the records before the end link); null after a box.
    std::unique_ptr<runtime::ReplacementFile> Remplacement(const char* name, long kept);
    // Puts the replacement in the target's place; false after a box.
    bool Remplace(runtime::ReplacementFile& file, bool written, const char* name);
};
