// Welkarno: writes the list of the section headers of an INI file.

#include "catalogue_tools/moulinette.h"

#include "source/console_tools.h"
#include "source/profile_parser.h"

namespace {

const char kUsage[] = "  Welkarno.EXE is create a file out of the list of headers (section) af an Ini file.\n"
                      "Syntax :\n"
                      "  Welkarno.exe .\\data.ini .header.lst\n"
                      "File is loaded and stored in Windows directory if no path specified.\n";

std::uint16_t welkarno(const char* source, const char* target, const char*)
{
    HeadersList list = HeadersList::written;
    const int result = ExtractAllHeaders(source, target, &list);
    // A list whose file cannot be made beside the target (a name too long
    // for it) is reported; the empty target names no file to report.
    if (list == HeadersList::not_created && *target != '\0')
        Erreur("Unable to create the headers list ", target, 118);
    return static_cast<std::uint16_t>(result);
}

}  // namespace

int main(int argc, char** argv)
{
    fTracage = 0;
    return Moulinette(argc, argv, welkarno, 0, kUsage);
}
