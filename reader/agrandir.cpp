/*
 * Drives the settings dialog of a magnifier: which point is enlarged, how many source pixels are
 * covered and where the point sits in the 128 x 128 view. A change of size or mode, or a call to
 * Recalcule, goes through EvAppliquer, which has Agrandir resample the 256-byte-wide source plane
 * into abPixels and then invalidates the magnifier's window.
 */
#include "reader/agrandir.h"

#include <algorithm>
#include <cstdio>

#include "imaging/planes.h"
#include "platform/owl/buttons.h"
#include "platform/owl/group_box.h"
#include "platform/owl/scroll_bar.h"
#include "reader/loupe.h"
#include "reader/unites_dialogue.h"
#include "source/wsysutil.h"
#include "workbench/souris.h"

namespace {

TStatic* Statique(TWindow* parent, int id, const char* text, TRect r, DWORD align = SS_LEFT)
{
    auto* s = new TStatic(parent, id, text, r.left, r.top, r.Width(), r.Height());
    s->Attr.Style |= align;
    return s;
}

}  // namespace

// Gives the cross's position along either axis, at the middle of the enlarged source pixel. With
// size 16 a source pixel covers 128 / 16 = 8 view pixels, so d = 4 and the corners give 4 and 123;
// above size 64, d is 0.
int PositionViseur(int size, int mode)
{
    const int d = size > 0 ? (128 / size) / 2 : 0;
    switch (mode) {
    case POINT_SUPERIEUR_GAUCHE: return d;
    case POINT_INFERIEUR_DROIT: return 127 - d;
    default: return 64;
    }
}

TAgrandir::TAgrandir(TWindow* parent, TLoupe* loupe) : TDialog(parent, "AGRANDIR"), pLoupe(loupe)
{
    // In the bottom-right corner, clear of the image views and of the magnifier.
    Attr.X = iLargeurEcran - Attr.W;
    Attr.Y = iHauteurEcran - Attr.H;
    auto groupe = [this](int id, const char* text, TRect r) {
        new TGroupBox(this, id, text, r.left, r.top, r.Width(), r.Height());
    };
    auto radio = [this](int id, const char* text, TRect r) {
        return new TRadioButton(this, id, text, r.left, r.top, r.Width(), r.Height());
    };
    groupe(102, "Point d'action", Du(4, 1, 96, 39));
    apRadios[0] = radio(ID_RADIO_SUPERIEUR_GAUCHE, "Supérieur gauche", Du(10, 11, 86, 9));
    apRadios[1] = radio(ID_RADIO_CENTRE, "Centre", Du(10, 20, 86, 9));
    apRadios[2] = radio(ID_RADIO_INFERIEUR_DROIT, "Inférieur droit", Du(10, 29, 86, 9));
    groupe(107, "Taille de la source", Du(104, 1, 129, 20));
    const TRect bar = Du(110, 10, 92, 9);
    pAscenseur = new TScrollBar(this, ID_ASCENSEUR_TAILLE, bar.left, bar.top, bar.Width(), bar.Height(), true);
    pTaille = Statique(this, ID_TAILLE, "255", Du(204, 10, 24, 9), SS_RIGHT);
    Statique(this, -1, "Origine:", Du(104, 27, 36, 9));
    pOrigineX = Statique(this, ID_ORIGINE_X, "0", Du(140, 27, 20, 9), SS_RIGHT);
    Statique(this, -1, ",", Du(161, 27, 4, 9));
    pOrigineY = Statique(this, ID_ORIGINE_Y, "0", Du(166, 27, 20, 9), SS_RIGHT);
}

TAgrandir::~TAgrandir()
{
    // Clear the back link only if it still names this dialog; the magnifier may already point to
    // another one.
    if (pLoupe && pLoupe->pAgrandir == this)
        pLoupe->pAgrandir = nullptr;
}

void TAgrandir::SetupWindow()
{
    TDialog::SetupWindow();
    // A dialog with no magnifier to serve closes as soon as it opens.
    if (!pLoupe) {
        PostMessage(WM_CLOSE);
        return;
    }
    vAgTaille = 255;
    newx = newy = 0;
    PtActionMode = POINT_CENTRE;
    pAscenseur->SetRange(1, 255);
    pAscenseur->SetPosition(255);
    Affiche(pTaille, 255);
    Affiche(pOrigineX, 0);
    Affiche(pOrigineY, 0);
    apRadios[1]->Check();
    Agrandir();
}

bool TAgrandir::CanClose()
{
    return !pLoupe || fLoupeFermee != 0;
}

