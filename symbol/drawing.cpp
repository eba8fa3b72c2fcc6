/*
 * Draws segments, arrows, polygons, whole lines and a small cross on 256 x 256 planes, and rotates
 * or tiles planes. Straight segments go through ParcoursLigne, which steps along the pixels and
 * hands each to a visitor that saves, writes back or contrasts it. The save and restore pairs,
 * MemoLigne with EcritLigne and MemoRetic with EcritRetic, visit the same pixels in the same
 * order, so a buffer filled by one can be put back by the other. Drawing takes its contrast from
 * src and writes to dst, so with two distinct planes a pixel crossed twice keeps the same value.
 */
#include "symbol/drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "imaging/planes.h"
#include "imaging/point_ops.h"
#include "source/trace.h"
#include "symbol/report.h"

const TBipoint cBipFenImage{0, 0, 255, 255};

namespace {

constexpr char kModule[] = "PIADIV";
constexpr char kHorsImage[] = "Non inclusion ligne dans image";
constexpr char kPointeursNuls[] = "Pointeurs nuls you freak !";

bool DansFenetre(const TBipoint& s)
{
    auto dedans = [](int v) { return v >= 0 && v <= 255; };
    return dedans(s.x0) && dedans(s.y0) && dedans(s.x1) && dedans(s.y1);
}

unsigned char Contraste(unsigned char v)
{
    // Goes to the far extreme instead of inverting: 100 becomes 255 and 130 becomes 0, so mid
    // greys stay visible too, where 255 - v would hardly change them.
    return v < 128 ? 255 : 0;
}

std::size_t Pixel(int x, int y)
{
    return static_cast<std::size_t>(y) * 256 + static_cast<std::size_t>(x);
}

TBipoint Segment(const TVecteur& a, const TVecteur& b)
{
    // The rounded ends may still lie outside the plane; DessineLigne then refuses the segment.
    return {TCoordonnee(ArrondiEntier(a.x, kModule), ArrondiEntier(a.y, kModule)),
            TCoordonnee(ArrondiEntier(b.x, kModule), ArrondiEntier(b.y, kModule))};
}

}  // namespace

bool PointParcouruMemoLigne(int x, int y, unsigned index, TContexteParcours* contexte)
{
    if (!contexte->ecrit)
        return false;
    // While tracing, a source that Numeroplan answers 0 for stops the walk at its first pixel.
    if (fTracage && Numeroplan(const_cast<unsigned char*>(contexte->lu)) == 0)
        return false;
    contexte->ecrit[index] = contexte->lu[Pixel(x, y)];
    return true;
}

bool PointParcouruEcritLigne(int x, int y, unsigned index, TContexteParcours* contexte)
{
    // The roles are reversed here: lu is the linear buffer, read by index, and ecrit the plane.
    contexte->ecrit[Pixel(x, y)] = contexte->lu[index];
    return true;
}

bool PointParcouruDessineLigne(int x, int y, unsigned, TContexteParcours* contexte)
{
    contexte->ecrit[Pixel(x, y)] = Contraste(contexte->lu[Pixel(x, y)]);
    return true;
}

int ParcoursLigne(TBipoint segment, TContexteParcours* contexte, TVisiteurPoint visiteur, unsigned* count)
{
    // Checking the two ends is enough, since the points between them stay inside the same square
    // window.
    if (!DansFenetre(segment))
        return symbol_report::SignaleTrace(kModule, kHorsImage, 214);
    if (!contexte || !visiteur)
        return 0;
    const int x0 = segment.x0, y0 = segment.y0, x1 = segment.x1, y1 = segment.y1;
    // One step per pixel along the longer axis leaves no gaps. From (0, 0) to (4, 2), n is 4 and
    // five points are visited, (2, 1) in the middle.
    const int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    // Set before the walk, so the caller gets the full length even when a visitor stops early.
    if (count)
        *count = static_cast<unsigned>(n + 1);
    // A single point is handled apart because t would divide by zero.
    if (n == 0)
        return visiteur(x0, y0, 0, contexte) ? 1 : 0;
    for (int i = 0; i <= n; ++i) {
        const float t = static_cast<float>(i) / n;
        const int x = ArrondiEntier((1 - t) * x0 + t * x1, kModule);
        const int y = ArrondiEntier((1 - t) * y0 + t * y1, kModule);
        if (!visiteur(x, y, static_cast<unsigned>(i), contexte))
            return 0;
    }
    return 1;
}

