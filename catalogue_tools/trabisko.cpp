// Trabisko: splits an INI file into numbered parts without cutting a section.

#include "catalogue_tools/moulinette.h"

#include "source/command_line.h"
#include "source/console_tools.h"
#include "source/file_split.h"

#include <cstdlib>

namespace {

const char szModuleName[] = "trabisko";

const char kUsage[] = "  Trabisko.EXE is supposed to split an Ini M$-Windows file into separate files, keeping the "
                      "entries within their respective sections.\n"
                      "Syntax :\n"
                      "  Trabisko.exe .\\file.ini /split=3\n"
                      "Parameter split is the numner of parts.\n"
                      "Names of the parts will be .\\file.in1, .\\file.in2...\n"
                      "Files are loaded and stored in Windows directory if no path specified.\n";

// Reads the number of parts from the split switch and hands the source to SplitINITextFile, whose
// result it returns. The driver's target and INI arguments are unnamed because nothing here uses
// them.
std::uint16_t trabisko(const char* source, const char*, const char*)
{
    // Room for six characters and the terminator.
    char split[7];
    CatchCommandLineString(iUserArguments, aszUserArguments, "split", "1", split, sizeof split, 1);
    const int parts = std::atoi(split);
    // atoi gives 0 for text without leading digits, so "/split=abc" is refused here along with 0
    // and negative counts, before the cast to unsigned could turn -1 into a huge count.
    if (parts <= 0) {
        MErreur("Splitting order must be positive.", 48);
        return 0;
    }
    return SplitINITextFile(const_cast<char*>(source), static_cast<unsigned>(parts));
}

}  // namespace

int main(int argc, char** argv)
{
    fTracage = 0;
    // Only the source is used: a second file argument is kept, never removed.
    return Moulinette(argc, argv, trabisko, mfKeepTarget | mfLooseArguments | mfSwitchAlone, kUsage);
}
