#pragma once

// Splitting a text file, or a profile along its section headers, into at most
// nine numbered part files (module "FILUTIL").

#include <cstdint>

// Part k of a file: the last character of a three-letter extension replaced
// by the digit (series.vmr -> series.vm2), else the digit appended (c -> c1,
// no extension -> .1).
char* SplitTextFileTellFileName(const char* name, unsigned k, char* out);
// 1 on success; *longest receives the longest-line measure when not null.
// A source named like one of its parts is refused before any part is made.
// The parts take the places of the earlier ones together, once all were
// written whole: a split that fails (reported) leaves the earlier parts as
// they were.
int SplitTextFile(const char* name, unsigned parts, std::uint32_t* longest);
// Cuts only in front of a section header; parts of an earlier split, from the
// first not written up to the count asked for, are removed.
int SplitINITextFile(const char* name, unsigned parts);
