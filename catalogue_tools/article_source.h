#pragma once

#include <cstddef>
#include <string>

// Where a formatter reads the entries of an item, and what it needs besides.
struct ArticleSource {
    const char* entriesFile = "";  // the catalogue (or catalogue part) holding the items
    const char* seriesFile = "";   // series list, read and written by the videon formatter
    std::size_t fieldSize = 1024;  // room for one entry value, its terminator included
    const char* undecipherableRecord = "Undecipherable section ";  // a record name without two numbers
};

// Formats one item, named by its section, into one article line (without its
// line feed); an item that gives no article leaves the article empty.
// 1, or 0 after an error message (the conversion then stops).
using ArticleFormatter = int (*)(const char* section, const ArticleSource& from, std::string& article);

// The value of an entry of an item, "" when missing.
std::string ReadEntry(const char* section, const char* key, const ArticleSource& from);

int GetVideonFieldsAndFormatThem(const char* section, const ArticleSource& from, std::string& article);
int GetRecordFieldsAndFormatThem(const char* section, const ArticleSource& from, std::string& article);
int GetTapeFieldsAndFormatThem(const char* section, const ArticleSource& from, std::string& article);