int MemoLigne(const unsigned char* plane, TBipoint segment, unsigned char* buffer, unsigned* count)
{
    if (!DansFenetre(segment))
        return symbol_report::SignaleTrace(kModule, kHorsImage, 375);
    if (!plane || !buffer)
        return symbol_report::SignaleErreur(kModule, kPointeursNuls, 260);
    // The buffer receives one byte per visited pixel, so it needs max(|dx|, |dy|) + 1 bytes, at
    // most 256.
    TContexteParcours contexte{plane, buffer};
    return ParcoursLigne(segment, &contexte, PointParcouruMemoLigne, count);
}

int EcritLigne(TBipoint segment, const unsigned char* buffer, unsigned char* plane, unsigned* count)
{
    if (!DansFenetre(segment))
        return symbol_report::SignaleTrace(kModule, kHorsImage, 440);
    if (!plane || !buffer)
        return symbol_report::SignaleErreur(kModule, kPointeursNuls, 260);
    // To undo a MemoLigne, pass the segment with its ends in the same order, as the bytes are
    // indexed from the first end.
    TContexteParcours contexte{buffer, plane};
    return ParcoursLigne(segment, &contexte, PointParcouruEcritLigne, count);
}

int DessineLigne(const unsigned char* src, TBipoint segment, unsigned char* dst, unsigned* count)
{
    if (!DansFenetre(segment))
        return symbol_report::SignaleTrace(kModule, kHorsImage, 482);
    if (!src || !dst)
        return symbol_report::SignaleErreur(kModule, kPointeursNuls, 260);
    TContexteParcours contexte{src, dst};
    return ParcoursLigne(segment, &contexte, PointParcouruDessineLigne, count);
}

int DessineLigne(const unsigned char* src, TBipoint segment, unsigned char* dst)
{
    return DessineLigne(src, segment, dst, nullptr);
}

int DessineFleche(const unsigned char* src, TBipoint segment, unsigned char* dst)
{
    DessineLigne(src, segment, dst);
    const TVecteur a(segment.Premier()), b(segment.Second());
    // Points from the tip b back along the shaft, so the two barbs, 5 pixels long and 45 degrees
    // to either side, trail behind the tip.
    const TVecteur u = (a - b).Unitaire();
    const float quart = std::numbers::pi_v<float> / 4;
    const TVecteur h1 = b + u.Pivote(quart) * 5.0f;
    const TVecteur h2 = b + u.Pivote(-quart) * 5.0f;
    DessineLigne(src, Segment(b, h1), dst);
    // The result is that of the second barb alone. Near a border a barb can be refused although
    // the shaft was drawn.
    return DessineLigne(src, Segment(b, h2), dst);
}

int DessineQuadrilatere(const unsigned char* src, const TQuadrilatere& q, unsigned char* dst, TBipoint* changed)
{
    if (!src || !dst)
        return symbol_report::SignaleErreur(kModule, "Plan vide", 536);
    const TCoordonnee coins[4] = {q.A, q.B, q.C, q.D};
    // The enclosing rectangle is filled in before drawing, so it's there even if a side fails.
    if (changed) {
        *changed = {coins[0], coins[0]};
        for (const auto& c : coins) {
            changed->x0 = std::min(changed->x0, c.x);
            changed->y0 = std::min(changed->y0, c.y);
            changed->x1 = std::max(changed->x1, c.x);
            changed->y1 = std::max(changed->y1, c.y);
        }
    }
    for (int i = 0; i < 4; ++i)
        if (!DessineLigne(src, TBipoint(coins[i], coins[(i + 1) % 4]), dst))
            return 0;
    return 1;
}

