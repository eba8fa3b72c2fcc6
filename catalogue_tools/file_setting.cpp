#include "catalogue_tools/file_setting.h"

#include "source/erreur.h"
#include "source/profile.h"

namespace {

constexpr std::size_t kSettingSize = 80;

}  // namespace

std::string WholeSetting(const char* section, const char* key, const char* ini)
{
    // Read with room to spare, so that a value past the size is seen, not cut.
    char text[1024];
    GetPrivateString(section, key, "", text, sizeof text, ini);
    return text;
}

bool FileSetting(const char* section, const char* key, const char* ini, std::string& value)
{
    value = WholeSetting(section, key, ini);
    if (value.size() < kSettingSize)
        return true;
    value.clear();
    Erreur((std::string("Setting longer than 79 characters : ") + key).c_str());
    return false;
}
