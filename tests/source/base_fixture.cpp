/*
 * Puts the base utilities' global state back to fixed values before each test and collects what
 * they report while it runs. Reports come from a memory stream standing in for the console in the
 * DOS build and from the message box log in the other, and report_of gives the matching expected
 * text for either. reports() empties its source, so a second call returns just what was shown in
 * between, while trace_lines() reads the whole trace file again each time.
 */
#include "base_fixture.h"

#include "file_bytes.h"

#include "source/erreur.h"
#include "source/profile.h"
#include "source/profile_path.h"
#include "source/ruban.h"
#include "source/strutil.h"
#include "source/trace.h"

#include "platform/runtime/keyboard.h"

#include <cstring>

#if SUITE_DOS
#include <cstdio>
#include <cstdlib>

#include "platform/runtime/console.h"
#else
#include "platform/windows/message_box.h"
#endif

namespace {

#if SUITE_DOS
// The memory stream updates the pointer and the size on a flush or close, so both are stale until
// then.
char* console_bytes = nullptr;
std::size_t console_size = 0;
std::FILE* console_stream = nullptr;
#endif

}  // namespace

void BaseTest::SetUp()
{
    fTracage = 0;
    std::strcpy(szNomTraceur, "wtraceur.txt");
    fRuban = 1;
    uAvancement = 101;
    wMessOK = 1;
    SetErrorHeader(nullptr);
    RestaureIconesErreur();
    SetErrorLineFeeds(1, 1);
    SetWindowsDirectory("");
    acUsualSeparators = acDefaultSeparators;
#if SUITE_DOS
    wMessPause = 0;
    console_stream = open_memstream(&console_bytes, &console_size);
    runtime::set_console(console_stream);
#else
    fDOSIniAccess = 0;
    windows::clear_message_box_log();
    windows::clear_message_box_script();
#endif
}

void BaseTest::TearDown()
{
    FermeRuban();
#if SUITE_DOS
    runtime::set_console(nullptr);
    // Closing the stream finishes the buffer but does not release it, hence the separate free,
    // which has to come second.
    std::fclose(console_stream);
    std::free(console_bytes);
    console_bytes = nullptr;
#else
    windows::clear_message_box_log();
#endif
    SetErrorHeader(nullptr);
}

std::vector<std::string> BaseTest::reports()
{
    std::vector<std::string> out;
#if SUITE_DOS
    std::fflush(console_stream);
    if (console_size > 0)
        out.emplace_back(console_bytes, console_size);
    // Moving back to the start and flushing brings console_size to 0, so the next call does not
    // return the same output again.
    std::rewind(console_stream);
    std::fflush(console_stream);
#else
    for (const windows::MessageBoxRecord& box : windows::message_box_log())
        out.push_back(box.text);
    windows::clear_message_box_log();
#endif
    return out;
}

std::vector<std::string> BaseTest::trace_lines()
{
    std::vector<std::string> lines;
    if (!test_support::file_exists("wtraceur.txt"))
        return lines;
    std::string bytes = test_support::read_bytes("wtraceur.txt");
    std::string::size_type start = 0;
    while (start < bytes.size()) {
        std::string::size_type end = bytes.find("\r\n", start);
        if (end == std::string::npos)
            end = bytes.size();
        lines.push_back(bytes.substr(start, end - start));
        // Skips the CR LF. For "a\r\nb" the starts are 0, 3 and 6, and 6 ends the loop; a closing
        // CR LF adds no empty line.
        start = end + 2;
    }
    return lines;
}

std::string report_of(const std::string& text, const std::string& header)
{
#if SUITE_DOS
    return "\n" + header + " [!!!] " + text + "\n";
#else
    return text;
#endif
}

void write_profile(const std::string& name, const std::string& bytes)
{
    test_support::write_bytes(name, bytes);
}
