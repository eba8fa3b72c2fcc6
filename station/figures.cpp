/*
 * Draws three overlays on a 256 x 256 image, a nine-point reticle, a window frame and a full row
 * or column, and puts the covered pixels back. One point generator per shape hands out k, x and y
 * in a fixed order, so that saving, drawing and restoring agree on the pixel that tampon[k]
 * belongs to. Values are saved from the plane p and drawn through Ecp; a restore needs the
 * position and size used for the save.
 */
#include "imaging/point_ops.h"
#include "station/carte.h"
#include "station/mesures.h"

namespace {

// The reticle's nine points, from its start point by the steps of the library's tables.
template <typename F>
void points_du_reticule(int x, int y, F f)
{
    // The steps accumulate: each point is reached from the one before, and step 0 already applies
    // to the first. The mask wraps at the edges, so x = -1 becomes 255.
    int pas_x[9], pas_y[9];
    Initabret(pas_x, pas_y);
    for (int k = 0; k < 9; ++k) {
        x += pas_x[k];
        y += pas_y[k];
        f(k, x & 0xFF, y & 0xFF);
    }
}

int contraste(unsigned char v)
{
    // 127 gives 255 and 128 gives 0: the drawn point differs from the covered one by at least 128
    // levels.
    return v >= 128 ? 0 : 255;
}

// The frame of a w x h window: the top row, the sides of the inner rows, the bottom row.
template <typename F>
void points_du_cadre(int x, int y, int w, int h, F f)
{
    // The buffer needs 2w + 2h - 4 entries when h > 1, so 4 + 2 + 4 = 10 for a 4 x 3 window, and w
    // entries when h is 1.
    int k = 0;
    for (int i = 0; i < w; ++i)
        f(k++, (x + i) & 0xFF, y & 0xFF);
    for (int j = 1; j < h - 1; ++j) {
        f(k++, x & 0xFF, (y + j) & 0xFF);
        f(k++, (x + w - 1) & 0xFF, (y + j) & 0xFF);
    }
    if (h > 1)
        for (int i = 0; i < w; ++i)
            f(k++, (x + i) & 0xFF, (y + h - 1) & 0xFF);
}

template <typename F>
void points_de_la_coupe(char genre, int x, int y, F f)
{
    const bool ligne = genre == 'l' || genre == 'L';
    for (int i = 0; i < 256; ++i)
        f(i, ligne ? i : x & 0xFF, ligne ? y & 0xFF : i);
}

}  // namespace

void Sauveretic(const unsigned char* p, unsigned char* tampon, int x, int y)
{
    points_du_reticule(x, y, [&](int k, int px, int py) { tampon[k] = p[py * 256 + px]; });
}

void Ecriretic(const unsigned char* tampon, int x, int y)
{
    points_du_reticule(x, y, [&](int k, int px, int py) { Ecp(px, py, contraste(tampon[k])); });
}

void Restiretic(const unsigned char* tampon, int x, int y)
{
    points_du_reticule(x, y, [&](int k, int px, int py) { Ecp(px, py, tampon[k]); });
}

void Deplaceretic(const unsigned char* p, unsigned char* tampon, int& x, int& y, int nx, int ny)
{
    // The old pixels go back first, while x, y and tampon still describe the old place; the save
    // below overwrites them.
    Restiretic(tampon, x, y);
    x = nx;
    y = ny;
    Sauveretic(p, tampon, x, y);
    Ecriretic(tampon, x, y);
}

void Resret(unsigned char* p, const unsigned char* tampon, int x, int y)
{
    points_du_reticule(x, y, [&](int k, int px, int py) { p[py * 256 + px] = tampon[k]; });
}

void Sauvefen(const unsigned char* p, unsigned char* tampon, int x, int y, int w, int h)
{
    points_du_cadre(x, y, w, h, [&](int k, int px, int py) { tampon[k] = p[py * 256 + px]; });
}

void Ecrifen(const unsigned char* tampon, int x, int y, int w, int h)
{
    points_du_cadre(x, y, w, h, [&](int k, int px, int py) { Ecp(px, py, contraste(tampon[k])); });
}

void Restifen(const unsigned char* tampon, int x, int y, int w, int h)
{
    points_du_cadre(x, y, w, h, [&](int k, int px, int py) { Ecp(px, py, tampon[k]); });
}

void Deplacefen(const unsigned char* p, unsigned char* tampon, int& x, int& y, int w, int h, int nx, int ny)
{
    Restifen(tampon, x, y, w, h);
    x = nx;
    y = ny;
    Sauvefen(p, tampon, x, y, w, h);
    Ecrifen(tampon, x, y, w, h);
}

void Sauvecoupe(const unsigned char* p, char genre, unsigned char* tampon, int x, int y)
{
    points_de_la_coupe(genre, x, y, [&](int k, int px, int py) { tampon[k] = p[py * 256 + px]; });
}

void Ecricoupe(const unsigned char* tampon, char genre, int x, int y)
{
    points_de_la_coupe(genre, x, y, [&](int k, int px, int py) { Ecp(px, py, contraste(tampon[k])); });
}

void Resticoupe(const unsigned char* tampon, char genre, int x, int y)
{
    points_de_la_coupe(genre, x, y, [&](int k, int px, int py) { Ecp(px, py, tampon[k]); });
}
