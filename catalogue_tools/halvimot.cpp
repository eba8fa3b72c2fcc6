// Halvimot: turns a record catalogue into article lines for a database.

#include "catalogue_tools/catalogue_conversion.h"
#include "catalogue_tools/moulinette.h"

#include "source/command_line.h"
#include "source/console_tools.h"
#include "source/profile.h"

namespace {

constexpr std::size_t kSettingSize = 80;

const char kUsage[] =
    "  Halvimot.EXE is supposed to analyse a record file in order to create a list of formated articles for a "
    "database\n"
    "Exemple:\n"
    "  halVimot.exe \\data\\arts\\velmora\\records.vmr .\\videons.dat  \\data\\arts\\velmora\\velmora.ini /split=1\n";

std::uint16_t halvimot(const char* source, const char* target, const char* ini)
{
    char headersFile[kSettingSize];
    GetPrivateString("Database reformater", "Records headers file", "", headersFile, kSettingSize, ini);

    CatalogueConversion run;
    run.module = "halvimot";
    run.source = source;
    run.target = target;
    run.headersFile = headersFile;
    run.undecipherableRecord = "Undecipherable section";
    run.formatter = GetRecordFieldsAndFormatThem;
    run.tapeTitle = "Scan and format records fields";
    run.longestLine = 65534;
    run.lineLengthNamed = false;
    return ConvertCatalogue(run);
}

}  // namespace

int main(int argc, char** argv)
{
    fTracage = 0;
    return AncienneMoulinette(argc, argv, halvimot, mfLooseArguments, kUsage);
}
