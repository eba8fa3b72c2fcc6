/*
 * Cuts a path at its last separator and last point, and joins such parts again. The work is done
 * on strings without limits; the C-style pair wraps it and cuts the results to fixed buffers at
 * the very end.
 */
#include "platform/runtime/dir.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace runtime {

PathParts split_path(const char* path)
{
    PathParts parts;
    if (path == nullptr)
        return parts;
    std::string text(path);
    // Only a letter before the colon counts as a drive, so "1:x" keeps its first two characters.
    if (text.size() >= 2 && text[1] == ':' && std::isalpha(static_cast<unsigned char>(text[0])))
        text.erase(0, 2);
    std::string::size_type slash = text.find_last_of("/\\");
    std::string::size_type name_start = slash == std::string::npos ? 0 : slash + 1;
    parts.dir = text.substr(0, name_start);
    std::string file = text.substr(name_start);
    // "." and ".." name folders, not extensions.
    if (file == "." || file == "..") {
        // The folder gets no final separator here; merge_path adds it, so "a/.." comes back as
        // "a/../".
        parts.dir += file;
        return parts;
    }
    // The last point decides: "A.B.TXT" gives "A.B" and ".TXT", while ".cfg" is all extension with
    // an empty name.
    std::string::size_type dot = file.rfind('.');
    if (dot == std::string::npos) {
        parts.name = file;
    } else {
        parts.name = file.substr(0, dot);
        parts.ext = file.substr(dot);
    }
    return parts;
}

std::string merge_path(const PathParts& parts)
{
    std::string path = parts.drive + parts.dir;
    if (!parts.dir.empty() && parts.dir.back() != '/' && parts.dir.back() != '\\')
        path += '/';
    path += parts.name;
    if (!parts.ext.empty() && parts.ext[0] != '.')
        path += '.';
    path += parts.ext;
    return path;
}

}  // namespace runtime

namespace {

// The size includes the terminator and must be at least 1; MAXFILE (9) leaves eight characters of
// a name.
void copy_cut(char* out, const std::string& text, int size)
{
    if (out == nullptr)
        return;
    std::size_t length = std::min(text.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(out, text.data(), length);
    out[length] = '\0';
}

}  // namespace

int fnsplit(const char* path, char* drive, char* dir, char* name, char* ext)
{
    runtime::PathParts parts = runtime::split_path(path);
    copy_cut(drive, parts.drive, MAXDRIVE);
    copy_cut(dir, parts.dir, MAXDIR);
    copy_cut(name, parts.name, MAXFILE);
    copy_cut(ext, parts.ext, MAXEXT);
    // The bits come from the uncut parts, so a wildcard lost in the cutting is still reported. One
    // in the directory is not.
    int flags = 0;
    if (!parts.dir.empty())
        flags |= DIRECTORY;
    if (!parts.name.empty())
        flags |= FILENAME;
    if (!parts.ext.empty())
        flags |= EXTENSION;
    if ((parts.name + parts.ext).find_first_of("*?") != std::string::npos)
        flags |= WILDCARDS;
    return flags;
}

void fnmerge(char* path, const char* drive, const char* dir, const char* name, const char* ext)
{
    if (path == nullptr)
        return;
    // The parts are copied first, so path may be the same buffer as one of the inputs.
    runtime::PathParts parts{drive ? drive : "", dir ? dir : "", name ? name : "", ext ? ext : ""};
    copy_cut(path, runtime::merge_path(parts), MAXPATH);
}
