// Converting a videon catalogue of n items: every item reads its entries
// from the catalogue and its numbering from the series list, and writes its
// diagnostics there. The time per item must not grow with n.

#include "catalogue_tools/catalogue_conversion.h"

#include "file_bytes.h"
#include "temp_folder.h"

#include "platform/runtime/console.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

// Every third item is a film, the others are episodes whose series, number and suffix repeat with
// periods 50, 20 and 7. Item 52 gives "[eps|Serie2#12-3~Episode 52|1996]" with PN=12. The text
// depends on the item count alone, so runs are repeatable.
std::string Catalogue(int items)
{
    std::string text;
    for (int i = 0; i < items; ++i) {
        const std::string n = std::to_string(i);
        if (i % 3 == 0)
            text += "[doc|Film " + n + "|1995]\nA=Author " + n + "\nS=1A2\nd=12/5/1994\nW=Who\n";
        else
            text += "[eps|Serie" + std::to_string(i % 50) + "#" + std::to_string(i % 20) + "-" + std::to_string(i % 7) +
                    "~Episode " + n + "|1996]\nA=Author " + n + "\nS=1B3\nPN=" + std::to_string(i % 20) +
                    "\nSea=2\nSN=3\n";
    }
    return text;
}

// Just the even series are listed, so episodes of Serie1, Serie3 and so on have no entry here. For
// s = 8 the list gets "Serie8=S8" and, after all the [list] lines, the section "[S8]" with
// "#-ing=2".
std::string SeriesList()
{
    std::string list = "[list]\n";
    for (int s = 0; s < 50; s += 2)
        list += "Serie" + std::to_string(s) + "=S" + std::to_string(s) + "\n";
    for (int s = 0; s < 50; s += 2)
        list += "[S" + std::to_string(s) + "]\n#-ing=" + std::to_string(s % 6) + "\n";
    return list;
}

void VideonConversion(benchmark::State& state)
{
    test_support::TempFolder folder;
    // Console output is discarded so that the speed of a terminal does not enter the timing.
    std::FILE* quiet = std::fopen("/dev/null", "w");
    runtime::set_console(quiet);
    test_support::write_bytes("series.vmr", Catalogue(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        state.PauseTiming();
        // The conversion writes into this list, so it is restored, untimed, before each run;
        // otherwise later iterations would start from an already changed list.
        test_support::write_bytes("series.lst", SeriesList());
        state.ResumeTiming();
        CatalogueConversion run;
        run.module = "kamblorf";
        run.source = "./series.vmr";
        run.target = "./videons.dat";
        run.headersFile = "./videons.hdr";
        run.seriesFile = "./series.lst";
        run.formatter = GetVideonFieldsAndFormatThem;
        run.tapeTitle = "Scan and format videon fields";
        run.split = true;
        benchmark::DoNotOptimize(ConvertCatalogue(run));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // The console is detached before its stream is closed, so the run-time is not left holding a
    // closed file.
    runtime::set_console(nullptr);
    std::fclose(quiet);
}
BENCHMARK(VideonConversion)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

}  // namespace
