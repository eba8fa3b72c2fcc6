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
    return static_cast<std::uint16_t>(ExtractAllHeaders(source, target));
}

}  // namespace

int main(int argc, char** argv)
{
    fTracage = 0;
    return Moulinette(argc, argv, welkarno, 0, kUsage);
}
