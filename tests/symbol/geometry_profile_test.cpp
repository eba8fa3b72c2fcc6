#include <string>
#include <vector>

#include "symbol/geometry_profile.h"
#include "tests/support/file_bytes.h"
#include "tests/symbol/report_expect.h"

namespace {

using GeometryProfileTest = SymbolReports;

constexpr const char* kSection = "Lecture de symbole";
const TQuadrilatere kCadre({10, 20}, {200, 20}, {200, 180}, {10, 180});
const TQuadrilatere kDefaut({1, 2}, {3, 4}, {5, 6}, {7, 8});

// The reader's profile holding the quadrilateral "ABCD" with corner C valued as given (absent for null).
std::string ProfilABCD(const char* valeurC)
{
    std::string texte = "[Lecture de symbole]\r\nABCD.A=10,20\r\nABCD.B=200,20\r\n";
    if (valeurC != nullptr)
        texte += std::string("ABCD.C=") + valeurC + "\r\n";
    return texte + "ABCD.D=10,180\r\n";
}

TEST_F(GeometryProfileTest, QuadrilateralGoesToFourKeysAndComesBack)
{
    EXPECT_EQ(WritePrivateQuad(kSection, "ABCD", kCadre, "lecteur.ini"), 1);
    EXPECT_EQ(test_support::read_bytes(dossier.file("lecteur.ini")), ProfilABCD("200,180"));
    EXPECT_EQ(GetPrivateQuad(kSection, "ABCD", QuadrilatereErreur, "lecteur.ini"), kCadre);
}

TEST_F(GeometryProfileTest, OneBadCornerGivesTheWholeDefault)
{
    struct Cas {
        const char* valeurC;
        bool lisible;
    };
    const Cas cas[] = {
        {"200,180", true}, {"200;180", true}, {nullptr, false}, {"200", false}, {"", false}, {"coin", false},
    };
    for (const Cas& c : cas) {
        test_support::write_bytes(dossier.file("lecteur.ini"), ProfilABCD(c.valeurC));
        EXPECT_EQ(GetPrivateQuad(kSection, "ABCD", kDefaut, "lecteur.ini"), c.lisible ? kCadre : kDefaut)
            << (c.valeurC ? c.valeurC : "(absent)");
    }
}

TEST_F(GeometryProfileTest, PolygonVerticesFollowTheCharacterSetAfterZ)
{
    std::vector<TCoordonnee> sommets;
    std::string attendu = "[Figures]\r\n";
    for (int i = 0; i < 28; ++i) {
        sommets.emplace_back(static_cast<std::int16_t>(i), static_cast<std::int16_t>(-3 * i));
        attendu += "N." + std::string(1, static_cast<char>('A' + i)) + "=" + std::to_string(i) + "," +
                   std::to_string(-3 * i) + "\r\n";
    }
    EXPECT_EQ(WritePrivatePolygon("Figures", "N", sommets.data(), 28, "figures.ini"), 1);
    const std::string ecrit = test_support::read_bytes(dossier.file("figures.ini"));
    EXPECT_EQ(ecrit, attendu);
    EXPECT_NE(ecrit.find("N.Z=25,-75\r\nN.[=26,-78\r\nN.\\=27,-81\r\n"), std::string::npos);

    std::vector<TCoordonnee> lus(28, TCoordonnee(99, 99));
    EXPECT_EQ(GetPrivatePolygon(lus.data(), 28, "Figures", "N", TPoint(-1, -1), "figures.ini"), 1);
    EXPECT_EQ(lus, sommets);
}

TEST_F(GeometryProfileTest, PolygonVerticesFallBackOneByOne)
{
    test_support::write_bytes(dossier.file("figures.ini"), "[Figures]\r\nP.A=1,2\r\nP.C=5\r\nP.D=7;8\r\n");
    TCoordonnee lus[4];
    EXPECT_EQ(GetPrivatePolygon(lus, 4, "Figures", "P", TPoint(-1, -9), "figures.ini"), 1);
    const TCoordonnee attendu[4] = {{1, 2}, {-1, -9}, {-1, -9}, {7, 8}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(lus[i], attendu[i]) << i;
}

// Keys are compared without regard to case: a 33rd vertex ("N.a") would overwrite the first.
TEST_F(GeometryProfileTest, PolygonsStopBeforeKeysThatCollide)
{
    std::vector<TCoordonnee> sommets;
    for (int i = 0; i < 33; ++i)
        sommets.emplace_back(static_cast<std::int16_t>(i), static_cast<std::int16_t>(i + 100));

    EXPECT_EQ(WritePrivatePolygon("Figures", "N", sommets.data(), 32, "figures.ini"), 1);
    std::vector<TCoordonnee> lus(32);
    EXPECT_EQ(GetPrivatePolygon(lus.data(), 32, "Figures", "N", TPoint(-1, -1), "figures.ini"), 1);
    EXPECT_EQ(lus, std::vector<TCoordonnee>(sommets.begin(), sommets.begin() + 32));
    EXPECT_NE(test_support::read_bytes(dossier.file("figures.ini")).find("N.`=31,131\r\n"), std::string::npos);

    EXPECT_EQ(WritePrivatePolygon("Figures", "M", sommets.data(), 33, "grand.ini"), 0);
    EXPECT_FALSE(test_support::file_exists(dossier.file("grand.ini")));
    std::vector<TCoordonnee> rien(33, TCoordonnee(5, 5));
    EXPECT_EQ(GetPrivatePolygon(rien.data(), 33, "Figures", "N", TPoint(-1, -1), "figures.ini"), 0);
    EXPECT_EQ(rien, std::vector<TCoordonnee>(33, TCoordonnee(5, 5)));
}

TEST_F(GeometryProfileTest, NullArgumentsAndEmptyPolygonsWriteAndReadNothing)
{
    const TCoordonnee sommets[2] = {{1, 1}, {2, 2}};
    struct Cas {
        const char* section;
        const char* name;
        bool avecPoints;
        std::uint8_t n;
        const char* file;
    };
    const Cas cas[] = {
        {nullptr, "N", true, 2, "vide.ini"}, {"S", nullptr, true, 2, "vide.ini"}, {"S", "N", false, 2, "vide.ini"},
        {"S", "N", true, 0, "vide.ini"},     {"S", "N", true, 2, nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "section " << (c.section != nullptr) << " name " << (c.name != nullptr)
                                        << " points " << c.avecPoints << " n " << int(c.n));
        EXPECT_EQ(WritePrivatePolygon(c.section, c.name, c.avecPoints ? sommets : nullptr, c.n, c.file), 0);
        TCoordonnee lus[2] = {{7, 7}, {7, 7}};
        EXPECT_EQ(GetPrivatePolygon(c.avecPoints ? lus : nullptr, c.n, c.section, c.name, TPoint(0, 0), c.file), 0);
        EXPECT_EQ(lus[0], TCoordonnee(7, 7));
        if (c.avecPoints && c.n != 0) {
            EXPECT_EQ(WritePrivateQuad(c.section, c.name, kCadre, c.file), 0);
            EXPECT_EQ(GetPrivateQuad(c.section, c.name, kDefaut, c.file), kDefaut);
        }
    }
    EXPECT_FALSE(test_support::file_exists(dossier.file("vide.ini")));
    EXPECT_EQ(Count(), 0u);
}

TEST_F(GeometryProfileTest, FailedWriteIsReported)
{
    EXPECT_EQ(WritePrivateQuad(kSection, "ABCD", kCadre, dossier.file("absent/lecteur.ini").c_str()), 0);
    EXPECT_FALSE(test_support::file_exists(dossier.file("absent/lecteur.ini")));
}

}  // namespace
