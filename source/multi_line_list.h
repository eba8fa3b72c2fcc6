#pragma once

// Multi-line lists in a profile: the count under the key "<list key>?X" and
// the items under "<list key>#0", "#1", ..., each the text form of a triple
// ("a|b|c"). Written in one merge through the hook of the file.

#include "source/string_pairs.h"

#include "platform/owl/list.h"

// 0 for a null list, else 1. Items left over from a longer old list are removed.
int WritePrivateMultiLinedList(const char* section, const char* listKey, TIListImp<T3Strings>* list, const char* file);
int WritePrivateItem(const char* section, const char* key, const T3Strings& item, const char* file);
