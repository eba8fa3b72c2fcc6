/*
 * Measures one labelled object, then draws its components on request, using the bits of the
 * destination plane as separate layers. Mesure_objet must run first: it fills the two car_obj
 * records, points_contour and the contour tables TABX and TABY, which Fourier reads again;
 * Polygone also relies on points_contour. Composantes clears the plane, lets the chosen case draw
 * and sends the result to the board. Measuring another object in between replaces the shared
 * tables, so an earlier points_contour would no longer describe them.
 */
#include "station/composantes.h"

#include "imaging/board.h"
#include "imaging/contour.h"
#include "imaging/fft.h"
#include "imaging/planes.h"
#include "imaging/point_ops.h"
#include "platform/dos/bgi.h"
#include "platform/dos/console.h"
#include "station/choix_conv.h"
#include "station/dialogues.h"
#include "station/saisie.h"
#include "station_services/ecran.h"
#include "station_services/err_alloc.h"
#include "station_services/souris.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <new>

namespace {

constexpr float kQuatrePi = 12.56636f;

struct Bords {
    int gauche[256] = {}, droite[256] = {};
    int enveloppe_gauche[256] = {}, enveloppe_droite[256] = {};
};

// The object's edges from a bit, and its convex envelope from them into another bit.
void enveloppe(const Objet_choisi& o, int bit_objet, int bit_enveloppe)
{
    // Const_Pce works from the edges Const_Obj_Equ has just found, and Decod_Seg draws from its
    // result, so the object must already be present in bit_objet.
    Bords b;
    Const_Obj_Equ(o.xmin, o.xmax, o.ymin, o.ymax, bit_objet, b.gauche, b.droite);
    Const_Pce(o.ymin, o.ymax, b.gauche, b.droite, b.enveloppe_gauche, b.enveloppe_droite);
    Decod_Seg(o.ymin, o.ymax, bit_enveloppe, b.enveloppe_gauche, b.enveloppe_droite);
}

void objet_en(const Objet_choisi& o, int valeur)
{
    Const_Obj(o.xmin, o.xmax, o.ymin, o.ymax, o.numero, valeur);
}

// A number typed at text column 54 of row 25, after a prompt drawn at (150, 387) in a cleared strip.
long lire_nombre(const char* prompt, int x1, int y1, int x2, int y2, long min, long max)
{
    // Asks again until the line holds exactly one number within the bounds, so callers use the
    // result without a further test.
    for (;;) {
        Eff_fen(x1, y1, x2, y2);
        dos::setcolor(dos::LIGHTRED);
        dos::outtextxy(150, 387, prompt);
        dos::gotoxy(54, 25);
        char ligne[16];
        dos::read_line(ligne, sizeof ligne);
        long v = 0;
        int donnes = 0;
        if (Lire_entiers(ligne, &v, 1, &donnes) && donnes == 1 && v >= min && v <= max)
            return v;
    }
}

template <typename T>
std::unique_ptr<T[]> tableau(int n, const char* nom)
{
    // nothrow turns a failed allocation into a null pointer, reported under the array's name; the
    // empty parentheses start numeric arrays at zero.
    std::unique_ptr<T[]> t(new (std::nothrow) T[n]());
    if (!t)
        Err_alloc(nom);
    return t;
}

}  // namespace

void Mesure_objet(Objet_choisi& o, const Tables_objets& t)
{
    const int s = o.numero;
    car_obj& objet = o.objet;
    car_obj& ec = o.enveloppe;
    Eff(destin);
    objet_en(o, 128);
    float perimetre = 0;
    Perim(o.xmin, o.xmax, o.ymin, o.ymax, &perimetre, 128);
    objet.xmin = static_cast<std::int16_t>(o.xmin);
    objet.xmax = static_cast<std::int16_t>(o.xmax);
    objet.ymin = static_cast<std::int16_t>(o.ymin);
    objet.ymax = static_cast<std::int16_t>(o.ymax);
    objet.sur = static_cast<std::int32_t>(t.sur[s]);
    objet.cgx = static_cast<std::int32_t>(t.cgx[s]);
    objet.cgy = static_cast<std::int32_t>(t.cgy[s]);
    objet.nbtrous = static_cast<std::int16_t>(t.trous[s]);
    objet.per = perimetre;
    // Squared perimeter over four pi times the area: an ideal disc gives 1, a 10 by 10 square with
    // perimeter 40 about 1.27. A zero area gives 0 instead of a division.
    objet.compac = objet.sur > 0 ? perimetre * perimetre / (objet.sur * kQuatrePi) : 0;
    Moments(&objet, 128);
    Cal_orien(&objet);
    float exterieur = 0;
    // The contour tables filled here feed Cal_l_h_rectmin just below, so the two calls cannot be
    // exchanged.
    o.points_contour = Constab_context(&objet, 128, destin, TABX, TABY, connex, &exterieur);
    Cal_l_h_rectmin(&objet, static_cast<unsigned>(o.points_contour), TABX, TABY);
    Conto(o.xmin, o.xmax, o.ymin, o.ymax, 128, 32);
    enveloppe(o, 128, 64);
    Surf(o.xmin, o.xmax, o.ymin, o.ymax, &ec.sur, &ec.cgx, &ec.cgy, 64);
    Perim(o.xmin, o.xmax, o.ymin, o.ymax, &ec.per, 64);
    ec.compac = ec.sur > 0 ? ec.per * ec.per / (ec.sur * kQuatrePi) : 0;
    Trfen(o.xmin, o.xmax, o.ymin, o.ymax, 16, destin);
    Trfret(destin, objet.cgx, objet.cgy);
    Transfert(destin);
    // Both records receive the same ratio of envelope area to object area: 120 over 100 gives 1.2.
    objet.t_concav = ec.t_concav = objet.sur > 0 ? static_cast<float>(ec.sur) / objet.sur : 0;
    Visu_param_obj(s, objet);
    Visu_param_ec(ec);
}

