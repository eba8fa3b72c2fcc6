#pragma once

// The library's own profile writer and section editors. Each rewrites the
// whole file safely (profile_file.h): on any failure the file is untouched.

int Dos_WritePrivateString(const char* section, const char* key, const char* value, const char* file);
// 1 when at least one header was renamed and the file replaced.
int ChangePrivateSectionName(const char* oldName, const char* newName, const char* file);
// 1 when the section was found and the file replaced.
int RemovePrivateSection(const char* section, const char* file);
// 1 when the entry was found and the file replaced.
int RemovePrivateEntry(const char* section, const char* key, const char* file);
