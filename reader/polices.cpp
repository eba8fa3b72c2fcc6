/*
 * Creates, hands out and frees the two shared window fonts.
 */
#include "reader/polices.h"

#include "source/wsysutil.h"

HFONT hPoliceOutils = nullptr;
HFONT hPoliceFenetre = nullptr;

namespace {

HFONT Arial()
{
    return CreateFont(uHauteurLigne, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
}

}  // namespace

void DonnePoliceFenetre(HWND control)
{
    SendMessage(control, WM_SETFONT, static_cast<WPARAM>(handle_number(hPoliceFenetre)), 0);
}

void CreePolicesFenetres()
{
    LiberePolicesFenetres();
    hPoliceOutils = Arial();
    hPoliceFenetre = Arial();
}

void LiberePolicesFenetres()
{
    // Whatever handle stands in either variable is deleted, including one put there by other code.
    // Clearing it makes a second call harmless.
    for (HFONT* font : {&hPoliceOutils, &hPoliceFenetre}) {
        if (*font)
            DeleteObject(*font);
        *font = nullptr;
    }
}