int DessinePolygone(const unsigned char* src, const TCoordonnee* points, std::uint8_t n, unsigned char* dst,
                    TBipoint* changed)
{
    if (!src || !dst || !PolygoneExiste(points, n))
        return symbol_report::SignaleErreur(kModule, "Dessin impossible", 536);
    if (changed)
        *changed = RectangleCirconscrit(points, n);
    // One point has no side: nothing is drawn, though changed has been set.
    if (n == 1)
        return 1;
    for (unsigned i = 0; i + 1 < n; ++i)
        if (!DessineLigne(src, TBipoint(points[i], points[i + 1]), dst))
            return 0;
    // Closing side; with two points it runs back over the same segment.
    return DessineLigne(src, TBipoint(points[n - 1], points[0]), dst);
}

int DessineDroite(const unsigned char* src, const TDroite& d, unsigned char* dst)
{
    if (!d.Existe() || !src || !dst)
        return 0;
    struct Bord {
        TDroite droite;
        bool horizontal;
    };
    const Bord bords[4] = {{TDroite::Horizontale(0), true},
                           {TDroite::Horizontale(255), true},
                           {TDroite::Verticale(0), false},
                           {TDroite::Verticale(255), false}};
    TVecteur points[4];
    int n = 0;
    // Crosses the line with the four borders and keeps the points that fall on the plane's edge.
    for (const auto& bord : bords) {
        const TVecteur p = d.Intersection(bord.droite);
        if (!p.Existe())
            continue;
        // On a horizontal border x is the free coordinate, on a vertical one y. The half-pixel
        // margin admits what still rounds into 0..255.
        const float autre = bord.horizontal ? p.x : p.y;
        if (autre > -0.5f && autre < 255.5f)
            points[n++] = p;
    }
    // A line through plane corners gives up to four points, with repeats. For y = x they are (0,
    // 0), (255, 255), (0, 0), (255, 255), and the same diagonal is drawn three times. With fewer
    // than two points nothing is drawn and the result is still 1.
    for (int i = 0; i + 1 < n; ++i)
        if (!DessineLigne(src, Segment(points[i], points[i + 1]), dst))
            return 0;
    return 1;
}

namespace {

// The nine pixels of the cross in the order of the reticle's step tables: (x, y-2),
// (x, y-1), (x-2, y), (x-1, y), (x, y), (x+1, y), (x+2, y), (x, y+1), (x, y+2).
template <typename Marque>
void ParcoursRetic(TCoordonnee centre, Marque marque)
{
    int pasColonne[9], pasLigne[9];
    Initabret(pasColonne, pasLigne);
    int x = centre.x & 0xFF;
    int y = centre.y & 0xFF;
    for (int k = 0; k < 9; ++k) {
        // The steps add up from one pixel to the next, so the table order matters. The mask wraps
        // at the border: left of column 0 comes column 255, and no access leaves the plane.
        x = (x + pasColonne[k]) & 0xFF;
        y = (y + pasLigne[k]) & 0xFF;
        marque(k, x, y);
    }
}

}  // namespace

void MemoRetic(const unsigned char* plane, unsigned char* buffer, TCoordonnee centre)
{
    if (!plane || !buffer)
        return;
    // buffer needs nine bytes, in the order of the step tables.
    ParcoursRetic(centre, [&](int k, int x, int y) { buffer[k] = plane[Pixel(x, y)]; });
}

void EcritRetic(unsigned char* plane, const unsigned char* buffer, TCoordonnee centre)
{
    if (!plane || !buffer)
        return;
    ParcoursRetic(centre, [&](int k, int x, int y) { plane[Pixel(x, y)] = buffer[k]; });
}

