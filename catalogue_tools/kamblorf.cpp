// Kamblorf: turns a videon, record or tape catalogue into article lines for a database.

#include "catalogue_tools/catalogue_conversion.h"
#include "catalogue_tools/file_setting.h"
#include "catalogue_tools/moulinette.h"

#include "source/command_line.h"
#include "source/console_tools.h"
#include "source/profile.h"

#include "platform/runtime/dos_string.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

const char szModuleName[] = "kamblorf";
constexpr char kDefaultIniFile[] = "c:\\data\\arts\\velmora\\velmora.ini";
constexpr char kReformater[] = "Database reformater";

const char kUsage[] =
    "  Kamblorf.EXE is supposed to analyse a velmora in order to create a list of formated articles for a database\n"
    "Exemple:\n"
    "  Kamblorf.exe \\data\\arts\\velmora\\series.vmr .\\videons.dat  \\data\\arts\\velmora\\velmora.ini /vmr=vid "
    "/split=1\n"
    "  Parameter vmr might be vid, tap or rec.\n";

// The settings of one catalogue type in "velmora.ini".
struct VelmoraType {
    const char* name;        // value of "/vmr="
    const char* sourceKey;   // section "files"
    const char* headersKey;  // section "Database reformater"
    const char* accessKey;
    const char* splittingKey;
    // Number of parts when the INI file has no value under splittingKey.
    int defaultParts;
    ArticleFormatter formatter;
};

// A new catalogue type needs only a row here, as the lookup, the settings and the formatter all
// come from the table. Without a splitting setting, "vid" is cut into 2 parts and the others stay
// whole.
const VelmoraType kTypes[] = {
    {"vid", "videons", "Videon headers file", "Videon access file", "videon Splitting", 2,
     GetVideonFieldsAndFormatThem},
    {"rec", "records", "Record headers file", "Record access file", "record Splitting", 1,
     GetRecordFieldsAndFormatThem},
    {"tap", "tapes", "Tape headers file", "Tape access file", "tape Splitting", 1, GetTapeFieldsAndFormatThem},
};

// Reads the command line saved by the driver, so it works only once Moulinette has started. Null
// when "/vmr=" is missing or names no row; letter case is ignored.
const VelmoraType* ChosenType()
{
    // Three letters and the terminator: a longer type name in kTypes needs a larger buffer.
    char name[4];
    CatchCommandLineString(iUserArguments, aszUserArguments, "vmr", "", name, sizeof name, 0);
    for (const VelmoraType& type : kTypes)
        if (stricmp(name, type.name) == 0)
            return &type;
    return nullptr;
}

const char* IniFile(const char* ini)
{
    // KamblorfInputs and kamblorf must both resolve the INI file here, or the target would be
    // checked against other files than those the run reads.
    return ini != nullptr && *ini != '\0' ? ini : kDefaultIniFile;
}

// The series list and the default source: a target must be neither.
std::vector<std::string> KamblorfInputs(const char* ini)
{
    // The driver calls this before the routine, and only when a target was given. Names are taken
    // unchecked because they are just compared; kamblorf refuses the overlong ones itself.
    const char* iniFile = IniFile(ini);
    std::vector<std::string> inputs{WholeSetting("files", "series", iniFile)};
    // Without a valid type only the series list is returned; kamblorf then stops with its own
    // message.
    if (const VelmoraType* type = ChosenType())
        inputs.push_back(WholeSetting("files", type->sourceKey, iniFile));
    return inputs;
}

// Returns 0 before any conversion when a setting is too long or the type is unknown, which the
// driver turns into exit status 1.
std::uint16_t kamblorf(const char* source, const char* target, const char* ini)
{
    const char* iniFile = IniFile(ini);
    std::string seriesFile;
    if (!FileSetting("files", "series", iniFile, seriesFile))
        return 0;
    const VelmoraType* type = ChosenType();
    if (type == nullptr) {
        MErreur("Specify Velmora type (vid,rec or tap)", 56);
        return 0;
    }
    // Declared at function level because run is given their c_str() pointers, which must stay
    // valid until ConvertCatalogue returns.
    std::string defaultSource, headersFile, defaultTarget;
    if (!FileSetting("files", type->sourceKey, iniFile, defaultSource) ||
        !FileSetting(kReformater, type->headersKey, iniFile, headersFile) ||
        !FileSetting(kReformater, type->accessKey, iniFile, defaultTarget))
        return 0;

    CatalogueConversion run;
    run.module = szModuleName;
    // The driver passes "" for a file not given, never null, so the first character decides.
    // "kamblorf /vmr=tap" therefore reads the "tapes" file and writes to the one under "Tape
    // access file".
    run.source = *source != '\0' ? source : defaultSource.c_str();
    run.target = *target != '\0' ? target : defaultTarget.c_str();
    run.ini = iniFile;
    run.headersFile = headersFile.c_str();
    run.seriesFile = seriesFile.c_str();
    run.formatter = type->formatter;
    run.tapeTitle = "Scan and format videon fields";
    run.split = true;
    run.parts = GetPrivateInt(kReformater, type->splittingKey, type->defaultParts, iniFile);
    run.partNumber = ReadPartNumberAndTracing();
    run.longestLine = 1023;
    run.lineLengthNamed = true;
    return ConvertCatalogue(run);
}

}  // namespace

int main(int argc, char** argv)
{
    fTracage = 0;
    // mfSwitchAlone and mfOptionalSource together let the tool run on its settings, with a lone
    // switch for the type.
    return Moulinette(argc, argv, kamblorf, mfLooseArguments | mfSwitchAlone | mfOptionalSource, kUsage,
                      KamblorfInputs);
}
