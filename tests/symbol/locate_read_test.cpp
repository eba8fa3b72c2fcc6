#include "symbol/locate_read.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "symbol/line_table.h"
#include "symbol/symbol_files.h"
#include "tests/symbol/report_expect.h"
#include "tests/symbol/symbol_scene.h"

namespace {

using symbol_test::ImagePlane;

class LocateRead : public SymbolReports {
protected:
    void SetUp() override
    {
        SymbolReports::SetUp();
        symbol_test::PrepareReading();
    }
};

TEST_F(LocateRead, BadPlanesStopAtTheirStage)
{
    struct Case {
        const char* name;
        int kind;  // 0 uniform grey, 1 saturated, 2 noise
        LocateReadStatus status;
    };
    for (const Case& c :
         {Case{"blank", 0, LocateReadStatus::kNoContour}, Case{"saturated", 1, LocateReadStatus::kNoContour},
          Case{"noise", 2, LocateReadStatus::kNoL}}) {
        SCOPED_TRACE(c.name);
        std::uint32_t state = 7;
        for (int i = 0; i < 65536; ++i) {
            state = state * 1664525u + 1013904223u;
            ImagePlane()[i] = c.kind == 0 ? 200 : c.kind == 1 ? 255 : static_cast<unsigned char>(state >> 24);
        }
        TDataMatrix read(5);
        const LocateReadResult r = LocateAndReadSymbol(ImagePlane(), {}, &read);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(read.uTaille, 0);
        EXPECT_EQ(r.corners, QuadrilatereErreur);
        EXPECT_EQ(algnTableLignes, nullptr) << "the table made for the call is released";
    }
}

TEST_F(LocateRead, CountProposedByTheCodedNameOrTheAssociatedSymbolFile)
{
    EXPECT_EQ(ProposedModuleCount("deep/folder with spaces/a1n01x16.img", nullptr), 16u);
    EXPECT_EQ(ProposedModuleCount("B2N07Q33.BMP", nullptr), 33u);
    TDataMatrix symbol;
    symbol_test::MakeSymbol(symbol, 13, 5);
    ASSERT_EQ(SauvegardeSymbole(&symbol, "vignette.smb"), 1);
    EXPECT_EQ(ProposedModuleCount("vignette.img", nullptr), 13u);
    EXPECT_EQ(ProposedModuleCount("inconnu.img", nullptr), 0u);
    EXPECT_EQ(ProposedModuleCount("", nullptr), 0u);
}

}  // namespace