bool TAgrandir::Find(TEventInfo& info)
{
    static const TResponseTable table{
        OnChildNotify(ID_ASCENSEUR_TAILLE, &TAgrandir::EvHScroll108),
        OnCommand(ID_RADIO_SUPERIEUR_GAUCHE, &TAgrandir::EvRadio1),
        OnCommand(ID_RADIO_CENTRE, &TAgrandir::EvRadio2),
        OnCommand(ID_RADIO_INFERIEUR_DROIT, &TAgrandir::EvRadio3),
    };
    return table.Find(*this, info) || TDialog::Find(info);
}

void TAgrandir::Affiche(TStatic* field, int value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%d", value);
    field->SetText(text);
}

void TAgrandir::Recalcule()
{
    // Keep a copy of the point, so later size or mode changes enlarge around it even if posx and
    // posy have moved on.
    newx = posx;
    newy = posy;
    Affiche(pOrigineX, newx);
    Affiche(pOrigineY, newy);
    EvAppliquer();
}

void TAgrandir::EvHScroll108(UINT)
{
    vAgTaille = static_cast<std::int16_t>(pAscenseur->GetPosition());
    Affiche(pTaille, vAgTaille);
    EvAppliquer();
}

void TAgrandir::ChoisitPoint(TRadioButton* button, std::int8_t mode)
{
    button->Check();
    PtActionMode = mode;
    EvAppliquer();
}

void TAgrandir::EvRadio1()
{
    ChoisitPoint(apRadios[0], POINT_SUPERIEUR_GAUCHE);
}

void TAgrandir::EvRadio2()
{
    ChoisitPoint(apRadios[1], POINT_CENTRE);
}

void TAgrandir::EvRadio3()
{
    ChoisitPoint(apRadios[2], POINT_INFERIEUR_DROIT);
}

void TAgrandir::EvAppliquer()
{
    Agrandir();
    if (pLoupe && pLoupe->HWindow)
        pLoupe->Invalidate(false);
}

void TAgrandir::Agrandir()
{
    const int n = std::clamp<int>(vAgTaille, 1, 255);
    const float step = static_cast<float>(n) / 128.0f;
    float s = 0.0f;
    int x = newx, y = newy;
    if (PtActionMode == POINT_CENTRE) {
        // With n = 4, x is the point minus 2 and s starts at 0.5, so view column 64 reads index
        // 0.5 + 64 * 4 / 128 = 2.5, cut to 2: the point itself. Odd n needs no offset: n = 3 gives
        // 1.5, cut to 1.
        x -= n / 2;
        y -= n / 2;
        s = n % 2 == 0 ? 0.5f : 0.0f;
    } else if (PtActionMode == POINT_INFERIEUR_DROIT) {
        // The point goes under the cross, which stands over column and row 127 - d.
        const int under = static_cast<int>(static_cast<float>(PositionViseur(n, POINT_INFERIEUR_DROIT)) * step);
        // With n = 16 the cross is at 123 and 123 * 0.125 = 15.375, so the point lands at index
        // 15.
        x -= under;
        y -= under;
    }
    bool viseur = true;
    // Last origin that keeps every index within 255. Even n gives up one position because the
    // half-pixel start can reach index n: n = 4 allows 251, and 251 + 4 = 255.
    const int highest = 255 + n % 2 - n;
    for (int* origin : {&x, &y}) {
        if (*origin < 0) {
            *origin = 0;
            // Once the origin is pushed back inside the plane, the cross no longer stands over the
            // chosen point; Viseur passes that on to the magnifier.
            viseur = false;
        } else if (*origin > highest) {
            *origin = highest;
            viseur = false;
        }
    }
    AgxOrg = static_cast<std::int16_t>(x);
    AgyOrg = static_cast<std::int16_t>(y);
    if (pLoupe)
        pLoupe->Viseur = viseur ? 1 : 0;
    for (int i = 0; i < 128; ++i, s += step)
        abIndex[i] = static_cast<std::uint8_t>(std::min(static_cast<int>(s), 255));
    // The clamped origin keeps origin + index inside the plane.
    const unsigned char* plane = source;
    if (!plane)
        return;
    for (int j = 0; j < 128; ++j) {
        // Rows are stored bottom-up: j = 0, the top of the view, goes to offset 127 * 128 = 16256.
        std::uint8_t* row = abPixels + (127 - j) * 128;
        const unsigned char* from = plane + (AgyOrg + abIndex[j]) * 256 + AgxOrg;
        for (int i = 0; i < 128; ++i)
            row[i] = from[abIndex[i]];
    }
}
