#pragma once

#include "catalogue_tools/article_source.h"

#include <cstdint>

// One run of a catalogue reformatter: measure the source, split it when asked,
// list the section headers of the part to convert, then format every listed
// item into one article line of the target.
struct CatalogueConversion {
    const char* module = "";  // names the tool in its trace lines and messages
    const char* source = "";
    const char* target = "";
    const char* headersFile = "";
    const char* seriesFile = "";
    const char* ini = nullptr;  // the settings file, when one was read
    const char* undecipherableRecord = "Undecipherable section ";
    ArticleFormatter formatter = nullptr;
    const char* tapeTitle = "";
    bool split = false;  // split the source into parts and convert one of them
    int parts = 1;       // parts written when the part number is 1
    int partNumber = 1;
    std::uint32_t longestLine = 1023;  // longest line accepted in the source
    bool lineLengthNamed = true;       // the "Lines too long" message gives the length
    bool fieldsSizedOnSource = false;  // field buffers made to the longest line, a step the trace shows
};

// 1 when every listed item was converted, 0 after an error message. The
// result takes the target's place once complete, the articles written before
// a formatter's error included; a run that stops before leaves the earlier
// target as it was.
std::uint16_t ConvertCatalogue(const CatalogueConversion& run);

// The part number of "/split=" and the switch "/trace+" or "/trace-" (both blanked).
int ReadPartNumberAndTracing();
