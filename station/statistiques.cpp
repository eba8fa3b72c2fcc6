/*
 * Displays the image statistics and the covariance matrix, then waits for a key or button.
 * Aff_stat only prints the shared results, so they must be computed beforehand, as F8_stat does
 * with Stat_image; Affcov computes its own matrix.
 */
#include "imaging/planes.h"
#include "imaging/statistics.h"
#include "platform/dos/bgi.h"
#include "station/dialogues.h"
#include "station_services/souris.h"
#include "station/touches.h"

#include <cstdio>

namespace {

// forme must hold exactly one conversion for a double.
void valeur_a(int x, int y, const char* forme, double v)
{
    char texte[24];
    std::snprintf(texte, sizeof texte, forme, v);
    dos::outtextxy(x, y, texte);
}

}  // namespace

void Aff_stat()
{
    dos::setcolor(dos::WHITE);
    dos::rectangle(0, 360, 319, 389);
    dos::rectangle(321, 360, 639, 389);
    dos::outtextxy(7, 365, "MOYENNE    : ");
    dos::outtextxy(7, 378, "ECART TYPE : ");
    dos::outtextxy(328, 365, "ENTROPIE   : ");
    dos::outtextxy(328, 378, "MINIMUM    : ");
    dos::outtextxy(488, 378, "MAXIMUM    : ");
    dos::setcolor(dos::LIGHTRED);
    valeur_a(111, 365, "%.6g", moy_image);
    valeur_a(111, 378, "%.6g", ec_type_image);
    valeur_a(432, 365, "%.6g", entropie_image);
    valeur_a(432, 378, "%.0f", min_image);
    valeur_a(592, 378, "%.0f", max_image);
    Aff_mes_cent(405, "TOUCHE OU BOUTON POUR SORTIR !!!");
    Att_sour_clav();
}

// n must lie between 1 and 8, the size of the array.
void Affcov(int n)
{
    float cov[8][8] = {};
    Covariance(cov, n);
    dos::cleardevice();
    dos::setcolor(dos::WHITE);
    Aff_mes_cent(130, "MATRICE DE COVARIANCE");
    // Columns are 80 pixels wide and centred on 320: for n = 4 they start at 160, 240, 320 and
    // 400.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            valeur_a(80 * j - 40 * n + 320, 20 * i + 160, "%.6g", cov[i][j]);
    Att_sour_clav();
    dos::cleardevice();
}
