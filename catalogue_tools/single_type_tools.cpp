/*
 * Runs one of three catalogue converters through a shared driver, with the differences between
 * them held in a table of settings. SingleTypeMain looks up the row by name, keeps it in chosen
 * and hands the driver two callbacks, ReformatSingleType and SeriesList, whose signatures leave no
 * room for a row. Both therefore read chosen, which must be set before the driver starts.
 * ReformatSingleType turns the row and the INI settings into a CatalogueConversion and passes it
 * to ConvertCatalogue.
 */
#include "catalogue_tools/single_type_tools.h"

#include "catalogue_tools/catalogue_conversion.h"
#include "catalogue_tools/file_setting.h"
#include "catalogue_tools/moulinette.h"

#include "source/console_tools.h"
#include "source/profile.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr char kReformater[] = "Database reformater";

struct SingleTypeTool {
    const char* name;  // also the module that names its messages
    const char* usage;
    const char* headersKey;    // section "Database reformater"
    const char* splittingKey;  // null: the whole source is converted, no switch is read
    ArticleFormatter formatter;
    const char* undecipherableRecord;
    const char* tapeTitle;
};

const SingleTypeTool kTools[] = {
    {"pendrusk",
     "  Pendrusk.EXE is supposed to analyse a videon file in order to create a list of formated articles for a "
     "database\n"
     "Exemple:\n"
     "  Pendrusk.exe \\data\\arts\\velmora\\series.vmr .\\videons.dat  \\data\\arts\\velmora\\velmora.ini /split=1\n",
     "Videon headers file", "Splitting", GetVideonFieldsAndFormatThem, "Undecipherable section ",
     "Scan and format videon fields"},
    {"halvimot",
     "  Halvimot.EXE is supposed to analyse a record file in order to create a list of formated articles for a "
     "database\n"
     "Exemple:\n"
     "  halVimot.exe \\data\\arts\\velmora\\records.vmr .\\videons.dat  \\data\\arts\\velmora\\velmora.ini /split=1\n",
     "Records headers file", nullptr, GetRecordFieldsAndFormatThem, "Undecipherable section",
     "Scan and format records fields"},
    // The same headers key as Halvimot's: both tools share one headers file.
    {"gorvelin",
     "  Gorvelin.EXE is supposed to analyse a record file in order to create a list of formated articles for a "
     "database\n"
     "Exemple:\n"
     "  gorVelin.exe \\data\\arts\\velmora\\tapes.vmr .\\tapes.dat  \\data\\arts\\velmora\\velmora.ini\n",
     "Records headers file", nullptr, GetTapeFieldsAndFormatThem, "Undecipherable section ",
     "Scan and format tapes fields"},
};

// The driver calls a plain routine: the tool it runs for is chosen once, in main.
const SingleTypeTool* chosen = nullptr;

// The series list, for the tool that reads one: a target must not be it.
std::vector<std::string> SeriesList(const char* ini)
{
    // Of the three rows only pendrusk has a splitting key; the other two give an empty list and
    // the series setting is not looked up.
    if (chosen->splittingKey == nullptr)
        return {};
    return {WholeSetting("files", "series", ini)};
}

std::uint16_t ReformatSingleType(const char* source, const char* target, const char* ini)
{
    const SingleTypeTool& tool = *chosen;
    // run keeps bare pointers into these strings, so they are declared at this level and must
    // outlive the ConvertCatalogue call.
    std::string headersFile, seriesFile;
    // When the headers setting cannot be had, the run ends with 0 before any conversion starts.
    if (!FileSetting(kReformater, tool.headersKey, ini, headersFile))
        return 0;

    CatalogueConversion run;
    run.module = tool.name;
    run.source = source;
    run.target = target;
    run.ini = ini;
    run.headersFile = headersFile.c_str();
    run.undecipherableRecord = tool.undecipherableRecord;
    run.formatter = tool.formatter;
    run.tapeTitle = tool.tapeTitle;
    run.longestLine = 65534;
    run.lineLengthNamed = false;
    run.fieldsSizedOnSource = true;
    // Only a tool with a splitting key needs the series file, and for it a failed lookup also ends
    // the run with 0. The number of parts defaults to 2.
    if (tool.splittingKey != nullptr) {
        if (!FileSetting("files", "series", ini, seriesFile))
            return 0;
        run.split = true;
        run.parts = GetPrivateInt(kReformater, tool.splittingKey, 2, ini);
        run.partNumber = ReadPartNumberAndTracing();
    }
    // Taken after the lookup, since filling the string may move its characters.
    run.seriesFile = seriesFile.c_str();
    return ConvertCatalogue(run);
}

}  // namespace

// name must equal a row's name exactly, letter case included, because chosen is read through right
// after the loop.
int SingleTypeMain(int argc, char** argv, const char* name)
{
    fTracage = 0;
    for (const SingleTypeTool& tool : kTools)
        if (std::strcmp(tool.name, name) == 0)
            chosen = &tool;
    return AncienneMoulinette(argc, argv, ReformatSingleType, mfLooseArguments, chosen->usage, SeriesList);
}
