#include "source/erreur.h"
#include "source/string_merge.h"
#include "source/trace.h"
#include "symbol/geometry_text.h"
#include "tests/support/file_bytes.h"
#include "tests/symbol/report_expect.h"

namespace {

using GeometryTextTest = SymbolReports;

TEST_F(GeometryTextTest, ShortTexts)
{
    char texte[64];
    EXPECT_STREQ(Item2String(TQuadrilatere({10, 20}, {200, 20}, {200, 180}, {10, 180}), texte),
                 "(10,20),(200,20),(200,180),(10,180)");
    TLigne l(TCoordonnee(1, 2), TCoordonnee(3, 4));
    l.lg = 3;
    EXPECT_STREQ(Item2String(l, texte), "(1,2),(3,4),3");
    EXPECT_STREQ(Item2String(TVecteur3(1, -1, 0), texte), "(a=1, b=-1, c=0)");
    EXPECT_STREQ(Item2String(QuadrilatereErreur, texte), "(32767,32767),(32767,32767),(32767,32767),(32767,32767)");
    const TQuadrilatere extreme({-32768, -32768}, {-32768, -32768}, {-32768, -32768}, {-32768, -32768});
    EXPECT_EQ(std::string(Item2String(extreme, texte)).size(), 4u * 13 + 11);
    EXPECT_LT(std::string(Item2String(TVecteur3(-3.37e38f, -1.23457e-05f, -3.37e38f), texte)).size(), 64u);
}

TEST_F(GeometryTextTest, GeometryValuesJoinTraceLines)
{
    ASSERT_EQ(ActiveTracage(1), 1);
    AutoStringMerge("Coins : ", TQuadrilatere({1, 2}, {3, 4}, {5, 6}, {7, 8}), 0, Trace);
    TLigne l(TCoordonnee(1, 2), TCoordonnee(30, 40));
    l.lg = 47;
    AutoStringMerge("Ligne : ", l, 0, Trace);
    EXPECT_NE(test_support::read_bytes(dossier.file("wtraceur.txt"))
                  .find("Coins : (1,2),(3,4),(5,6),(7,8)\r\nLigne : (1,2),(30,40),47\r\n"),
              std::string::npos);
}

}  // namespace
