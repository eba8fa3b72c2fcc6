/*
 * Keeps profile entries in memory per hooked file and merges them into that file when it is
 * unhooked. Two kinds of hook exist: THook3er holds a flat list of section, key and value, and
 * THook2er groups pairs by section; the plain Hook functions use the first. Both are flattened to
 * Entry records and share one merge, which walks the file line by line and replaces or adds
 * entries. A hook that still holds entries when destroyed reports them and writes them to the
 * trace file.
 */
#include "source/hooks.h"

#include "source/erreur.h"
#include "source/profile_file.h"
#include "source/profile_parser.h"
#include "source/profile_rewrite.h"
#include "source/string_merge.h"
#include "source/trace.h"

#include "platform/runtime/dos_file.h"
#include "platform/runtime/dos_string.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// One entry to merge, flattened from either hook kind.
struct Entry {
    std::string section;
    std::string key;
    std::string value;
    // Set once the entry is in the output, so that later passes over the list skip it.
    bool written = false;
};

const char* text_of(const char* text)
{
    return text != nullptr ? text : "";
}

bool same(const std::string& a, const std::string& b)
{
    return stricmp(a.c_str(), b.c_str()) == 0;
}

// One registry per hook kind. They live for the whole run; they are never
// destroyed, so no hook is merged while the program's other statics are being torn down.
template <typename Hook>
TIListImp<Hook>& registry()
{
    static auto* hooks = new TIListImp<Hook>(false);
    return *hooks;
}

// Test for FirstThat, whose untyped argument carries the file name; names match whatever their
// letter case.
template <typename Hook>
int named(const Hook& hook, void* file)
{
    return stricmp(hook.file, static_cast<const char*>(file)) == 0;
}

template <typename Hook>
Hook* find_hook(const char* file)
{
    if (file == nullptr)
        return nullptr;
    return registry<Hook>().FirstThat(named<Hook>, const_cast<char*>(file));
}

// A second hook on the same name is refused with a report, since lookup would find just one of
// them. The two kinds have separate registries, so a file hooked in one is not seen as hooked in
// the other.
template <typename Hook>
int hook_file(const char* file)
{
    if (file == nullptr)
        return 0;
    if (find_hook<Hook>(file) != nullptr)
        return Erreur("File is already hooked :", file, 450);
    registry<Hook>().Add(new Hook(file));
    return 1;
}

// This pair of overloads and the flush pair below let unhook_file serve both kinds of hook.
bool nothing_kept(const THook3er& hook)
{
    return hook.entries.IsEmpty();
}

bool nothing_kept(const THook2er& hook)
{
    return hook.sections.IsEmpty();
}

int flush(THook3er& hook)
{
    return Hook3edFileFlush(hook.entries, hook.file);
}

int flush(THook2er& hook)
{
    return Hook2edFileFlush(hook.sections, hook.file);
}

// The hook leaves its registry first; what it kept is merged into its file; a
// failed merge leaves the entries to the destructor, which reports them.
template <typename Hook>
int unhook_file(const char* file)
{
    Hook* hook = find_hook<Hook>(file);
    if (hook == nullptr)
        return Erreur("File is not hooked :", text_of(file), 458);
    registry<Hook>().Detach(hook);
    // A hook that kept nothing succeeds without the file being read or rewritten.
    int merged = nothing_kept(*hook) ? 1 : flush(*hook);
    delete hook;
    return merged;
}

std::string header_name(const std::string& line)
{
    // A name taken from the line cannot be longer than the line, so its length plus a terminator
    // is enough room.
    std::vector<char> name(line.size() + 1);
    return IsAnySection(line.c_str(), name.data(), static_cast<unsigned>(name.size())) ? std::string(name.data())
                                                                                       : std::string();
}

// Leading spaces are removed, but spaces before the equals sign stay in the key: "  Key =v" gives
// "Key " with its final space. A line without an equals sign gives an empty key.
std::string entry_key(const std::string& line)
{
    std::string::size_type equals = line.find('=');
    std::string::size_type start = line.find_first_not_of(' ');
    if (equals == std::string::npos || start > equals)
        return {};
    return line.substr(start, equals - start);
}

// Writes what is still pending for one section, in list order, and marks it written. merge calls
// it where a section ends, so new keys land inside their section.
void write_section_entries(profile_file::Lines& out, std::vector<Entry>& entries, const std::string& section,
                           const std::string& end)
{
    for (Entry& entry : entries) {
        if (!entry.written && same(entry.section, section)) {
            profile_file::append(out, entry.key + "=" + entry.value, end);
            entry.written = true;
        }
    }
}

