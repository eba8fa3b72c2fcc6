#include <algorithm>
#include <cmath>
#include <numbers>

#include "symbol/geometry.h"
#include "tests/symbol/report_expect.h"

namespace {

using GeometryTest = SymbolReports;
constexpr float kPi = std::numbers::pi_v<float>;

TEST_F(GeometryTest, VectorsRoundToCoordinatesHalfAwayFromZero)
{
    EXPECT_EQ(TCoordonnee(TVecteur(2.5f, -2.5f)), TCoordonnee(3, -3));
    EXPECT_EQ(TCoordonnee(TVecteur(0.0f, -0.4f)), TCoordonnee(0, 0));
    EXPECT_EQ(Count(), 0u);
    EXPECT_EQ(TCoordonnee(TVecteur(40000.0f, 0)).x, static_cast<std::int16_t>(40000));
    EXPECT_EQ(Count(), 1u);
    EXPECT_EQ(Last().module, "WGEOMETR");
    EXPECT_EQ(Last().reference, 291u);
}

TEST_F(GeometryTest, BytePointsKeepTheLowByte)
{
    uCOORDONNEE u = Cv_uCoordonnee(TCoordonnee(256, 10));
    EXPECT_EQ(u.x, 0);
    EXPECT_EQ(u.y, 10);
    EXPECT_EQ(Last().reference, 343u);
    symbol_report::OublieSignalements();
    u = Cv_uCoordonnee(TVecteur(300.4f, 2.6f));
    EXPECT_EQ(u.x, 300 & 0xFF);
    EXPECT_EQ(u.y, 3);
    EXPECT_EQ(Count(), 0u);
    EXPECT_EQ(TCoordonnee(uCOORDONNEE{200, 7}), TCoordonnee(200, 7));
}

TEST_F(GeometryTest, ExistencePredicates)
{
    EXPECT_FALSE(TBipoint(0, 0, 0, 0).Existe());
    EXPECT_TRUE(TBipoint(0, 0, 0, 1).Existe());
    EXPECT_FALSE(TBipoint(1, 2, 0x7FFF, 4).Existe());
    EXPECT_FALSE(BipointErreur.Existe());
    EXPECT_FALSE(CoordonneeErreur.Existe());
    EXPECT_FALSE(TCoordonnee(5, 0x7FFF).Existe());
    EXPECT_FALSE(LigneErreur.Existe());
    EXPECT_FALSE(VecteurErreur.Existe());
    EXPECT_FALSE(TDroite(TCoordonnee(4, 4), TCoordonnee(4, 4)).Existe());
    EXPECT_TRUE(TDroite(TCoordonnee(4, 4), TCoordonnee(4, 4)).EstNul());
    EXPECT_FALSE(DroiteErreur.Existe());
    EXPECT_TRUE(TDroite(0, 1, -3).Existe());
    EXPECT_TRUE(TDroite(TVecteur(1, 1), TVecteur(2, 0), 1).Existe());
    EXPECT_FALSE(TDroite(TVecteur(1, 1), TVecteur(2, 0), 2).Existe());
}

TEST_F(GeometryTest, LineLengthIsRoundedAndClamped)
{
    TLigne horizontale(TCoordonnee(10, 5), TCoordonnee(210, 5));
    EXPECT_EQ(horizontale.Longueur(), 200);
    EXPECT_EQ(horizontale.lg, 200);
    TLigne diagonale(TCoordonnee(0, 0), TCoordonnee(212, 212));  // 299.8
    EXPECT_EQ(diagonale.Longueur(), 255);
    TLigne extreme(TCoordonnee(-32768, -32768), TCoordonnee(32767, 32767));
    EXPECT_EQ(extreme.Longueur(), 255);
    TLigne courte(TCoordonnee(0, 0), TCoordonnee(1, 1));  // 1.414
    EXPECT_EQ(courte.Longueur(), 1);
    EXPECT_EQ(Count(), 0u);

    // The squared length is exact and never clamped.
    EXPECT_EQ(horizontale.LongueurCarree(), 40000);
    EXPECT_EQ(extreme.LongueurCarree(), 2LL * 65535 * 65535);
    EXPECT_FALSE(courte.EstNulle());
    const TLigne point(TCoordonnee(7, -3), TCoordonnee(7, -3));
    EXPECT_TRUE(point.EstNulle());
    EXPECT_EQ(point.LongueurCarree(), 0);
}

TEST_F(GeometryTest, LineTableEntriesConvertBothWays)
{
    TLigne l(TCoordonnee(1, 2), TCoordonnee(250, 3));
    l.lg = 249;
    LIGNE_AB e = Cv_ligne(l);
    EXPECT_EQ(e.lg, 249);
    EXPECT_EQ(e.zero, 0);
    EXPECT_EQ(TLigne(e).B, TCoordonnee(250, 3));
    EXPECT_EQ(TVecteur(e).x, 249.0f);
    EXPECT_EQ(TVecteur(e).y, 1.0f);
}

TEST_F(GeometryTest, VectorTolerances)
{
    EXPECT_TRUE(TVecteur(0.005f, 0.005f).EstNul());
    EXPECT_EQ(TVecteur(0.005f, 0.005f).Orientation(), kFlottantIndefini);
    EXPECT_FLOAT_EQ(TVecteur(0, 2).Orientation(), kPi / 2);
    EXPECT_TRUE(TVecteur(1, 1) == TVecteur(1.005f, 1));
    EXPECT_FALSE(TVecteur(1, 1) == TVecteur(1.02f, 1));
    EXPECT_FLOAT_EQ(TVecteur(1, 2) * TVecteur(3, 4), 11);
    EXPECT_FLOAT_EQ(TVecteur(1, 2) ^ TVecteur(3, 4), -2);
}

TEST_F(GeometryTest, OrdonneCroissantSortsEveryOrder)
{
    const float valeurs[][3] = {{1, 2, 3}, {1, 3, 2}, {2, 1, 3}, {2, 3, 1}, {3, 1, 2}, {3, 2, 1}, {2, 2, 1}, {1, 2, 2}};
    for (const auto& v : valeurs) {
        TVecteur3 t(v[0], v[1], v[2]);
        t.OrdonneCroissant();
        float attendu[3] = {v[0], v[1], v[2]};
        std::sort(attendu, attendu + 3);
        // The same three values, in order: a sum or an order alone would pass {1, 1, 4} for {1, 2, 3}.
        EXPECT_EQ(t.a, attendu[0]);
        EXPECT_EQ(t.b, attendu[1]);
        EXPECT_EQ(t.c, attendu[2]);
    }
}

TEST_F(GeometryTest, AnglesBetweenVectors)
{
    EXPECT_FLOAT_EQ(Angle({1, 0}, {0, 1}), kPi / 2);
    EXPECT_FLOAT_EQ(Angle({1, 0}, {0, -1}), -kPi / 2);
    EXPECT_EQ(Angle({0.005f, 0}, {0, 1}), 0);
    EXPECT_FLOAT_EQ(cosAngle({2, 0}, {1, 1}), std::sqrt(0.5f));
    EXPECT_FLOAT_EQ(sinAngle({2, 0}, {1, 1}), std::sqrt(0.5f));
    EXPECT_FLOAT_EQ(tanAngle({2, 0}, {1, 1}), 1);
}

TEST_F(GeometryTest, UnitaireOfANullVectorTracesOnly)
{
    TVecteur u = TVecteur(0, 0).Unitaire();
    EXPECT_EQ(u.x, 1);
    EXPECT_EQ(u.y, 0);
    EXPECT_TRUE(Last().trace);
    EXPECT_EQ(Last().reference, 540u);
    EXPECT_FLOAT_EQ(TVecteur(3, 4).Unitaire().y, 0.8f);
}

TEST_F(GeometryTest, BarycentreAndRotation)
{
    TVecteur g = TVecteur::Barycentre({0, 0}, 1, {10, 20}, 3);
    EXPECT_FLOAT_EQ(g.x, 7.5f);
    EXPECT_FLOAT_EQ(g.y, 15);
    EXPECT_FALSE(TVecteur::Barycentre({0, 0}, 1, {1, 1}, -1).Existe());
    EXPECT_EQ(Last().reference, 870u);
    TVecteur p = TVecteur(1, 0).Pivote(kPi / 2);
    EXPECT_NEAR(p.x, 0, 1e-6);
    EXPECT_NEAR(p.y, 1, 1e-6);
    TVecteur q = TVecteur(12, 10).Pivote(TVecteur(10, 10), std::numbers::pi);
    EXPECT_NEAR(q.x, 8, 1e-5);
    EXPECT_NEAR(q.y, 10, 1e-5);
}

TEST_F(GeometryTest, IntersectionOfLines)
{
    TVecteur p = TDroite(1, 0, -10).Intersection(TDroite(0, 1, -20));
    EXPECT_FLOAT_EQ(p.x, 10);
    EXPECT_FLOAT_EQ(p.y, 20);
    EXPECT_FALSE(TDroite(1, -1, 0).Intersection(TDroite(1, -1, 5)).Existe());
    EXPECT_FALSE(DroiteErreur.Intersection(TDroite(0, 1, 0)).Existe());
}

TEST_F(GeometryTest, ParallelismOverTheImageSpan)
{
    const TDroite y_egal_x(1, -1, 0);
    EXPECT_EQ(y_egal_x.Paralleles(TDroite(1, -1, 5)), 1);
    EXPECT_EQ(y_egal_x.Paralleles(TDroite(1.00003f, -1, 0)), 1);
    EXPECT_EQ(y_egal_x.Paralleles(TDroite(1.00005f, -1, 0)), 0);
    EXPECT_EQ(TDroite(0.001f, 1, 0).Paralleles(TDroite(1, 0, -3)), 0);
    EXPECT_EQ(TDroite(1, 0, 0).Paralleles(TDroite(1, 0.00001f, -3)), 1);
    EXPECT_EQ(Count(), 0u);
    EXPECT_EQ(y_egal_x.Paralleles(DroiteErreur), 0);
    EXPECT_EQ(Last().reference, 417u);
}

TEST_F(GeometryTest, VanishingPointOfAPencil)
{
    TVecteur point;
    int fini = -1;
    EXPECT_EQ(TDroite::CalculeFuiteFaisceau(TDroite(0, 1, 0), TDroite(0, 1, -9), &point, &fini), 1);
    EXPECT_EQ(fini, 0);
    EXPECT_FLOAT_EQ(point.x, -1);
    EXPECT_FLOAT_EQ(point.y, 0);
    EXPECT_EQ(TDroite::CalculeFuiteFaisceau(TDroite(0, 1, -4), TDroite(1, 0, -3), &point, &fini), 1);
    EXPECT_EQ(fini, 1);
    EXPECT_FLOAT_EQ(point.x, 3);
    EXPECT_FLOAT_EQ(point.y, 4);
    EXPECT_EQ(TDroite::CalculeFuiteFaisceau(TDroite(0, 1, 0), DroiteErreur, &point, &fini), 0);
    EXPECT_EQ(Last().reference, 635u);
}

TEST_F(GeometryTest, SideAndDistanceOfAPoint)
{
    const TVecteur P(0, 0), Q(1, 0);
    EXPECT_EQ(TVecteur(0, -1).DroiteOuGaucheDroite(P, Q), 1);
    EXPECT_EQ(TVecteur(0, 1).DroiteOuGaucheDroite(P, Q), -1);
    EXPECT_EQ(TVecteur(5, 0).DroiteOuGaucheDroite(P, Q), 0);
    EXPECT_FLOAT_EQ(TVecteur(3, -2).DistanceAlgebriqueDroite(P, {2, 0}), 2);
    EXPECT_FLOAT_EQ(TVecteur(3, 2).DistanceCarreeAlgebriqueDroite(P, {2, 0}), -4);
    EXPECT_FLOAT_EQ(TVecteur(3, 4).Distance(TDroite(0, 2, 0)), 4);
    EXPECT_FLOAT_EQ(TDroite(0, 2, 0).DistanceCarree(TVecteur(3, 4)), 16);
    EXPECT_EQ(TVecteur(3, 4).Distance(DroiteErreur), kFlottantIndefini);
    EXPECT_TRUE(TVecteur(3, 0.005f).AppartientDroite(TDroite(0, 1, 0)));
    EXPECT_FALSE(TVecteur(3, 0.005f).AppartientDroite(DroiteErreur));
    EXPECT_EQ(Last().reference, 1058u);
}

TEST_F(GeometryTest, SteepnessTests)
{
    EXPECT_TRUE(TDroite(1, 0, -5).EstVerticale());
    EXPECT_FALSE(TDroite(1, 0.0001f, 0).EstVerticale());
    EXPECT_TRUE(TDroite(0, 1, -5).EstHorizontale());
    EXPECT_FALSE(TDroite(1, 1, 0).EstHorizontale());
    EXPECT_FALSE(DroiteErreur.EstVerticale());
    EXPECT_EQ(Last().reference, 387u);
    EXPECT_TRUE(TDroite(1, 0, 0).PlusRaide(TDroite(1, -1, 0)));
    EXPECT_TRUE(TDroite(0.1f, 1, 0).MoinsRaide(TDroite(1, -1, 0)));
    EXPECT_FALSE(TDroite(1, -1, 0).MoinsRaide(TDroite(2, -2, 7)));
    EXPECT_FALSE(TDroite(1, -1, 0).PlusRaide(TDroite(2, -2, 7)));
    EXPECT_TRUE(TDroite(std::sin(0.2f), -std::cos(0.2f), 0).EstDroiteEtPasOblique());
    EXPECT_FALSE(TDroite(1, -1, 0).EstDroiteEtPasOblique());
    EXPECT_TRUE(TDroite(1, -0.1f, 0).EstDroiteEtPasOblique());
}

TEST_F(GeometryTest, BisectorsAndTurnedLines)
{
    TDroite s, t;
    ASSERT_EQ(TDroite(0, 1, 0).Bissectrice(TDroite(1, 0, 0), &s, &t), 1);
    EXPECT_TRUE(TVecteur(5, -5).AppartientDroite(s));
    EXPECT_TRUE(TVecteur(5, 5).AppartientDroite(t));
    EXPECT_EQ(TDroite(0, 1, 0).Bissectrice(TDroite(0, 1, 4), &s, &t), 0);
    TDroite tournee = TDroite::Horizontale(0).Pivote(std::numbers::pi / 2);
    EXPECT_TRUE(tournee.EstVerticale());
    TDroite autour = TDroite::Horizontale(10).Pivote(TVecteur(10, 10), std::numbers::pi / 2);
    EXPECT_TRUE(TVecteur(10, 55).AppartientDroite(autour));
}

TEST_F(GeometryTest, LeastSquaresLine)
{
    const TVecteur montee[] = {{0, 1}, {1, 2}, {2, 3}};
    TDroite d;
    ASSERT_EQ(InterpolationLineaireX(montee, 3, &d), 1);
    EXPECT_FLOAT_EQ(d.a, 1);
    EXPECT_FLOAT_EQ(d.b, -1);
    EXPECT_FLOAT_EQ(d.c, 1);
    const TVecteur verticale[] = {{4, 0}, {4, 7}};
    ASSERT_EQ(InterpolationLineaireX(verticale, 2, &d), 1);
    EXPECT_FLOAT_EQ(d.a, 1);
    EXPECT_FLOAT_EQ(d.b, 0);
    EXPECT_FLOAT_EQ(d.c, -4);
    EXPECT_EQ(InterpolationLineaireX(nullptr, 2, &d), 0);
    TVecteur m(9, 9);
    EXPECT_EQ(Moyenne_Courbe(nullptr, 3, &m), 0);
    EXPECT_EQ(m.x, 9);
}

TEST_F(GeometryTest, TrianglesFromSideLengths)
{
    EXPECT_EQ(TypeTriangle3longu(3, 4, 5), 1);
    EXPECT_EQ(TypeTriangle3longu(1, 2, 3), 0);
    EXPECT_EQ(TypeTriangle3longu(1, 2, 4), -1);
    float aire = -1;
    EXPECT_EQ(AireTriangle3longu(3, 4, 5, &aire), 1);
    EXPECT_FLOAT_EQ(aire, 6);
    EXPECT_EQ(AireTriangle3longu(1, 2, 4, &aire), 0);
    EXPECT_EQ(aire, 0);
    TVecteur3 angles;
    EXPECT_EQ(AnglesTriangle3longu(1, 2, 3, &angles), 1);
    EXPECT_EQ(angles.a, 0);
    EXPECT_EQ(angles.b, 0);
    EXPECT_FLOAT_EQ(angles.c, 3.1415927f);
    EXPECT_EQ(AnglesTriangle3longu(3, 4, 5, &angles), 1);
    EXPECT_NEAR(angles.a, 0.6435, 1e-4);
    EXPECT_NEAR(angles.b, 0.9273, 1e-4);
    EXPECT_NEAR(angles.c, kPi / 2, 1e-5);
    EXPECT_EQ(AnglesTriangle3longu(1, 2, 4, &angles), 0);
    EXPECT_TRUE(angles.EstNul());
}

TEST_F(GeometryTest, TrianglePlatTestsCollinearity)
{
    EXPECT_TRUE(TrianglePlat({0, 0}, {0.001f, 0}, {5, 9}));
    EXPECT_TRUE(TrianglePlat({0, 0}, {2, 2}, {7, 7}));
    EXPECT_FALSE(TrianglePlat({0, 0}, {2, 2}, {7, 8}));
}

TEST_F(GeometryTest, QuadrilateralFromARectangleAndItsCentre)
{
    TQuadrilatere q(RECT{10, 20, 30, 40});
    EXPECT_EQ(q, TQuadrilatere({10, 20}, {30, 20}, {30, 40}, {10, 40}));
    TVecteur c = q.Centre();
    EXPECT_FLOAT_EQ(c.x, 20);
    EXPECT_FLOAT_EQ(c.y, 30);
    EXPECT_FALSE(TQuadrilatere({0, 0}, {0, 0}, {0, 0}, {0, 0}).Centre().Existe());
    EXPECT_EQ(TBipoint(RECT{1, 2, 3, 4}), TBipoint(1, 2, 3, 4));
    const POINT p = TCoordonnee(POINT{-7, 300});
    EXPECT_EQ(p, (POINT{-7, 300}));
}

}  // namespace
