// The bundled samples: each is located and read with the programs' default settings as the
// reader does without a person at the screen (the count measured, else the count of the
// coded name), and matches its reference symbol file; each can be remade by the generator.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "imaging/image_files.h"
#include "symbol/locate_read.h"
#include "symbol/symbol_files.h"
#include "tests/symbol/report_expect.h"
#include "tests/symbol/samples.h"
#include "tests/symbol/symbol_scene.h"

namespace {

std::string SamplePath(const char* name, const char* extension)
{
    return std::string(SUITE_SAMPLES_DIR) + "/" + name + extension;
}

class Samples : public SymbolReports {
protected:
    void SetUp() override
    {
        SymbolReports::SetUp();
        symbol_test::PrepareReading();
    }
};

TEST_F(Samples, EachIsReadWithTheDefaultSettingsAndMatchesItsSymbolFile)
{
    for (const symbol_test::Sample& sample : symbol_test::kSamples) {
        SCOPED_TRACE(::testing::Message() << sample.name << " (" << sample.what << ")");
        const std::string image = SamplePath(sample.name, ".img");
        ASSERT_EQ(RMN(image.c_str(), symbol_test::ImagePlane()), 1);
        TDataMatrix reference, read;
        ASSERT_EQ(ChargeSymbole(SamplePath(sample.name, ".smb").c_str(), &reference), 1);
        ASSERT_EQ(reference.uTaille, sample.camera.n);
        LocateReadSettings settings;
        settings.reader.fallback_count = ProposedModuleCount(image.c_str(), nullptr);
        EXPECT_EQ(settings.reader.fallback_count, sample.camera.n);
        const LocateReadResult result = LocateAndReadSymbol(symbol_test::ImagePlane(), settings, &read);
        ASSERT_EQ(result.status, LocateReadStatus::kRead);
        EXPECT_EQ(result.measured_count, sample.camera.n) << "the count is measured, not taken from the name";
        ASSERT_EQ(read.uTaille, reference.uTaille);
        for (unsigned k = 0; k < static_cast<unsigned>(read.uTaille) * read.uTaille; ++k)
            ASSERT_EQ(read.pCellules[k] & 0xF0, reference.pCellules[k] & 0xF0) << "module " << k;
    }
}

TEST_F(Samples, TheGeneratorRemakesThemByteForByte)
{
    // The camera-like one goes through every step of the renderer; one is enough.
    const symbol_test::Sample& sample = symbol_test::kSamples[std::size(symbol_test::kSamples) - 1];
    std::vector<unsigned char> stored(65536);
    ASSERT_EQ(RMN(SamplePath(sample.name, ".img").c_str(), stored.data()), 1);
    TDataMatrix symbol;
    symbol_test::MakeSymbol(symbol, sample.camera.n, sample.camera.seed);
    symbol_test::Render(symbol, symbol_test::CameraScene(sample.camera));
    EXPECT_TRUE(std::equal(stored.begin(), stored.end(), symbol_test::ImagePlane()));
}

}  // namespace
