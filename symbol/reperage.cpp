/*
 * Keeps an affine plane frame in both directions: SetRa stores the origin and axes and derives the
 * inverse at once, so Ra2Rb and Rb2Ra stay consistent. The other setters, the matrix conversion
 * and the product all end in SetRa for that reason.
 */
#include "symbol/reperage.h"

#include <cmath>

void TReperage::SetRa(Complexe origine, Complexe axeX, Complexe axeY)
{
    zOa = origine;
    zXa = axeX;
    zYa = axeY;
    double det = axeX.real() * axeY.imag() - axeY.real() * axeX.imag();
    // Only an exactly zero determinant counts as dependent; Rb2Ra then gives 0 for any finite
    // point.
    if (det == 0) {
        zOb = zXb = zYb = 0;
        return;
    }
    zXb = {axeY.imag() / det, -axeX.imag() / det};
    zYb = {-axeY.real() / det, axeX.real() / det};
    zOb = {(axeY.real() * origine.imag() - axeY.imag() * origine.real()) / det,
           (axeX.imag() * origine.real() - axeX.real() * origine.imag()) / det};
}

void TReperage::SetRaFromTGeom(Complexe zoom, double angle, Complexe centre)
{
    // The axes span the image of the unit square, so zoom 2 gives an x axis of length 128. Neither
    // part of zoom may be 0.
    Complexe x = (256.0 / zoom.real()) * Complexe(std::cos(angle), std::sin(angle));
    Complexe y = (256.0 / zoom.imag()) * Complexe(-std::sin(angle), std::cos(angle));
    SetRa(centre - (x + y) / 2.0, x, y);
}

namespace {

double Signe(double v)
{
    return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0);
}

}  // namespace

double TReperage::TellTGeom(Complexe& zoom, double& angle, double reference, Complexe& centre) const
{
    angle = std::arg(zXa);
    zoom = {1.0 / std::abs(zXa), 1.0 / std::abs(zYa)};
    // The angle comes from the x axis, so a mirrored frame shows up as a negative imaginary zoom:
    // axes (1, 0) and (0, -1) give angle 0 and zoom (1, -1).
    double sy = Signe((zYa.real() + zYa.imag()) / (std::cos(angle) - std::sin(angle)));
    double sx = Signe((zXa.real() + zXa.imag()) / (std::cos(angle) + std::sin(angle)));
    zoom = {zoom.real() * sx, zoom.imag() * sy};
    centre = zOa + 128.0 * (zXa + zYa);
    return std::fabs(reference - angle);
}

void TReperage::SetSymetrieHoriz(double y0)
{
    SetRa({0, 2 * y0}, {1, 0}, {0, -1});
}

double* TranfertMatrice(const TReperage& r, double* m)
{
    Complexe o, x, y;
    r.GetRa(o, x, y);
    // The axes and the origin are the columns, so the matrix multiplies a column (x, y, 1).
    const double valeurs[9] = {x.real(), y.real(), o.real(), x.imag(), y.imag(), o.imag(), 0, 0, 1};
    for (int i = 0; i < 9; ++i)
        m[i] = valeurs[i];
    return m;
}

TReperage TranfertMatrice(const double* m, const TReperage& depart)
{
    TReperage r = depart;
    r.SetRa({m[2], m[5]}, {m[0], m[3]}, {m[1], m[4]});
    return r;
}

TReperage operator*(const TReperage& a, const TReperage& b)
{
    double ma[9], mb[9], produit[9];
    MultMatrice(TranfertMatrice(a, ma), 3, 3, TranfertMatrice(b, mb), 3, 3, produit, 3, 3);
    return TranfertMatrice(produit);
}

const TReperage repSymetrieCentrale({0, 0}, {-1, 0}, {0, -1});
const TReperage repID;
