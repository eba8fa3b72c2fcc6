// Pendrusk: turns a videon catalogue into article lines for a database.

#include "catalogue_tools/catalogue_conversion.h"
#include "catalogue_tools/moulinette.h"

#include "source/command_line.h"
#include "source/console_tools.h"
#include "source/profile.h"

namespace {

const char szModuleName[] = "pendrusk";
constexpr std::size_t kSettingSize = 80;

const char kUsage[] =
    "  Pendrusk.EXE is supposed to analyse a videon file in order to create a list of formated articles for a "
    "database\n"
    "Exemple:\n"
    "  Pendrusk.exe \\data\\arts\\velmora\\series.vmr .\\videons.dat  \\data\\arts\\velmora\\velmora.ini /split=1\n";

// Runs after the driver has accepted the source and target. ini is null when the third argument is
// absent or is a switch, as in "pendrusk a.vmr b.dat /split=1".
std::uint16_t pendrusk(const char* source, const char* target, const char* ini)
{
    // Both buffers must outlive the ConvertCatalogue call below.
    char headersFile[kSettingSize];
    char seriesFile[kSettingSize];
    GetPrivateString("Database reformater", "Videon headers file", "", headersFile, kSettingSize, ini);
    GetPrivateString("files", "series", "", seriesFile, kSettingSize, ini);

    CatalogueConversion run;
    run.module = szModuleName;
    run.source = source;
    run.target = target;
    run.headersFile = headersFile;
    run.seriesFile = seriesFile;
    run.formatter = GetVideonFieldsAndFormatThem;
    run.tapeTitle = "Scan and format videon fields";
    run.split = true;
    // Two parts unless the INI file says otherwise; this key is "Splitting", whereas Kamblorf
    // reads "videon Splitting" for the same kind of catalogue.
    run.parts = GetPrivateInt("Database reformater", "Splitting", 2, ini);
    run.partNumber = ReadPartNumberAndTracing();
    run.longestLine = 65534;
    run.lineLengthNamed = false;
    return ConvertCatalogue(run);
}

}  // namespace

int main(int argc, char** argv)
{
    fTracage = 0;
    // Loose arguments are needed so that switches may follow the INI file: five or more words,
    // program name included, would otherwise be refused.
    return AncienneMoulinette(argc, argv, pendrusk, mfLooseArguments, kUsage);
}