// Merges the entries into the file in one safe rewrite; true when the new file replaced the old one.
bool merge(std::vector<Entry>& entries, const char* file)
{
    std::string path = profile_file::path_of(file);
    profile_file::Lines lines;
    // Only an unusable file stops the merge here; with any other state it goes on with the lines
    // that were read.
    if (path.empty() || profile_file::read(path, lines) == profile_file::State::Unusable)
        return false;
    const std::string end = profile_file::line_end(lines);
    profile_file::Lines out;
    std::string current;  // the hooked section being read, or empty
    bool hooked = false;
    // Only unwritten entries count. If a section's entries were all written at its first
    // occurrence, a later section of the same name is copied unchanged.
    auto has_pending = [&](const std::string& section) {
        for (const Entry& entry : entries)
            if (!entry.written && same(entry.section, section))
                return true;
        return false;
    };
    for (const runtime::RawLine& line : lines) {
        const std::string text = profile_file::as_read(line);
        if (IsAnySection(text.c_str(), nullptr, 0)) {
            std::string name = header_name(text);
            if (hooked && same(name, current))
                continue;  // a repeated header inside a hooked section merges into it
            // The section being left gets its remaining entries before the next header is copied.
            // With [A], x=1, [B] in the file and x=2, y=3 kept for A, the output is [A], x=2, y=3,
            // [B].
            if (hooked)
                write_section_entries(out, entries, current, end);
            hooked = !name.empty() && has_pending(name);
            current = name;
            out.push_back(line);
            continue;
        }
        if (hooked && text.find('=') != std::string::npos) {
            std::string key = entry_key(text);
            // The first line with the key takes the new value. Further lines with the same key are
            // then copied as they are, because the entry is already marked written.
            auto match = std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) {
                return !entry.written && same(entry.section, current) && same(entry.key, key);
            });
            if (match != entries.end()) {
                // The line takes the caller's spelling of the key and keeps its own line ending; a
                // last line that had none gets the file's usual one.
                out.push_back({match->key + "=" + match->value, line.ending.empty() ? end : line.ending});
                match->written = true;
                continue;
            }
        }
        out.push_back(line);
    }
    // The last section has no following header to trigger this, so its pending entries are written
    // after the loop.
    if (hooked)
        write_section_entries(out, entries, current, end);
    // What is left belongs to sections that did not get their entries above. The first unwritten
    // entry creates the header and the call writes all entries of that section, so the others are
    // skipped when the loop reaches them.
    for (const Entry& entry : entries) {
        if (!entry.written) {
            profile_file::append(out, "[" + entry.section + "]", end);
            write_section_entries(out, entries, entry.section, end);
        }
    }
    return profile_file::write(path, out);
}

// Copies the strings, so the merge can mark and write entries without touching the hook's list.
// Null text becomes an empty string, and a null value is therefore merged as "key=".
std::vector<Entry> flatten(TIListImp<T3Strings>& list)
{
    std::vector<Entry> entries;
    list.ForEach(
        [](T3Strings& triple, void* out) {
            static_cast<std::vector<Entry>*>(out)->push_back(
                {text_of(triple.first), text_of(triple.second), text_of(triple.third)});
        },
        &entries);
    return entries;
}

std::vector<Entry> flatten(TIListImp<TProfileSection>& sections)
{
    std::vector<Entry> entries;
    sections.ForEach(
        [](TProfileSection& section, void* out) {
            // ForEach passes a single untyped pointer, so the output list and the section name
            // travel together in this structure.
            struct Context {
                std::vector<Entry>* entries;
                const char* section;
            } context{static_cast<std::vector<Entry>*>(out), text_of(section.name)};
            section.pairs.ForEach(
                [](T2Strings& pair, void* user) {
                    auto* c = static_cast<Context*>(user);
                    c->entries->push_back({c->section, text_of(pair.first), text_of(pair.second)});
                },
                &context);
        },
        &entries);
    return entries;
}

// Merges a hook's list into the file; the list is emptied only when the new file replaced the old one.
template <typename List>
int merge_and_empty(List& list, const char* file)
{
    std::vector<Entry> entries = flatten(list);
    if (!merge(entries, file))
        return 0;
    list.Flush(true);
    return 1;
}

// Entries a merge could not write are appended to the trace file as a
// multi-line list, directly: no profile rewrite, so no hook, no recursion.
void dump_lost(const std::vector<Entry>& entries)
{
    std::FILE* trace = dos_fopen(szNomTraceur, "at");
    if (trace == nullptr)
        return;
    std::fprintf(trace, "[Loss of profiles in unhooking]\n");
    // Entries are numbered from 0 and the closing line gives the total: three lost entries appear
    // as Bug#0 to Bug#2, then Bug?X=3.
    for (std::size_t i = 0; i < entries.size(); ++i)
        std::fprintf(trace, "Bug#%zu=%s|%s|%s\n", i, entries[i].section.c_str(), entries[i].key.c_str(),
                     entries[i].value.c_str());
    std::fprintf(trace, "Bug?X=%zu\n", entries.size());
    std::fclose(trace);
}

}  // namespace

