/*
 * Runs a choice strip's operation as soon as a button is pressed. The base class delivers the
 * button's character to EvCommun, which passes it, raw or turned into a bit mask, to an imaging
 * routine, then gives the resulting plane to MontreResultat for display. The operations work on
 * shared global planes and buffers, so a strip keeps no image of its own. The destructors give up
 * the matching global pointer through LibereInstance.
 */
#include "workbench/operations_choix.h"

#include <cstdint>

#include "imaging/filters.h"
#include "imaging/grey_tables.h"
#include "imaging/planes.h"
#include "imaging/point_ops.h"
#include "imaging/statistics.h"
#include "workbench/fenetre.h"

// The constructors below do not fill these pointers, so the code that creates a strip has to store
// it here.
TConvhist* TConvhistPtr = nullptr;
TConvquantif* TConvquantifPtr = nullptr;
TConvplanbit* TConvplanbitPtr = nullptr;
TConvresol* TConvresolPtr = nullptr;
TConvconto* TConvcontoPtr = nullptr;
TConvcompass* TConvcompassPtr = nullptr;
TConvmedian* TConvmedianPtr = nullptr;
TConvmorpho* TConvmorphoPtr = nullptr;
TConvdiff* TConvdiffPtr = nullptr;
TConvhiscou* TConvhiscouPtr = nullptr;

namespace {

// Without a main view the display is skipped, but the imaging routine called before this one has
// already done its work.
void MontreResultat(TWindow* strip, unsigned char* plane)
{
    if (Fenetre)
        Fenetre->Visim(strip, 1, plane);
}

}  // namespace

unsigned char MasqueQuantification(char c)
{
    // c must be '0' to '7', since a larger character would make the shift count negative. For '2'
    // the shift is 5: 0xFF becomes 0x1FE0, and the low byte 0xE0 keeps three high bits. '7' shifts
    // by 0 and keeps the whole byte.
    return static_cast<unsigned char>((0xFFu << ('7' - c)) & 0xFFu);
}

unsigned char MasquePlanBit(char c)
{
    // The digit is the bit number: '0' gives 0x01, '3' gives 0x08 and '7' gives 0x80. From '8' on
    // the bit falls outside the byte and the mask is 0.
    return static_cast<unsigned char>(1u << (c - '0'));
}

TConvhist::TConvhist(TWindow* parent)
    : TChoixMenu(parent, "MODIFICATIONS D'HISTOGRAMME", "&0 -> --\n&1 -> /\n&2 -> \\\n&3 -> \\/\n&4 -> /\\")
{
}

TConvhist::~TConvhist()
{
    LibereInstance(TConvhistPtr, this);
}

void TConvhist::EvCommun(char c)
{
    // One entry for each 8-bit grey level, needed only during this call, whereas bufhist and
    // bufrepa are shared and outlive it.
    std::uint16_t table[256];
    Modhist(c, table, bufhist, bufrepa, nullptr, nullptr);
    MontreResultat(this, destin);
}

TConvquantif::TConvquantif(TWindow* parent)
    : TChoixMenu(parent, "QUANTIFICATION",
                 "&0->1 bit\n&1->2 bits\n&2->3 bits\n&3->4 bits\n&4->5 bits\n&5->6 bits\n&6->7 bits\n&7->8 bits")
{
}

TConvquantif::~TConvquantif()
{
    LibereInstance(TConvquantifPtr, this);
}

void TConvquantif::EvCommun(char c)
{
    // The button labelled "2 bits" sends '1', which becomes the mask 0xC0.
    Mask(MasqueQuantification(c), nullptr, nullptr);
    MontreResultat(this, destin);
}

// The labels come from the creator here, so they must yield only '0' to '7', the characters
// MasquePlanBit can turn into a bit.
TConvplanbit::TConvplanbit(TWindow* parent, const char* title, const char* choices) : TChoixMenu(parent, title, choices)
{
}

