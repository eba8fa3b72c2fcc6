/*
 * Rewrites a whole numbered list in one section of a profile. The items and the count gather under
 * a hook and go into the file as one merge; entries beyond the new end are then removed directly
 * in the file. A hook the caller already had is closed for the read of the old count and is in
 * place again on return.
 */
#include "source/multi_line_list.h"

#include "source/hooks.h"
#include "source/profile.h"
#include "source/profile_rewrite.h"

#include <string>
#include <vector>

int WritePrivateItem(const char* section, const char* key, const T3Strings& item, const char* file)
{
    std::vector<char> text(SizeOfOutput(item));
    Item2String(item, text.data());
    return WritePrivateString(section, key, text.data(), file);
}

int WritePrivateMultiLinedList(const char* section, const char* listKey, TIListImp<T3Strings>* list, const char* file)
{
    if (list == nullptr || section == nullptr || listKey == nullptr || file == nullptr)
        return 0;
    const std::string count_key = std::string(listKey) + "?X";
    auto item_key = [&](unsigned index) { return std::string(listKey) + "#" + std::to_string(index); };
    // Entries still pending in a hook have to reach the file first, because GetPrivateInt does not
    // look at hooks.
    bool was_hooked = IsHooked(file);
    if (was_hooked)
        UnHook(file);
    int old_count = GetPrivateInt(section, count_key.c_str(), 0, file);
    Hook(file);
    struct Context {
        const char* section;
        const char* file;
        decltype(item_key)* key;
        unsigned index;
    } context{section, file, &item_key, 0};
    list->ForEach(
        [](T3Strings& item, void* user) {
            auto* c = static_cast<Context*>(user);
            WritePrivateItem(c->section, (*c->key)(c->index++).c_str(), item, c->file);
        },
        &context);
    unsigned count = list->GetItemsInContainer();
    WritePrivateInt(section, count_key.c_str(), static_cast<std::int16_t>(count), file);
    // An old count of 5 and a new one of 3 remove #3 and #4. The unhook comes first so that the
    // removal works on the merged file.
    if (old_count > static_cast<int>(count)) {
        UnHook(file);
        for (int index = static_cast<int>(count); index < old_count; ++index)
            RemovePrivateEntry(section, item_key(static_cast<unsigned>(index)).c_str(), file);
        Hook(file);
    }
    if (!was_hooked)
        UnHook(file);
    return 1;
}
