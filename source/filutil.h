#pragma once

// Text files (module "FILUTIL"): bounded line and text readers, counters of a
// stream's characters and lines, and file-name extensions. Streams are the
// run-time's text streams (dos_fopen "rt"); end of file is never an error.
// Buffers returned by fgetlline, fgetslline, fgetltext and fgetlltext come
// from malloc and are freed by the caller.

#include <cstdint>
#include <cstdio>

int LigneOiseuse(const char* line);
char* fgetlline(std::FILE* stream, int n);
char* fgetlaline(std::FILE* stream, int n, char* buffer);
char* fgetslline(std::FILE* stream, int n);
char* fgetltext(std::FILE* stream, int n);
char* fgetlltext(std::FILE* stream, int n);
char* fgetlaltext(std::FILE* stream, unsigned n, char* buffer);
char* fGetLineContaining(std::FILE* stream, char* buffer, unsigned n, const char* text);

std::uint16_t fcontcharline(std::FILE* stream);
std::uint16_t fcontline(std::FILE* stream);
std::uint16_t fcontchar(std::FILE* stream);
std::uint32_t CountRealChar(std::FILE* stream);
std::uint32_t CountRealCharCR(std::FILE* stream);
int StatFile(std::FILE* stream, std::uint32_t* chars, std::uint32_t* lines, std::uint32_t* longest);
int StatFile(const char* name, std::uint32_t* chars, std::uint32_t* lines, std::uint32_t* longest);

int chem_nom_fichier_conforme(const char* path);
int IsFileExtension(const char* name, const char* ext);
// The caller's buffer must hold the result.
void SetFileExtension(char* path, const char* ext);
// 0 and path unchanged when the new name needs size characters or more.
int SetFileExtension(char* path, const char* ext, unsigned size);
