/*
 * Shows the 128 x 128 pixels that the parameter dialog has computed and turns mouse positions over
 * them back into source coordinates. A click on the image comes back as a CM_NOUVEAU_POINT
 * command, which makes the dialog recalculate. Painting then takes the dialog's pixels through a
 * grey palette into a bitmap, and the cross is drawn on top. The magnifier owns the dialog and the
 * bitmap; TLoupePtr and fLoupeFermee change together.
 */
#include "reader/loupe.h"

#include <algorithm>
#include <cstring>

#include "platform/owl/dc.h"
#include "source/wsysutil.h"
#include "workbench/registre.h"
#include "workbench/vue.h"

TLoupe* TLoupePtr = nullptr;
std::int16_t fLoupeFermee = 1;

namespace {

constexpr int kCote = 128;

std::vector<std::uint8_t> EnTeteGris()
{
    std::vector<std::uint8_t> bytes(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD), 0);
    auto* header = reinterpret_cast<BITMAPINFOHEADER*>(bytes.data());
    header->biSize = sizeof(BITMAPINFOHEADER);
    header->biWidth = kCote;
    // A positive height makes the picture bottom-up: the first row of pixels given to SetDIBits is
    // the lowest one on screen.
    header->biHeight = kCote;
    header->biPlanes = 1;
    header->biBitCount = 8;
    header->biCompression = BI_RGB;
    header->biSizeImage = kCote * kCote;
    header->biClrUsed = 256;
    header->biClrImportant = 256;
    auto* colours = reinterpret_cast<RGBQUAD*>(bytes.data() + sizeof(BITMAPINFOHEADER));
    for (int i = 0; i < 256; ++i)
        colours[i] = RGBQUAD{static_cast<BYTE>(i), static_cast<BYTE>(i), static_cast<BYTE>(i), 0};
    return bytes;
}

}  // namespace

TLoupe::TLoupe(TWindow* parent) : TAssociatif(parent, "Loupe", 0), pAgrandir(new TAgrandir(parent, this))
{
    // The old magnifier is shut down before the two globals are set: if its destructor runs at
    // once, it clears TLoupePtr and sets fLoupeFermee to 1, which would undo them.
    if (TLoupePtr)
        TLoupePtr->ShutDownWindow();
    fLoupeFermee = 0;
    TLoupePtr = this;
    Ajoute_Fonction(Ev_ClicNouveauPoint, 0, CURSEUR_CROIX, this);
    Attr.X = iLargeurEcran - 2 * uLargeurBordureFine - kCote;
    Attr.Y = 0;
    Attr.W = 2 * uLargeurBordureFine + kCote;
    Attr.H = 2 * uLargeurBordureFine + iHauteurTitre + kCote - 1;
    SetIcon(ModuleApplication(), "IconeLoupe");
    if (parent && parent->HWindow)
        pAgrandir->Create();
}

TLoupe::~TLoupe()
{
    Enleve_Fonction(this);
    // A magnifier replaced while its deletion waited must not mark its successor closed.
    if (TLoupePtr == this) {
        TLoupePtr = nullptr;
        fLoupeFermee = 1;
    }
    if (hBitmap)
        DeleteObject(hBitmap);
    if (pAgrandir) {
        // The back pointer is cleared first, so that the dialog does not keep the address of a
        // half-destroyed magnifier during its own deletion.
        pAgrandir->pLoupe = nullptr;
        delete pAgrandir;
    }
}

const char* TLoupe::GetClassName() const
{
    RegisterOwlClass("LOUPE");
    return "LOUPE";
}

void TLoupe::SetupWindow()
{
    TAssociatif::SetupWindow();
    FirstCall = 1;
    Viseur = 1;
    EnTeteBitmap = EnTeteGris();
}

bool TLoupe::Find(TEventInfo& info)
{
    static const TResponseTable table{OnCommand(CM_NOUVEAU_POINT, &TLoupe::NouveauPoint)};
    return table.Find(*this, info) || TAssociatif::Find(info);
}

void TLoupe::NouveauPoint()
{
    if (pAgrandir)
        pAgrandir->Recalcule();
}

void TLoupe::Paint(TDC& dc, bool erase, TRect& rect)
{
    TAssociatif::Paint(dc, erase, rect);
    if (!pAgrandir || EnTeteBitmap.empty())
        return;
    const auto* info = reinterpret_cast<const BITMAPINFO*>(EnTeteBitmap.data());
    // The bitmap needs a device context to be compatible with, so it is created at the first
    // paint, without content, and refilled at each paint.
    if (FirstCall) {
        hBitmap = CreateDIBitmap(dc, &info->bmiHeader, 0, nullptr, nullptr, DIB_RGB_COLORS);
        FirstCall = 0;
    }
    SetDIBits(dc, hBitmap, 0, kCote, pAgrandir->abPixels, info, DIB_RGB_COLORS);
    {
        // The block ends the memory context at once: SetDIBits at the next paint needs the bitmap
        // selected in no context.
        TMemoryDC memory(dc);
        memory.SelectBitmap(hBitmap);
        dc.BitBlt(TRect(0, 0, kCote, kCote), memory, TPoint(0, 0));
    }
    if (!Viseur)
        return;
    // The cross shows as the inverse of the picture under it.
    const int c = PositionViseur(pAgrandir->vAgTaille, pAgrandir->PtActionMode);
    TPen pen(RGB(0, 0, 0), 1, PS_DOT);
    dc.SelectObject(pen);
    dc.SetBkMode(TRANSPARENT);
    // With a black pen this mode gives NOT screen: grey 200 becomes 55.
    const int rop = dc.SetROP2(R2_MERGEPENNOT);
    dc.MoveTo(0, c);
    dc.LineTo(kCote, c);
    dc.MoveTo(c, 0);
    dc.LineTo(c, kCote);
    dc.SetROP2(rop);
    dc.RestoreObjects();
}

void TLoupe::EvMouseMove(UINT keys, TPoint& point)
{
    // The client may be larger than the table under other frame metrics.
    if (pAgrandir) {
        // The point is changed in place, so the base handler receives source coordinates; x = 300
        // reads entry 127.
        point.x = pAgrandir->abIndex[std::clamp(point.x, 0, kCote - 1)] + pAgrandir->AgxOrg;
        point.y = pAgrandir->abIndex[std::clamp(point.y, 0, kCote - 1)] + pAgrandir->AgyOrg;
    }
    TAssociatif::EvMouseMove(keys, point);
}

void TLoupe::EvSysCommand(UINT cmd, TPoint& point)
{
    if (pAgrandir && pAgrandir->HWindow) {
        // Windows uses the low four bits of the command itself, hence the mask: 0xF122 must still
        // count as SC_RESTORE (0xF120).
        if ((cmd & 0xFFF0) == SC_MINIMIZE)
            pAgrandir->Show(SW_HIDE);
        else if ((cmd & 0xFFF0) == SC_RESTORE)
            pAgrandir->Show(SW_SHOW);
    }
    TAssociatif::EvSysCommand(cmd, point);
}
