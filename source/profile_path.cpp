/*
 * Turns profile names into full paths and makes text copies of profiles. A name with a directory
 * part passes through unchanged; a bare one is joined to szWindowsDirectory or, while that is
 * empty, to the directory the platform reports at that call. SetIniSourceFile and TmpCopyIniFile
 * both get their path from IniSourcePath.
 */
#include "source/profile_path.h"

#include "source/strutil.h"
#include "source/trace.h"

#include "platform/runtime/dos_file.h"
#include "platform/windows/profile.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

char szWindowsDrive[3] = "";
char szWindowsDirectory[1024] = "";
std::int16_t iInitWinPath = 1;

namespace {

bool has_directory(const char* name)
{
    const char* p = name;
    // A drive alone is no directory: "C:app.ini" counts as bare, "C:/app.ini" does not.
    if (p[0] != '\0' && p[1] == ':')
        p += 2;
    return std::strpbrk(p, "/\\") != nullptr;
}

std::string windows_directory()
{
    if (szWindowsDirectory[0] != '\0')
        return szWindowsDirectory;
    char folder[1024];
    fnSplitWindowsPath(folder, nullptr);
    return folder;
}

}  // namespace

int fnSplitWindowsPath(char* directory, char* drive)
{
    if (directory != nullptr) {
        char folder[1024];
        UINT length = GetWindowsDirectory(folder, sizeof folder);
        // A length of 1024 or more means the buffer was too small, so an empty text is given
        // instead. The bound is this local buffer's size, hence the caller's buffer must hold 1024
        // bytes too.
        strNcpy(directory, length < sizeof folder ? folder : "", sizeof folder);
    }
    if (drive != nullptr)
        drive[0] = '\0';
    return 1;
}

int SetWindowsDrive(const char* text)
{
    strNcpy(szWindowsDrive, text, sizeof szWindowsDrive);
    return 0;
}

int SetWindowsDirectory(const char* text)
{
    strNcpy(szWindowsDirectory, text, sizeof szWindowsDirectory);
    return 0;
}

std::string IniSourcePath(const char* name)
{
    if (name == nullptr)
        return {};
    if (has_directory(name))
        return name;
    // The drive of a name such as "C:app.ini" is dropped, or it would land in the middle of the
    // joined path.
    const char* bare = name[0] != '\0' && name[1] == ':' ? name + 2 : name;
    std::string folder = windows_directory();
    // An empty folder gets no slash: the name then stays relative instead of pointing at the root.
    return folder + (folder.empty() || folder.back() == '/' || folder.back() == '\\' ? "" : "/") + bare;
}

int SetIniSourceFile(char* output, unsigned size, const char* name)
{
    if (output == nullptr || size == 0)
        return 0;
    output[0] = '\0';
    if (name == nullptr)
        return 0;
    const std::string path = size >= 80 ? IniSourcePath(name) : std::string(name);
    // The terminator needs a byte too: with size 80 the longest accepted path has 79 characters.
    if (path.size() >= size)
        return 0;
    std::memcpy(output, path.c_str(), path.size() + 1);
    return 1;
}

int TmpCopyIniFile(const char* name)
{
    return name != nullptr ? TmpCopyTextFile(IniSourcePath(name).c_str()) : 0;
}

int TmpCopyTextFile(const char* path)
{
    char* temporary = dos_tempnam(".", "back");
    if (temporary == nullptr)
        return 0;
    Trace("Backup of ", path, 285);
    Trace("... is in file: ", temporary, 286);
    int result = CopyTextFile(path, temporary);
    std::free(temporary);
    return result;
}

int CopyTextFile(const char* source, const char* target)
{
    std::FILE* in = dos_fopen(source, "rt");
    if (in == nullptr)
        return 0;
    std::FILE* out = dos_fopen(target, "wt");
    if (out == nullptr) {
        std::fclose(in);
        return 0;
    }
    int c;
    while ((c = std::fgetc(in)) != EOF)
        std::fputc(c, out);
    std::fclose(in);
    // The error flag has to be read before fclose ends the stream. fclose flushes what is still
    // buffered and can fail by itself, so both results count.
    const bool written = std::ferror(out) == 0;
    return std::fclose(out) == 0 && written ? 1 : 0;
}
