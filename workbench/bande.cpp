/*
 * Moves the rubber band by one mouse step: the old figure is taken off, its corners are recomputed
 * from the button flags, and the new one is saved under and drawn. The corners, sizes and flags
 * are globals shared with the mouse code, while the view keeps the saved pixels and the base of a
 * right-button move. A first-move flag is turned into its lasting one here, so the order of the
 * blocks matters.
 */
#include "workbench/bande.h"

#include "workbench/registre.h"
#include "workbench/souris.h"

static void Trace(VueBande& vue, int action)
{
    Traitfig(vue, action, modefig, vue.buffen, xfen0, yfen0, xfen1, yfen1);
}

// One axis of a right-button move: the figure keeps its size and stops at the
// plane's border, where the move is re-based.
static void DeplaceAxe(std::int16_t pos, std::int16_t& bd, std::int16_t& mem1, std::int16_t& fen1, std::int16_t& fen0,
                       std::int16_t taille)
{
    // With mem1 100, bd 50 and pos 60 the anchor becomes 110, and a size of 30 puts the other
    // corner at 140. An anchor of 230 would need 260, so the figure stays and the base moves to
    // the pointer; turning back then takes effect at once.
    const int anchor = mem1 + pos - bd;
    if (anchor >= 0 && anchor <= 255 && anchor + taille >= 0 && anchor + taille <= 255) {
        fen1 = static_cast<std::int16_t>(anchor);
        fen0 = static_cast<std::int16_t>(anchor + taille);
    } else {
        bd = pos;
        mem1 = fen1;
    }
}

void SuitBande(VueBande& vue, bool source_view, int x, int y)
{
    if (!(fShift || fTrack || fFirstShift || fFirstTrack))
        return;
    posx = static_cast<std::int16_t>(x);
    posy = static_cast<std::int16_t>(y);
    if (modefig == 0 || !source_view)
        return;
    if (vue.indic_first) {
        vue.Affiche();
        Trace(vue, 1);
        vue.indic_first = 0;
    }
    // Must run while the corners still describe the figure on screen, since they tell which pixels
    // to put back.
    Trace(vue, 0);
    if (fTrack) {
        // The size is signed, negative when dragging left or up, and a later move reuses it.
        taillex = static_cast<std::int16_t>(posx - xfen1);
        tailley = static_cast<std::int16_t>(posy - yfen1);
        xfen0 = static_cast<std::int16_t>(xfen1 + taillex);
        yfen0 = static_cast<std::int16_t>(yfen1 + tailley);
    }
    if (fFirstTrack) {
        fFirstTrack = fFirstShift = 0;
        fTrack = 1;
        fShift = 0;
        xfen1 = xfen0 = posx;
        yfen1 = yfen0 = posy;
        taillex = tailley = 0;
    }
    if (fFirstShift) {
        fFirstTrack = fFirstShift = 0;
        fShift = 1;
        fTrack = 0;
        vue.xbd = posx;
        vue.ybd = posy;
        vue.xmem1 = xfen1;
        vue.ymem1 = yfen1;
    }
    if (fShift) {
        DeplaceAxe(posx, vue.xbd, vue.xmem1, xfen1, xfen0, taillex);
        DeplaceAxe(posy, vue.ybd, vue.ymem1, yfen1, yfen0, tailley);
    }
    // The corners may be in either order, but rFig is kept with left <= right and top <= bottom.
    rFig.left = xfen0 < xfen1 ? xfen0 : xfen1;
    rFig.right = xfen0 < xfen1 ? xfen1 : xfen0;
    rFig.top = yfen0 < yfen1 ? yfen0 : yfen1;
    rFig.bottom = yfen0 < yfen1 ? yfen1 : yfen0;
    Trace(vue, 1);
    Trace(vue, 2);
}
