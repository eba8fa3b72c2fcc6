/*
 * Turns bar positions, typed fields or a rectangle drawn on the source view into the parameters of
 * the transform, then applies it. The parameters live in globals, and AfficheOptions copies them
 * back to the bars and fields. Control events become a command digit for EvCommun, which updates
 * the globals concerned and ends in Execute. The rectangle comes in through Ev_Image_Geom and
 * NouveauPoint, which computes angle, centre and scales itself and ends in Execute too. Execute
 * refreshes the controls, runs Rotat, and shows the destination plane when Fenetre is set.
 */
#include "workbench/geom.h"

#include <string>

#include "imaging/planes.h"
#include "imaging/point_ops.h"
#include "platform/owl/buttons.h"
#include "platform/owl/scroll_bar.h"
#include "source/edit_controls.h"
#include "workbench/choix.h"
#include "workbench/fenetre.h"
#include "workbench/nombres.h"
#include "workbench/registre.h"
#include "workbench/souris.h"
#include "workbench/unique.h"
#include "workbench/vue.h"

float angle = 0;
std::int16_t xcent = 128, ycent = 128;
float grandx = 1, grandy = 1;
char typeinter = '1';

TGeom* TGeomPtr = nullptr;

namespace {

constexpr int ID_ANGLE = 303, ID_VPP = 308, ID_BILINEAIRE = 309, ID_ETIQUETTE = 301, ID_CHAMP = 301;
constexpr int FIGURE_RECTANGLE = 4;
// A scale of 0 would divide by zero in the transform.
constexpr float PLUS_PETITE_ECHELLE = 0.000001f;

struct Parametre {
    const char* nom;
    int x_etiquette, x_barre, x_champ, y;
    int min, max;
};

// Angle, centre x and y, scale x and y: bar ids 303 to 307 in this order.
const Parametre PARAMETRES[5] = {
    {" Angle", 0, 60, 220, 0, 0, 360},      {" CentX", 0, 60, 220, 25, 0, 255},      {" CentY", 0, 60, 220, 50, 0, 255},
    {" GrandX", 320, 380, 540, 0, 1, 1024}, {" GrandY", 320, 380, 540, 25, 1, 1024},
};

}  // namespace

TGeom::TGeom(TWindow* parent) : TFrameWindow(parent, "TRANSFORMATIONS GEOMETRIQUES", nullptr)
{
    Attr.Style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    Attr.X = 0;
    Attr.Y = 351;
    Attr.W = 640;
    Attr.H = 107;
    for (int i = 0; i < 5; ++i) {
        const Parametre& p = PARAMETRES[i];
        // The loop index ties everything together: entry i of PARAMETRES, bar id 303 + i,
        // pAscenseurs[i] and pChamps[i] are the same parameter, and EvCommun and LitChamps rely on
        // that order.
        pAscenseurs[i] = new TScrollBar(this, ID_ANGLE + i, p.x_barre, p.y, 150, 0, true);
        new TStatic(this, ID_ETIQUETTE, p.nom, p.x_etiquette, p.y, 60, 25);
        pChamps[i] = new TEditNumRC(WM_MBUTTONDOWN, this, ID_CHAMP, "", p.x_champ, p.y, 80, 25, 10);
    }
    pVPP = new TRadioButton(this, ID_VPP, "VPP", 330, 55, 100, 20);
    pBilineaire = new TRadioButton(this, ID_BILINEAIRE, "Bilinéaire", 520, 55, 100, 20);
    angle = 0;
    xcent = ycent = 128;
    grandx = grandy = 1;
    typeinter = '1';
    modefig = FIGURE_RECTANGLE;
    Ajoute_Fonction(Ev_Image_Geom, FIGURE_RECTANGLE, CURSEUR_CROIX, this);
}

TGeom::~TGeom()
{
    // The constructor registered the handler under this same pointer, so the entry has to go with
    // the object.
    Enleve_Fonction(this);
    LibereInstance(TGeomPtr, this);
}

void TGeom::SetupWindow()
{
    // The base call creates the child controls. Ranges then come before AfficheOptions sets
    // positions, because a scroll bar keeps its position within the range it has at that moment.
    TFrameWindow::SetupWindow();
    for (int i = 0; i < 5; ++i)
        pAscenseurs[i]->SetRange(PARAMETRES[i].min, PARAMETRES[i].max);
    AfficheOptions();
}

bool TGeom::Find(TEventInfo& info)
{
    static const TResponseTable table{
        OnChildNotifyAndId(ID_ANGLE + 0, &TGeom::EvControle),  OnChildNotifyAndId(ID_ANGLE + 1, &TGeom::EvControle),
        OnChildNotifyAndId(ID_ANGLE + 2, &TGeom::EvControle),  OnChildNotifyAndId(ID_ANGLE + 3, &TGeom::EvControle),
        OnChildNotifyAndId(ID_ANGLE + 4, &TGeom::EvControle),  OnChildNotifyAndId(ID_VPP, &TGeom::EvControle),
        OnChildNotifyAndId(ID_BILINEAIRE, &TGeom::EvControle), OnCommand(CM_EXECUTE, &TGeom::EvExecute),
    };
    return table.Find(*this, info) || TFrameWindow::Find(info);
}

