#pragma once

// Hooked profiles: while a file is hooked, WritePrivateString keeps each
// entry in memory and unhooking merges them all into the file in one safe
// rewrite. Reads always go to the file. A file is known by its name exactly
// as the caller gave it (letter case ignored, paths not resolved).
// Writing a key again while hooked replaces the kept value: the last write wins.

#include "source/string_pairs.h"

#include "platform/owl/list.h"

class THook3er {
public:
    explicit THook3er(const char* file);
    // Entries still held (their merge failed) are reported (477) and appended
    // to the trace file, so they are never lost silently.
    ~THook3er();
    THook3er(const THook3er&) = delete;
    THook3er& operator=(const THook3er&) = delete;

    TIListImp<T3Strings> entries;  // section, key, value in write order
    char* file = nullptr;
};

class THook2er {
public:
    explicit THook2er(const char* file);
    ~THook2er();
    THook2er(const THook2er&) = delete;
    THook2er& operator=(const THook2er&) = delete;

    TIListImp<TProfileSection> sections;  // the last written last
    char* file = nullptr;
};

int Hook(const char* file);
int UnHook(const char* file);
int IsHooked(const char* file);

int Hook3(const char* file);
// 0 when the file was not hooked, or when its entries could not be merged.
int UnHook3(const char* file);
int IsHook3ed(const char* file);
THook3er* FindHook3er(const char* file);
int Hook3PrivateString(const char* section, const char* key, const char* value, THook3er* hook);
// 1 when the rewritten file replaced the old one; the merged entries leave
// the list. On failure the list and the file are unchanged.
int Hook3edFileFlush(TIListImp<T3Strings>& entries, const char* file);

int Hook2(const char* file);
int UnHook2(const char* file);
int IsHook2ed(const char* file);
THook2er* FindHook2er(const char* file);
int Hook2PrivateString(const char* section, const char* key, const char* value, THook2er* hook);
int Hook2edFileFlush(TIListImp<TProfileSection>& sections, const char* file);

// The own writer, under the names the hook modules use.
int Pre_WriteHook3edPrivateString(const char* section, const char* key, const char* value, const char* file);
int Pre_WriteHook2edPrivateString(const char* section, const char* key, const char* value, const char* file);
