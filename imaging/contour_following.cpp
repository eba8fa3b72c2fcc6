/*
 * Follows the outer contour of an object into tables of x and y, and works on such tables.
 * Constab_context fills them and returns the number of points, which the other functions take as
 * their count. Decod_context draws the points back into an image, Cal_l_h_rectmin measures their
 * extent along the object's orientation, and Const_Tab_Inter resamples one coordinate table to
 * another length.
 */
#include <algorithm>
#include <cmath>

#include "imaging/contour.h"
#include "imaging/planes.h"

int TABX[kContourPoints];
int TABY[kContourPoints];

namespace {

constexpr int kStepX[8] = {1, 1, 0, -1, -1, -1, 0, 1};
constexpr int kStepY[8] = {0, -1, -1, -1, 0, 1, 1, 1};
// After a step in direction d the search restarts a right angle back, on a side direction.
constexpr int kRestart[8] = {6, 6, 0, 0, 2, 2, 4, 4};

}  // namespace

int Constab_context(car_obj* obj, int msk, unsigned char* image, int* tabx, int* taby, int connex, float* per_ext)
{
    if (obj->sur == 1) {
        tabx[0] = obj->xmin;
        taby[0] = obj->ymin;
        *per_ext = 1.0f;
        return 1;
    }
    const imaging::Box b = imaging::clip_box(obj->xmin, obj->xmax, obj->ymin, obj->ymax);
    // Points outside the object's box count as background, so the following cannot wander into a
    // neighbour.
    const auto accepted = [&](int x, int y) {
        return x >= b.xmin && x <= b.xmax && y >= b.ymin && y <= b.ymax && (imaging::pixel(image, x, y) & msk) != 0;
    };
    int x = b.xmin;
    while (x <= b.xmax && !accepted(x, b.ymin))
        ++x;
    *per_ext = 0;
    if (x > b.xmax)
        return 0;
    const int x0 = x, y0 = b.ymin;
    int y = y0;
    int stored = 0;
    tabx[stored] = x;
    taby[stored] = y;
    ++stored;
    int n_even = 0, n_odd = 0;
    // Steps of 2 from an even direction try only the four sides; steps of 1 try all eight
    // neighbours.
    const int turn = connex == 0 ? 2 : 1;
    // The start is the leftmost layer pixel of the top row, so the search begins to the west, on
    // background.
    int d = 4;
    // A point with no neighbour in the layer ends the following after one full turn.
    for (int turns = 0; turns < 8 && stored < kContourPoints;) {
        const int cx = x + kStepX[d], cy = y + kStepY[d];
        if (!accepted(cx, cy)) {
            d = (d + turn) % 8;
            turns += turn;
            continue;
        }
        x = cx;
        y = cy;
        tabx[stored] = x;
        taby[stored] = y;
        ++stored;
        (d % 2 == 0 ? n_even : n_odd) += 1;
        turns = 0;
        if (x == x0 && y == y0)
            break;
        // After a step east (0) the search resumes at south (6) and turns on from there, which
        // keeps it along the border.
        d = kRestart[d];
    }
    *per_ext = static_cast<float>(n_even + 1.414 * n_odd);
    // On a closed contour the last point repeats the first and is left out of the count. An
    // isolated point gives 0.
    return stored - 1;
}

void Decod_context(int* tabx, int* taby, unsigned char* image, int msk, unsigned Nb)
{
    for (unsigned i = 0; i < Nb && i < static_cast<unsigned>(kContourPoints); ++i)
        imaging::pixel(image, tabx[i], taby[i]) |= static_cast<unsigned char>(msk);
}

void Cal_l_h_rectmin(car_obj* obj, unsigned Nb, int* TAB_X, int* TAB_Y)
{
    const double theta = obj->orien * 3.14159 / 180;
    const double c = std::cos(theta), s = std::sin(theta);
    int zmin = 500, zmax = -500, tmin = 500, tmax = -500;
    for (unsigned i = 0; i < Nb && i < static_cast<unsigned>(kContourPoints); ++i) {
        const double dx = TAB_X[i] - obj->cgx, dy = TAB_Y[i] - obj->cgy;
        // Rotates each point about the centre of gravity; the spans of z and t are then the length
        // and width.
        const int z = static_cast<int>(dx * c - dy * s + obj->cgx);
        const int t = static_cast<int>(dx * s + dy * c + obj->cgy);
        zmin = std::min(zmin, z);
        zmax = std::max(zmax, z);
        tmin = std::min(tmin, t);
        tmax = std::max(tmax, t);
    }
    obj->longueur = static_cast<std::int16_t>(Nb == 0 ? 0 : zmax - zmin);
    obj->largeur = static_cast<std::int16_t>(Nb == 0 ? 0 : tmax - tmin);
}

void Const_Tab_Inter(int* TAB, unsigned Nb_cont, unsigned Nb_interp, float* TAB1)
{
    if (Nb_cont == 0 || Nb_interp == 0)
        return;
    const unsigned n = Nb_cont - 1, m = Nb_interp - 1;
    TAB1[m] = static_cast<float>(TAB[n]);
    if (m == 0)
        return;
    const float step = static_cast<float>(n) / static_cast<float>(m);
    // Linear interpolation with both ends kept: 5 points resampled to 4 step by 4/3, so entry 1 is
    // 2/3 of TAB[1] plus 1/3 of TAB[2].
    for (unsigned i = 0; i < m; ++i) {
        const float s = static_cast<float>(i) * step;
        // Held at n - 1, so that k + 1 stays inside the table even if rounding carries s up to n.
        const unsigned k = std::min(static_cast<unsigned>(s), n > 0 ? n - 1 : 0);
        const float f = s - static_cast<float>(k);
        TAB1[i] = static_cast<float>(TAB[k]) * (1 - f) + f * static_cast<float>(TAB[n > 0 ? k + 1 : k]);
    }
}
