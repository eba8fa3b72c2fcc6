#pragma once

// Change of frame between two plane coordinate systems. A plane point (x, y) is the
// complex x + i*y; frame a is given by its origin and axes expressed in frame b.

#include <complex>

#include "symbol/geometry.h"

using Complexe = std::complex<double>;

class TReperage {
public:
    TReperage() { SetRa({0, 0}, {1, 0}, {0, 1}); }
    TReperage(Complexe origine, Complexe axeX, Complexe axeY) { SetRa(origine, axeX, axeY); }

    // Sets the a-members and computes the inverse (all 0 when the axes are dependent).
    void SetRa(Complexe origine, Complexe axeX, Complexe axeY);
    void GetRa(Complexe& origine, Complexe& axeX, Complexe& axeY) const
    {
        origine = zOa;
        axeX = zXa;
        axeY = zYa;
    }
    void GetRb(Complexe& origine, Complexe& axeX, Complexe& axeY) const
    {
        origine = zOb;
        axeX = zXb;
        axeY = zYb;
    }

    Complexe Ra2Rb(Complexe p) const { return zOa + p.real() * zXa + p.imag() * zYa; }
    Complexe Ra2Rb(TCoordonnee p) const { return Ra2Rb(Complexe(p.x, p.y)); }
    Complexe Rb2Ra(Complexe p) const { return zOb + p.real() * zXb + p.imag() * zYb; }
    Complexe Rb2Ra(TCoordonnee p) const { return Rb2Ra(Complexe(p.x, p.y)); }
    TCoordonnee NRa2Rb(Complexe p) const { return Arrondi(Ra2Rb(p)); }
    TCoordonnee NRa2Rb(float x, float y) const { return NRa2Rb(Complexe(x, y)); }
    TCoordonnee NRa2Rb(TCoordonnee p) const { return Arrondi(Ra2Rb(p)); }
    TCoordonnee NRb2Ra(Complexe p) const { return Arrondi(Rb2Ra(p)); }
    TCoordonnee NRb2Ra(float x, float y) const { return NRb2Ra(Complexe(x, y)); }
    TCoordonnee NRb2Ra(TCoordonnee p) const { return Arrondi(Rb2Ra(p)); }

    // zoom (complex), angle (radians) and centre: the point (0.5, 0.5) of frame a goes to c.
    void SetRaFromTGeom(Complexe zoom, double angle, Complexe centre);
    // Gives zoom, angle and centre (image of (128, 128)); the result is |reference - angle|.
    double TellTGeom(Complexe& zoom, double& angle, double reference, Complexe& centre) const;
    // The mirror about y = y0.
    void SetSymetrieHoriz(double y0);

private:
    static TCoordonnee Arrondi(Complexe p) { return {ArrondiEntier(p.real()), ArrondiEntier(p.imag())}; }

    Complexe zOa, zXa, zYa;
    Complexe zOb, zXb, zYb;
};

// Row-major 3 x 3 homogeneous matrix of the frame; gives m.
double* TranfertMatrice(const TReperage& r, double* m);
TReperage TranfertMatrice(const double* m, const TReperage& depart = TReperage());
// The frame whose Ra2Rb is a's applied after b's.
TReperage operator*(const TReperage& a, const TReperage& b);

extern const TReperage repID;
extern const TReperage repSymetrieCentrale;