THook3er::THook3er(const char* name)
{
    SetString(&file, name);
}

THook3er::~THook3er()
{
    // A successful merge has already emptied the list, so entries found here were not written to
    // the file.
    if (!entries.IsEmpty()) {
        Erreur("Loss of profiles in unhooking of ", text_of(file), 477);
        dump_lost(flatten(entries));
    }
    SetString(&file, nullptr);
}

THook2er::THook2er(const char* name)
{
    SetString(&file, name);
}

THook2er::~THook2er()
{
    if (!sections.IsEmpty()) {
        ModuleStringMerge("STRUTIL", "Loss of profiles in unhooking", 477, Erreur);
        dump_lost(flatten(sections));
    }
    SetString(&file, nullptr);
}

int Hook(const char* file)
{
    return Hook3(file);
}

int UnHook(const char* file)
{
    return UnHook3(file);
}

int IsHooked(const char* file)
{
    return IsHook3ed(file);
}

THook3er* FindHook3er(const char* file)
{
    return find_hook<THook3er>(file);
}

int IsHook3ed(const char* file)
{
    return FindHook3er(file) != nullptr;
}

int Hook3(const char* file)
{
    return hook_file<THook3er>(file);
}

int UnHook3(const char* file)
{
    return unhook_file<THook3er>(file);
}

int Hook3PrivateString(const char* section, const char* key, const char* value, THook3er* hook)
{
    if (hook == nullptr || section == nullptr || key == nullptr)
        return 0;
    // The probe carries both wanted names through the single untyped argument of FirstThat.
    T3Strings probe(section, key);
    T3Strings* kept = hook->entries.FirstThat(
        [](const T3Strings& entry, void* wanted) {
            auto* w = static_cast<T3Strings*>(wanted);
            return int{stricmp(text_of(entry.first), w->first) == 0 && stricmp(text_of(entry.second), w->second) == 0};
        },
        &probe);
    // A rewritten key keeps its original place in the list and changes only its value.
    if (kept != nullptr)
        SetString(&kept->third, value);
    else
        hook->entries.Add(new T3Strings(section, key, value));
    return 1;
}

int Hook3edFileFlush(TIListImp<T3Strings>& list, const char* file)
{
    return merge_and_empty(list, file);
}

THook2er* FindHook2er(const char* file)
{
    return find_hook<THook2er>(file);
}

int IsHook2ed(const char* file)
{
    return FindHook2er(file) != nullptr;
}

int Hook2(const char* file)
{
    return hook_file<THook2er>(file);
}

int UnHook2(const char* file)
{
    return unhook_file<THook2er>(file);
}

int Hook2PrivateString(const char* section, const char* key, const char* value, THook2er* hook)
{
    if (hook == nullptr || section == nullptr || key == nullptr)
        return 0;
    TProfileSection* found = hook->sections.FirstThat(
        [](const TProfileSection& s, void* name) {
            return int{stricmp(text_of(s.name), static_cast<const char*>(name)) == 0};
        },
        const_cast<char*>(section));
    // The section is taken out and added again below, which moves it to the end: writing to A, B,
    // then A leaves the order B, A. Sections new to the file are created in that order.
    if (found != nullptr)
        hook->sections.Detach(found);
    else
        found = new TProfileSection(section);
    // Within the section a known key keeps its place and gets the new value.
    T2Strings* pair = found->pairs.FirstThat(
        [](const T2Strings& p, void* name) {
            return int{stricmp(text_of(p.first), static_cast<const char*>(name)) == 0};
        },
        const_cast<char*>(key));
    if (pair != nullptr)
        SetString(&pair->second, value);
    else
        found->pairs.Add(new T2Strings(key, value));
    // Both a new and a detached section are outside the list until this call, so leaving before it
    // would lose the section's pairs.
    hook->sections.Add(found);
    return 1;
}

int Hook2edFileFlush(TIListImp<TProfileSection>& sections, const char* file)
{
    return merge_and_empty(sections, file);
}

// Hands the entry to the profile writer without looking in either registry.
int Pre_WriteHook3edPrivateString(const char* section, const char* key, const char* value, const char* file)
{
    return Dos_WritePrivateString(section, key, value, file);
}

int Pre_WriteHook2edPrivateString(const char* section, const char* key, const char* value, const char* file)
{
    return Dos_WritePrivateString(section, key, value, file);
}
