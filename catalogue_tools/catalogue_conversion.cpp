#include "catalogue_tools/catalogue_conversion.h"

#include "platform/runtime/dos_file.h"
#include "source/command_line.h"
#include "source/console_tools.h"
#include "source/file_split.h"
#include "source/filutil.h"
#include "source/profile_parser.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct ArticleScan {
    ArticleSource from;
    ArticleFormatter formatter;
    std::FILE* target;
    bool stopped;
};

std::uint16_t ScanWPFGetDataFieldsAndFormatThe(const char* section, void* user)
{
    ArticleScan& scan = *static_cast<ArticleScan*>(user);
    std::string article;
    if (!scan.formatter(section, scan.from, article)) {
        scan.stopped = true;
        return 0;
    }
    if (!article.empty()) {
        article += '\n';
        std::fwrite(article.data(), 1, article.size(), scan.target);
    }
    return 1;
}

void ModuleTrace(const CatalogueConversion& run, const char* text, std::uint16_t ref)
{
    ModuleStringMerge(run.module, text, ref, Trace);
}

bool LineLengthAccepted(const CatalogueConversion& run, std::uint32_t longest)
{
    if (longest <= run.longestLine)
        return true;
    if (run.lineLengthNamed)
        Erreur("Lines too long : ", static_cast<unsigned long>(longest), 58);
    else
        ModuleStringMerge(run.module, "Lines too long", 58, Erreur);
    return false;
}

bool InSplitRange(int value)
{
    return value >= 1 && value <= 9;
}

// Splits the source when the first part is asked for; a refused or failed split stops the run.
bool SplitWhenAsked(const CatalogueConversion& run)
{
    if (!run.split)
        return true;
    if (!InSplitRange(run.partNumber)) {
        Erreur("Part number must be from 1 to 9 : ", std::to_string(run.partNumber).c_str(), 90);
        return false;
    }
    if (run.partNumber != 1)
        return true;
    if (!InSplitRange(run.parts)) {
        Erreur("Splitting must be from 1 to 9 : ", std::to_string(run.parts).c_str(), 91);
        return false;
    }
    return SplitINITextFile(run.source, static_cast<unsigned>(run.parts)) != 0;
}

}  // namespace

int ReadPartNumberAndTracing()
{
    char split[7];
    CatchCommandLineString(iUserArguments, aszUserArguments, "split", "1", split, sizeof split, 1);
    ActiveTracage(static_cast<std::uint8_t>(CatchCommandLineFlagSign(iUserArguments, aszUserArguments, "trace", 0, 1)));
    return std::atoi(split);
}

std::uint16_t ConvertCatalogue(const CatalogueConversion& run)
{
    ModuleTrace(run, "Ready for stat", 67);
    std::uint32_t characters = 0;
    std::uint32_t lines = 0;
    std::uint32_t longest = 0;
    if (!StatFile(run.source, &characters, &lines, &longest)) {
        Erreur("Unable to processtat on source file ", run.source, 59);
        return 0;
    }
    ModuleTrace(run, "Done stat", 70);
    if (!LineLengthAccepted(run, longest))
        return 0;
    const std::size_t fieldSize = longest + 1;

    ModuleTrace(run, "Ready for splitting", 88);
    if (!SplitWhenAsked(run))
        return 0;
    ModuleTrace(run, "Splitted", 92);

    std::string part(run.source);
    if (run.split) {
        part.resize(part.size() + 8);
        SplitTextFileTellFileName(run.source, static_cast<unsigned>(run.partNumber), part.data());
        part.resize(std::strlen(part.c_str()));
        if (dos_access(part.c_str(), 4) != 0) {
            Erreur("Unable to read part file ", part.c_str(), 93);
            return 0;
        }
    }
    if (!ExtractAllHeaders(part.c_str(), run.headersFile)) {
        Erreur("Unable to write headers file : ", run.headersFile, 94);
        return 0;
    }

    std::uint32_t headerLines = 0;
    if (!StatFile(run.headersFile, &characters, &headerLines, &longest) || headerLines == 0) {
        Erreur("No item in source file ", part.c_str(), 95);
        return 0;
    }

    std::FILE* target = dos_fopen(run.target, "wt");
    if (target == nullptr) {
        Erreur("Unable to open result file");
        return 0;
    }
    ArticleScan scan{ArticleSource{part.c_str(), run.seriesFile, fieldSize, run.undecipherableRecord}, run.formatter,
                     target, false};
    const int scanned = ScanWindowProfileFile(run.headersFile, &scan, ScanWPFGetDataFieldsAndFormatThe, ScanWPFSayYes,
                                              ScanWPFSayYes, run.tapeTitle);
    const bool written = std::ferror(target) == 0;
    if (std::fclose(target) != 0 || !written) {
        Erreur("Unable to write result file");
        return 0;
    }
    return scanned && !scan.stopped ? 1 : 0;
}
