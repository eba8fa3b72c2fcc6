// Makes the bundled sample images and their reference symbol files: camera-like renders
// (anti-aliased, some turned, tilted, blurred or noisy) of seeded symbols, 256 x 256 grey
// raw planes named in the coded scheme (letter, digit, 'n', number, letter, module count),
// each beside the symbol file of the same name. Run with the output folder as argument.

#include <cstdio>
#include <string>

#include "imaging/image_files.h"
#include "symbol/symbol_files.h"
#include "tests/symbol/samples.h"
#include "tests/symbol/symbol_scene.h"

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : ".";
    symbol_test::PrepareReading();
    for (const symbol_test::Sample& sample : symbol_test::kSamples) {
        TDataMatrix symbol;
        symbol_test::MakeSymbol(symbol, sample.camera.n, sample.camera.seed);
        symbol_test::Render(symbol, symbol_test::CameraScene(sample.camera));
        const std::string base = folder + "/" + sample.name;
        if (!WMN((base + ".img").c_str(), symbol_test::ImagePlane()) ||
            !SauvegardeSymbole(&symbol, (base + ".smb").c_str())) {
            std::fprintf(stderr, "make_samples: cannot write %s\n", base.c_str());
            return 1;
        }
        std::printf("%s.img  %s\n", base.c_str(), sample.what);
    }
    return 0;
}