void DessineRetic(const unsigned char* src, TCoordonnee centre, unsigned char* dst, unsigned r)
{
    if (!src || !dst)
        return;
    const int cx = centre.x & 0xFF, cy = centre.y & 0xFF;
    ParcoursRetic(centre, [&](int, int x, int y) {
        const unsigned distance = static_cast<unsigned>(std::abs(x - cx) + std::abs(y - cy));
        // r = 0 marks the centre alone, r = 1 adds its direct neighbours, and from 2 on the whole
        // cross is drawn.
        if (r >= 2 || distance <= r)
            dst[Pixel(x, y)] = Contraste(src[Pixel(x, y)]);
    });
}

int AffichageDeLignesZEBRI(unsigned char seuil, const unsigned char* src, unsigned char* dst, const LIGNE_AB* table,
                           unsigned n)
{
    if (!src || !dst || !table)
        return 0;
    // The copy comes first, since it would wipe out lines already drawn in dst.
    Copie_plan(const_cast<unsigned char*>(src), dst);
    for (unsigned i = 0; i < n; ++i) {
        const LIGNE_AB& ligne = table[i];
        // The first short line ends the drawing instead of being skipped, so the table should run
        // from long to short. With seuil 20 and lengths 30, 0, 12, 40, the first two are drawn; a
        // length of 0 is exempt from the test.
        if (ligne.lg != 0 && ligne.lg < seuil)
            return 1;
        const TBipoint segment(TCoordonnee(ligne.A), TCoordonnee(ligne.B));
        if (!DessineLigne(src, segment, dst))
            return symbol_report::SignaleErreur(kModule, "Echec l'affichage de ligne", 433);
    }
    return 1;
}

namespace {

// Truncation toward zero through the range-checked conversions.
int Tronque(double v)
{
    return v >= 0 ? PlancherEntier(v, kModule) : PlafondEntier(v, kModule);
}

}  // namespace

int UseRotat(const TReperage& frame, unsigned char* src, unsigned char* dst)
{
    if (!src || !dst)
        return 0;
    Complexe zoom, centre;
    double angle = 0;
    frame.TellTGeom(zoom, angle, 0.0, centre);
    // The frame's angle is in radians, while Rotat is given degrees.
    const double degres = angle * 180.0 / std::numbers::pi;
    Rotat(static_cast<float>(degres), Tronque(centre.real()), Tronque(centre.imag()), static_cast<float>(zoom.real()),
          static_cast<float>(zoom.imag()), '0', src, dst);
    return 1;
}

int UseRotat(const TReperage& frame, unsigned char* plane)
{
    if (!plane)
        return 0;
    // A work plane of our own: the next plane of the ring may hold the caller's image.
    std::vector<unsigned char> travail(imaging::kPlaneBytes);
    if (!UseRotat(frame, plane, travail.data()))
        return 0;
    // plane is overwritten once the rotation is complete, so an early failure leaves it unchanged.
    Copie_plan(travail.data(), plane);
    return 1;
}

int CopieMosaique(const unsigned char* src, unsigned char* dst, TBipoint r, TBipoint)
{
    if (!src || !dst)
        return 0;
    // In this function the x fields of r are rows and the y fields columns; the corners may come
    // in either order.
    const int premiereLigne = std::min(r.x0, r.x1), derniereLigne = std::max(r.x0, r.x1);
    const int premiereColonne = std::min(r.y0, r.y1), derniereColonne = std::max(r.y0, r.y1);
    // A flat rectangle has no block to repeat, and one reaching outside the plane no room.
    if (premiereLigne == derniereLigne || premiereColonne == derniereColonne)
        return 0;
    if (premiereLigne < 0 || premiereColonne < 0 || derniereLigne > 255 || derniereColonne > 255)
        return 0;
    // The block is one row and one column smaller than the rectangle, whose far edges are
    // included. For rows 10..14, hauteur is 4, and row 14 repeats row 0 of src.
    const int hauteur = derniereLigne - premiereLigne, largeur = derniereColonne - premiereColonne;
    for (int i = premiereLigne; i <= derniereLigne; ++i)
        for (int j = premiereColonne; j <= derniereColonne; ++j)
            dst[Pixel(j, i)] = src[Pixel((j - premiereColonne) % largeur, (i - premiereLigne) % hauteur)];
    return 1;
}