TConvplanbit::~TConvplanbit()
{
    LibereInstance(TConvplanbitPtr, this);
}

void TConvplanbit::EvCommun(char c)
{
    Planbit(MasquePlanBit(c), nullptr, nullptr);
    MontreResultat(this, destin);
}

TConvresol::TConvresol(TWindow* parent)
    : TChoixMenu(parent, "RESOLUTION", "&0 -> 256*256\n&1 -> 128*128\n&2 -> 64*64\n&3 -> 32*32\n&4 -> 16*16")
{
}

TConvresol::~TConvresol()
{
    LibereInstance(TConvresolPtr, this);
}

void TConvresol::EvCommun(char c)
{
    Testres(c, nullptr, nullptr);
    MontreResultat(this, destin);
}

TConvconto::TConvconto(TWindow* parent)
    : TChoixMenu(parent, "CONTOURS", "&0 ROBERTS\n&1 SOBEL\n&2 PREWITT\n&3 LAPLACIEN")
{
}

TConvconto::~TConvconto()
{
    LibereInstance(TConvcontoPtr, this);
}

void TConvconto::EvCommun(char c)
{
    Contour(c, nullptr, nullptr);
    MontreResultat(this, destin);
}

TConvcompass::TConvcompass(TWindow* parent)
    : TChoixMenu(parent, "COMPASS", "&0 -> N\n&1 -> S\n&2 -> E\n&3 -> W\n&4 -> S-E\n&5 -> N-W\n&6 -> S-W\n&7 -> N-E")
{
}

TConvcompass::~TConvcompass()
{
    LibereInstance(TConvcompassPtr, this);
}

void TConvcompass::EvCommun(char c)
{
    Compass(c, nullptr, nullptr);
    MontreResultat(this, destin);
}

TConvmedian::TConvmedian(TWindow* parent)
    : TChoixMenu(parent, "FILTRAGES MEDIANS", "&0 -> 3*3\n&1 -> 3 hori.\n&2 -> 3 vert.")
{
}

TConvmedian::~TConvmedian()
{
    LibereInstance(TConvmedianPtr, this);
}

void TConvmedian::EvCommun(char c)
{
    Median(c, nullptr, nullptr);
    MontreResultat(this, destin);
}

TConvmorpho::TConvmorpho(TWindow* parent)
    : TChoixMenu(parent, "MORPHOLOGIQUES", "&0 EROSION\n&1 DILATATION\n&2 FERMETURE\n&3 OUVERTURE")
{
}

TConvmorpho::~TConvmorpho()
{
    LibereInstance(TConvmorphoPtr, this);
}

void TConvmorpho::EvCommun(char c)
{
    Morpho(c, nullptr, nullptr);
    MontreResultat(this, destin);
}

TConvdiff::TConvdiff(TWindow* parent)
    : TChoixMenu(parent, "DIFFERENCE ABSOLUE ENTRE PLAN SOURCE ET PLAN ?", "&0\n&1\n&2\n&3\n&4\n&5\n&6\n&7")
{
}

TConvdiff::~TConvdiff()
{
    LibereInstance(TConvdiffPtr, this);
}

void TConvdiff::EvCommun(char c)
{
    // The button's digit stands for the question mark in the title, the plane compared with the
    // source.
    Opera(c, nullptr, nullptr);
    MontreResultat(this, destin);
}

TConvhiscou::TConvhiscou(TWindow* parent)
    : TChoixMenu(parent, "HISTOGRAMME COULEUR", "&0 : b -> v\n&1 : r -> v\n&2 : b -> r\n&3 : 0-1-2")
{
}

TConvhiscou::~TConvhiscou()
{
    LibereInstance(TConvhiscouPtr, this);
}

void TConvhiscou::EvCommun(char c)
{
    // Unlike the other strips, this one shows image0 rather than destin.
    Hiscou(c);
    MontreResultat(this, image0);
}
