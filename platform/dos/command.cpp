/*
 * Answers the one command it knows, dir, by searching *.* and printing an entry per line. system
 * checks the command text before anything is shown, and list_directory passes its lines to a Pager
 * that counts them and may wait for a key. The listing uses console_show, so it does not reach the
 * terminal.
 */
#include "platform/dos/command.h"

#include "platform/dos/console.h"
#include "platform/dos/drives.h"
#include "platform/dos/find.h"
#include "platform/dos/keyboard.h"

#include <cctype>
#include <cstdio>
#include <string>

namespace dos {

namespace {

// With the prompt that makes 24 of the 25 text rows; the cursor waits on the last.
constexpr int kLinesPerPage = 23;

std::string lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

struct Pager {
    bool pause = false;
    int lines = 0;

    void line(const std::string& text)
    {
        console_show(text + "\n");
        if (pause && ++lines == kLinesPerPage) {
            console_show("Press any key to continue . . .\n");
            // An extended key arrives as 0 and then a second code, which would otherwise answer
            // the next prompt.
            if (getch() == 0)
                getch();
            lines = 0;
        }
    }
};

std::string entry_line(const ffblk& f)
{
    std::string name = f.ff_name, ext;
    // "README.TXT" is split into the two columns; "." and ".." stay whole in the first.
    if (const auto dot = name.find('.'); dot != std::string::npos && name != "." && name != "..") {
        ext = name.substr(dot + 1);
        name.erase(dot);
    }
    char text[80];
    // The year field counts from 1980: 44 gives (80 + 44) % 100 = 24.
    const int day = f.ff_fdate & 31, month = (f.ff_fdate >> 5) & 15, year = (80 + (f.ff_fdate >> 9)) % 100;
    const int hour = f.ff_ftime >> 11, minute = (f.ff_ftime >> 5) & 63;
    // Nine characters wide, like the %9ld it replaces, so the dates stay in line.
    const char* size = (f.ff_attrib & FA_DIREC) ? "<DIR>    " : nullptr;
    char bytes[16];
    std::snprintf(bytes, sizeof bytes, "%9ld", f.ff_fsize);
    std::snprintf(text, sizeof text, "%-8s %-3s %s %02d-%02d-%02d  %2d:%02d%c", name.c_str(), ext.c_str(),
                  size != nullptr ? size : bytes, month, day, year, hour % 12 == 0 ? 12 : hour % 12, minute,
                  hour < 12 ? 'a' : 'p');
    return text;
}

void list_directory(bool pause)
{
    Pager pager{pause};
    HostDirectory where;
    find_directory(".", where);
    pager.line("");
    pager.line(std::string(" Volume in drive ") + where.display[0] + " has no label");
    pager.line(" Directory of " + where.display);
    pager.line("");
    ffblk f;
    long files = 0, bytes = 0;
    // FA_DIREC adds directories to the files; they count in the total but add 0 bytes.
    for (int done = findfirst("*.*", &f, FA_DIREC); done == 0; done = findnext(&f)) {
        pager.line(entry_line(f));
        ++files;
        bytes += f.ff_fsize;
    }
    char total[80];
    std::snprintf(total, sizeof total, "%9ld file(s) %14ld bytes", files, bytes);
    pager.line(total);
}

}  // namespace

int system(const char* command)
{
    std::string text = lower(command != nullptr ? command : "");
    while (!text.empty() && text.front() == ' ')
        text.erase(0, 1);
    if (text.rfind("dir", 0) != 0)
        return -1;
    const std::string switches = text.substr(3);
    // Anything but spaces, slashes and p is refused, so "dir *.txt" gives -1 rather than a full
    // listing.
    for (char c : switches)
        if (c != ' ' && c != '/' && c != 'p')
            return -1;
    list_directory(switches.find("/p") != std::string::npos);
    return 0;
}

long farcoreleft()
{
    return 331776;
}

}  // namespace dos
