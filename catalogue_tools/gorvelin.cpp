// Gorvelin: turns a tape catalogue into article lines for a database.

#include "catalogue_tools/catalogue_conversion.h"
#include "catalogue_tools/moulinette.h"

#include "source/command_line.h"
#include "source/console_tools.h"
#include "source/profile.h"

namespace {

constexpr std::size_t kSettingSize = 80;

const char kUsage[] =
    "  Gorvelin.EXE is supposed to analyse a record file in order to create a list of formated articles for a "
    "database\n"
    "Exemple:\n"
    "  gorVelin.exe \\data\\arts\\velmora\\tapes.vmr .\\tapes.dat  \\data\\arts\\velmora\\velmora.ini\n";

std::uint16_t gorvelin(const char* source, const char* target, const char* ini)
{
    // The same key as Halvimot's: both tools share one headers file.
    char headersFile[kSettingSize];
    // Local storage for the headers file name, so ConvertCatalogue has to be done with it before
    // this function returns.
    GetPrivateString("Database reformater", "Records headers file", "", headersFile, kSettingSize, ini);

    // Only the fields a tape run needs are set; the series list, the split and the part number
    // keep whatever CatalogueConversion starts with.
    CatalogueConversion run;
    run.module = "gorvelin";
    run.source = source;
    run.target = target;
    run.headersFile = headersFile;
    run.formatter = GetTapeFieldsAndFormatThem;
    run.tapeTitle = "Scan and format tapes fields";
    run.longestLine = 65534;
    run.lineLengthNamed = false;
    return ConvertCatalogue(run);
}

}  // namespace

// With mfLooseArguments the older driver lets a fourth argument and more through, where it would
// otherwise refuse argc of 5 or above. Source and target stay required in spite of the flag.
int main(int argc, char** argv)
{
    fTracage = 0;
    return AncienneMoulinette(argc, argv, gorvelin, mfLooseArguments, kUsage);
}
