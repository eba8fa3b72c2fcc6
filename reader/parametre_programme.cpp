/*
 * Runs a tool window around one integer, shown both in a numeric field and on a scroll bar, and
 * passes it to a callback that works from the source plane into the destination plane. The scroll,
 * field and button handlers each obtain a value and bring both controls into line through
 * AfficheParametres. They then go through Action, which decides whether the callback runs. The
 * current value lives in the controls: iValeur only holds the one to start from.
 */
#include "reader/parametre_programme.h"

#include <algorithm>
#include <string>

#include "imaging/planes.h"
#include "platform/owl/buttons.h"
#include "platform/owl/scroll_bar.h"
#include "source/edit_controls.h"
#include "source/wsysutil.h"
#include "workbench/fenetre.h"

TParametreProgramme::TParametreProgramme(const char* title, int minimum, int maximum, int value, ActionParametre action)
    : TAssociatif(pFenetreControle, title, 3), iMinimum(static_cast<std::int16_t>(minimum)),
      iMaximum(static_cast<std::int16_t>(maximum)), iValeur(static_cast<std::int16_t>(value)), pAction(action)
{
    const int W = Attr.W, mx = sMarges.x, my = sMarges.y, car = uLargeurCar;
    pValeur = new TEditNumCR(this, ID_VALEUR_PARAMETRE, static_cast<float>(value), W / 2 - 25, my, 50, uHauteurEdit, 5);
    const int y = 2 * my + uHauteurEdit;
    pAscenseur = new TScrollBar(this, ID_ASCENSEUR_PARAMETRE, W / 2 - 128, y, 256, 0, true);
    const std::string low = std::to_string(minimum), high = std::to_string(maximum);
    new TStatic(this, ID_BORNE_PARAMETRE, low.c_str(), W / 2 - 2 * car - 128, y, car, 17);
    new TStatic(this, ID_BORNE_PARAMETRE, high.c_str(), W / 2 + mx + 128, y, 4 * car, 17);
    pTempsReel = new TCheckBox(this, ID_TEMPS_REEL, "Temps réel", W / 2 + mx - 128, uDLE + my, 13 * car, uHauteurLigne);
    pApplication = new TButton(this, ID_APPLICATION, "Application", W / 2 - 13 * car - mx + 128, uDLE + my, 13 * car,
                               uHauteurLigne + 2);
}

void TParametreProgramme::SetupWindow()
{
    TAssociatif::SetupWindow();
    // The range comes first, since a Windows scroll bar holds its position within the range in
    // force.
    pAscenseur->SetRange(iMinimum, iMaximum);
    AfficheParametres(iValeur);
    pTempsReel->Check();
    pApplication->Show(SW_HIDE);
}

bool TParametreProgramme::Find(TEventInfo& info)
{
    static const TResponseTable table{
        OnChildNotify(ID_ASCENSEUR_PARAMETRE, &TParametreProgramme::EvAscenseur),
        OnCommand(ID_VALEUR_PARAMETRE, &TParametreProgramme::EvKeyBValue),
        OnCommand(ID_TEMPS_REEL, &TParametreProgramme::EvTempsReel),
        OnCommand(ID_APPLICATION, &TParametreProgramme::EvApplication),
    };
    return table.Find(*this, info) || TAssociatif::Find(info);
}

void TParametreProgramme::AfficheParametres(int value)
{
    pValeur->SetValue(static_cast<float>(value));
    pAscenseur->SetPosition(value);
}

void TParametreProgramme::EvAscenseur(UINT)
{
    const int position = pAscenseur->GetPosition();
    AfficheParametres(position);
    Action(position, 0);
}

int TParametreProgramme::ReleveValeur()
{
    int value = 0;
    pValeur->GetValue(&value);
    // With a range of 0 to 255, a typed 300 becomes 255 and the field is rewritten to show it.
    // std::clamp needs iMinimum not to exceed iMaximum.
    value = std::clamp(value, static_cast<int>(iMinimum), static_cast<int>(iMaximum));
    AfficheParametres(value);
    return value;
}

void TParametreProgramme::EvKeyBValue()
{
    Action(ReleveValeur(), 0);
}

void TParametreProgramme::EvApplication()
{
    Action(ReleveValeur(), 1);
}

void TParametreProgramme::EvTempsReel()
{
    // The button shows only while live mode is off, the pairing that SetupWindow starts with.
    pApplication->Show(pTempsReel->GetCheck() == BF_CHECKED ? SW_HIDE : SW_SHOW);
}

void TParametreProgramme::Action(int value, int forced)
{
    // A scroll or a typed value passes 0 and stops here unless live mode is on, while the button
    // passes 1 and gets through.
    if (!forced && pTempsReel->GetCheck() != BF_CHECKED)
        return;
    if (pAction)
        pAction(source, value, destin);
    if (Fenetre)
        Fenetre->Visim(this, 1, destin);
    ::SetActiveWindow(HWindow);
}