void TGeom::EvControle(UINT id, UINT)
{
    // Ids 303 to 309 become '0' to '6': the bars give '0' to '4', ID_VPP (308) gives '5' and
    // ID_BILINEAIRE (309) gives '6'. Renumbering an id changes the command it sends.
    choix = static_cast<char>('0' + (id - ID_ANGLE));
    EvCommun(choix);
}

void TGeom::EvMButtonDown(UINT, TPoint&)
{
    // Kept in choix, so that a later EvExecute reads the fields again.
    choix = '7';
    EvCommun(choix);
}

void TGeom::EvExecute()
{
    // Replays the last command; before any event that is '0', the angle bar.
    EvCommun(choix);
}

void TGeom::LitChamps()
{
    char text[13] = {};
    pChamps[0]->GetText(text, sizeof text);
    angle = LitReel(text);
    pChamps[1]->GetText(text, sizeof text);
    // The limits are those of the 16-bit centre, not the 0 to 255 of the bar, so a typed centre is
    // not held to the image.
    xcent = static_cast<std::int16_t>(LitSeuil(text, -32768, 32767));
    pChamps[2]->GetText(text, sizeof text);
    ycent = static_cast<std::int16_t>(LitSeuil(text, -32768, 32767));
    pChamps[3]->GetText(text, sizeof text);
    grandx = LitReel(text);
    pChamps[4]->GetText(text, sizeof text);
    grandy = LitReel(text);
}

void TGeom::EvCommun(char c)
{
    switch (c) {
    case '0': angle = static_cast<float>(pAscenseurs[0]->GetPosition()); break;
    case '1': xcent = static_cast<std::int16_t>(pAscenseurs[1]->GetPosition()); break;
    case '2': ycent = static_cast<std::int16_t>(pAscenseurs[2]->GetPosition()); break;
    // Scale bars count in 128ths: position 128 is scale 1, and the range 1 to 1024 covers about
    // 0.008 to 8.
    case '3': grandx = static_cast<float>(pAscenseurs[3]->GetPosition() / 128.0); break;
    case '4': grandy = static_cast<float>(pAscenseurs[4]->GetPosition() / 128.0); break;
    case '5':
    case '6':
        // Changing the interpolation also reads the fields, so values typed but not yet applied
        // take effect with it.
        typeinter = c == '5' ? '0' : '1';
        LitChamps();
        break;
    case '7': LitChamps(); break;
    default: break;
    }
    // A new transform clears the figure drawn on the source view, when that view is open.
    if (c != '5' && c != '6' && TAffimPtr[0])
        TAffimPtr[0]->Affiche();
    Execute();
}

void TGeom::Execute()
{
    // Has to precede Rotat: besides refreshing the controls, it replaces a zero scale in grandx
    // and grandy themselves.
    AfficheOptions();
    Rotat(angle, xcent, ycent, grandx, grandy, typeinter);
    if (Fenetre)
        Fenetre->Visim(this, 1, destin);
}

void TGeom::AfficheOptions()
{
    if (typeinter == '0')
        pVPP->Check();
    else
        pBilineaire->Check();
    pChamps[0]->SetText(TexteReel(angle).c_str());
    pAscenseurs[0]->SetPosition(PartieEntiere(angle));
    pChamps[1]->SetText(std::to_string(xcent).c_str());
    pAscenseurs[1]->SetPosition(xcent);
    pChamps[2]->SetText(std::to_string(ycent).c_str());
    pAscenseurs[2]->SetPosition(ycent);
    // Pointers to the globals, so that the replacement of a zero below reaches the values Rotat is
    // given and not a copy.
    float* echelles[2] = {&grandx, &grandy};
    for (int i = 0; i < 2; ++i) {
        float& echelle = *echelles[i];
        if (echelle == 0)
            echelle = PLUS_PETITE_ECHELLE;
        pChamps[3 + i]->SetText(TexteReel(echelle).c_str());
        // Inverse of the division by 128 in EvCommun: scale 2.5 puts the bar at 320.
        pAscenseurs[3 + i]->SetPosition(PartieEntiere(128.0 * echelle));
    }
}

// Derives the transform from rFig alone: no rotation, the block's middle as centre, and on each
// axis the scale that stretches the block to 255. A block from 64 to 128 gives 255 / 64, about
// 3.98, and centre 96. A side of zero length keeps scale 1 on its axis instead of dividing by
// zero. The interpolation stays as chosen.
void TGeom::NouveauPoint()
{
    angle = 0;
    const int largeur = rFig.right - rFig.left, hauteur = rFig.bottom - rFig.top;
    grandx = largeur != 0 ? static_cast<float>(255.0 / largeur) : 1.0f;
    grandy = hauteur != 0 ? static_cast<float>(255.0 / hauteur) : 1.0f;
    xcent = static_cast<std::int16_t>((rFig.left + rFig.right) / 2);
    ycent = static_cast<std::int16_t>((rFig.top + rFig.bottom) / 2);
    Execute();
}

void TGeom::PointImage(TPoint&, int) {}

void Ev_Image_Geom(TPoint&, int flags)
{
    // Calls with flags 0 are ignored, as are those that come while no TGeom is recorded.
    if (flags != 0 && TGeomPtr)
        TGeomPtr->NouveauPoint();
}
