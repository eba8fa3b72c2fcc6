#include "platform/runtime/dos_path.h"

#include "platform/runtime/dos_string.h"
#include "platform/runtime/file_names.h"

#include <cctype>
#include <dirent.h>
#include <sys/stat.h>

namespace runtime {

namespace {

bool exists(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

// The entry of `folder` whose name, as the program sees it, equals `name` ignoring case, or `name` in
// the file system's form.
std::string match_in_folder(const std::string& folder, const std::string& name)
{
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr)
        return new_disk_name(name);
    std::string found = new_disk_name(name);
    while (dirent* entry = ::readdir(dir)) {
        if (stricmp(entry->d_name, name.c_str()) == 0 ||
            stricmp(program_name(entry->d_name).c_str(), name.c_str()) == 0) {
            found = entry->d_name;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

// A component that is not in `folder` by the bytes the program gave: its UTF-8 form, else an entry
// matching it ignoring case.
std::string on_disk(const std::string& folder, const std::string& name)
{
    const std::string utf8 = utf8_from_code_page(name, code_page());
    if (utf8 != name && exists(folder + utf8))
        return utf8;
    return match_in_folder(folder, name);
}

}  // namespace

std::string translate_path(const char* path)
{
    if (path == nullptr)
        return {};
    std::string result(path);
    if (result.size() >= 2 && result[1] == ':' && std::isalpha(static_cast<unsigned char>(result[0])))
        result.erase(0, 2);
    for (char& c : result)
        if (c == '\\')
            c = '/';
    return result;
}

std::string resolve_path(const char* path)
{
    std::string translated = translate_path(path);
    if (translated.empty() || exists(translated))
        return translated;
    std::string result = translated[0] == '/' ? "/" : "";
    std::string::size_type start = translated[0] == '/' ? 1 : 0;
    while (start <= translated.size()) {
        std::string::size_type end = translated.find('/', start);
        if (end == std::string::npos)
            end = translated.size();
        std::string component = translated.substr(start, end - start);
        if (!component.empty() && component != "." && component != "..") {
            std::string candidate = result + component;
            if (!exists(candidate))
                component = on_disk(result, component);
        }
        result += component;
        if (end < translated.size())
            result += '/';
        start = end + 1;
    }
    return result;
}

}  // namespace runtime
