/*
 * Moves coordinates between the program and its dialogs as text. The polygon functions call the
 * single-point ones for each entry, and the line and quadrilateral versions copy their ends or
 * corners into an array and go through the polygon one. Reading a field ends by writing it again,
 * so field and point agree.
 */
#include "reader/affichage_valeurs.h"

#include <cstdio>

#include "source/edit_controls.h"
#include "source/strutil.h"
#include "source/wsysutil.h"

void AfficheValPoint(TCoordonnee point, TEdit* field)
{
    if (!field)
        return;
    if (!point.Existe()) {
        field->SetText("");
        return;
    }
    char text[16];
    std::snprintf(text, sizeof text, "%d;%d", point.x, point.y);
    field->SetText(text);
}

void ReleveValPoint(TCoordonnee& point, TEdit* field)
{
    if (!field)
        return;
    char text[65] = {};
    field->GetText(text, sizeof text);
    // The third slot lets an extra number be counted: "12;34" gives a point, "12;34;56" counts 3
    // and gives CoordonneeErreur.
    std::int16_t values[3] = {};
    point = GetIntegerList(text, values, 3) == 2 ? TCoordonnee(values[0], values[1]) : CoordonneeErreur;
    AfficheValPoint(point, field);
}

void AfficheValPolygone(const TCoordonnee* points, unsigned n, TEditCR* const* fields)
{
    for (unsigned i = 0; i < n; ++i)
        AfficheValPoint(points[i], fields[i]);
}

void ReleveValPolygone(TCoordonnee* points, unsigned n, TEditCR* const* fields)
{
    for (unsigned i = 0; i < n; ++i)
        ReleveValPoint(points[i], fields[i]);
}

void AfficheValPoint(TCoordonnee point, TPoint position, TDC& dc, char letter)
{
    char text[24];
    if (point.Existe())
        std::snprintf(text, sizeof text, "%c:%d;%d", letter, point.x, point.y);
    else
        std::snprintf(text, sizeof text, "%c", letter);
    dc.TextOut(position, text);
}

void AfficheValPolygone(const TCoordonnee* points, unsigned n, TPoint position, TDC& dc)
{
    // Entry i goes i line heights below the start: the third, i = 2, is lettered C and lies 2 *
    // uHauteurLigne down.
    for (unsigned i = 0; i < n; ++i)
        AfficheValPoint(points[i], TPoint(position.x, position.y + static_cast<int>(i) * uHauteurLigne), dc,
                        static_cast<char>('A' + i));
}

void AfficheValLigne(const TLigne& line, TPoint position, TDC& dc)
{
    const TCoordonnee ends[2] = {line.A, line.B};
    AfficheValPolygone(ends, 2, position, dc);
}

void AfficheValQuad(const TQuadrilatere& quad, TPoint position, TDC& dc)
{
    const TCoordonnee corners[4] = {quad.A, quad.B, quad.C, quad.D};
    AfficheValPolygone(corners, 4, position, dc);
}