void Composantes(Objet_choisi& o)
{
    for (;;) {
        const char c = Viscomp_conv();
        if (c == 27)
            return;
        // Without this, layers left by the last choice would show through the next one.
        Eff(destin);
        switch (c) {
        case '0': objet_en(o, 128); break;
        case '1':
            objet_en(o, 144);
            Transfert(destin);
            Const_squel(o.xmin, o.xmax, o.ymin, o.ymax, 128, 64);
            break;
        case '2':
            objet_en(o, 16);
            enveloppe(o, 16, 128);
            break;
        case '3':
            objet_en(o, 16);
            // The concavities come from two layers, the object in 16 and the envelope in 1, so
            // both must be drawn before Const_Concav.
            enveloppe(o, 16, 1);
            Const_Concav(o.xmin, o.xmax, o.ymin, o.ymax, 16, 1, 128);
            break;
        case '4':
            objet_en(o, 16);
            Conto(o.xmin, o.xmax, o.ymin, o.ymax, 16, 128);
            break;
        case '5': Polygone(o); break;
        case '6': Fourier(o); break;
        default: break;
        }
        Transfert(destin);
    }
}

void Polygone(const Objet_choisi& o)
{
    const long d = lire_nombre("Seuil de distance (0-360) ? : ", 1, 370, 638, 400, 0, 360);
    // The threshold is stored squared: 10 gives 100, and the largest, 360, gives 129600, too much
    // for 16 bits.
    seuil_dis = static_cast<std::int32_t>(d * d);
    objet_en(o, 16);
    Remp_tabsom(o.points_contour);
    Decod_tabsom(destin, 64, static_cast<unsigned>(o.points_contour));
    const int sommets = Decod_som(destin, 128, static_cast<unsigned>(o.points_contour));
    Transfert(destin);
    Eff_fen(1, 370, 638, 400);
    char texte[64];
    std::snprintf(texte, sizeof texte, " Nombre de sommets du polygone : %d", sommets);
    dos::setcolor(dos::LIGHTRED);
    dos::outtextxy(150, 387, texte);
    Att_sour_clav();
    Eff_fen(1, 370, 638, 400);
}

void Garde_raies(scomplex* coefficients, std::uint16_t* modules, int N, int raies)
{
    const int impair = raies % 2, m = raies / 2;
    for (int k = 0; k < N; ++k) {
        if (k >= m + impair && k < N - m) {
            coefficients[k] = scomplex{0, 0};
            modules[k] = 0;
        } else {
            // Held at 65535, since a larger float has no defined conversion to 16 bits.
            const float module = modf_m(coefficients[k]);
            modules[k] = static_cast<std::uint16_t>(module < 65535.0f ? module : 65535.0f);
        }
    }
}

void Fourier(const Objet_choisi& o)
{
    Eff_fen(1, 360, 638, 420);
    objet_en(o, 16);
    Conto(o.xmin, o.xmax, o.ymin, o.ymax, 16, 128);
    const int n = o.points_contour;
    if (n <= 1) {
        dos::setcolor(dos::LIGHTRED);
        Aff_mes_cent(367, "Surface=1 ==> FFT impossible !!");
        Aff_mes_cent(387, "TOUCHE OU SOURIS POUR SORTIR");
        Att_sour_clav();
        Eff_fen(1, 367, 638, 400);
        return;
    }
    const int N = Taille_fft(n);
    auto entree = tableau<scomplex>(N, "entree");
    auto sortie = tableau<scomplex>(N, "sortie");
    for (;;) {
        const char r = Choix_oui_non("Seuillage de la FFT ?");
        if (r == 27)
            break;
        int raies = N;
        if (r == 'o' || r == 'O')
            raies = static_cast<int>(lire_nombre(" Nombre de raies à conserver ? : ", 100, 360, 500, 420, 1, N));
        {
            // The n contour points are resampled to N, x as the real part and y as the imaginary
            // one. This is done again on each pass because ifft writes its result over entree.
            auto x = tableau<float>(N, "TAB1_X");
            auto y = tableau<float>(N, "TAB1_Y");
            Const_Tab_Inter(TABX, static_cast<unsigned>(n), static_cast<unsigned>(N), x.get());
            Const_Tab_Inter(TABY, static_cast<unsigned>(n), static_cast<unsigned>(N), y.get());
            for (int k = 0; k < N; ++k)
                entree[k] = scomplex{x[k], y[k]};
        }
        fft(N, entree.get(), sortie.get());
        {
            auto modules = tableau<std::uint16_t>(N, "sort");
            Garde_raies(sortie.get(), modules.get(), N, raies);
            Trace1_int(modules.get(), "FFT DU CONTOUR DE L'OBJET", N);
        }
        ifft(N, sortie.get(), entree.get());
        Eff(destin);
        objet_en(o, 16);
        for (int k = 0; k < N; ++k) {
            // Rounds to the nearest pixel, 12.6 to 13. A curve rebuilt from few lines may leave
            // the plane, hence the range test before the write.
            const int x = static_cast<int>(std::floor(entree[k].re + 0.5));
            const int y = static_cast<int>(std::floor(entree[k].im + 0.5));
            if (x >= 0 && x < 256 && y >= 0 && y < 256)
                destin[y * 256 + x] |= 128;
        }
        Transfert(destin);
    }
    Visu_param_obj(o.numero, o.objet);
    Visu_param_ec(o.enveloppe);
}
