#include "catalogue_tools/catalogue_conversion.h"

#include "catalogue_tools/moulinette.h"

#include "platform/runtime/dir.h"
#include "platform/runtime/dos_file.h"
#include "platform/runtime/result_file.h"
#include "source/command_line.h"
#include "source/console_tools.h"
#include "source/file_split.h"
#include "source/filutil.h"
#include "source/profile_image.h"
#include "source/profile_file.h"
#include "source/profile_parser.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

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
        article += "\r\n";
        std::fwrite(article.data(), 1, article.size(), scan.target);
    }
    return 1;
}

void ModuleTrace(const CatalogueConversion& run, const char* text, std::uint16_t ref)
{
    ModuleStringMerge(run.module, text, ref, Trace);
}

// A file as a message names it: one that neither the command line nor the
// settings name is shown by where it was looked for.
std::string Shown(const CatalogueConversion& run, const char* name)
{
    if (*name != '\0')
        return name;
    return std::string("(none named in ") + (run.ini != nullptr ? run.ini : "") + ")";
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

std::string PartName(const char* source, int number)
{
    std::string part(std::strlen(source) + 8, '\0');
    SplitTextFileTellFileName(source, static_cast<unsigned>(number), part.data());
    part.resize(std::strlen(part.c_str()));
    return part;
}

// A name without a folder, as the run writes it: in the current folder. The
// profile scan would look for a bare name in the Windows directory instead.
std::string WhereWritten(const char* name)
{
    return *name != '\0' && runtime::split_path(name).dir.empty() ? std::string("./") + name : std::string(name);
}

// Refuses, before anything is written, a target, headers list or part that
// is one of the files the run reads or writes, or that is named as one of them.
bool OutputsNameAnInput(const CatalogueConversion& run, const std::string& source, const std::string& part,
                        const std::string& headers)
{
    // The series list and the settings are found as the profile functions find them.
    const std::string series = profile_file::path_of(run.seriesFile);
    const std::string ini = run.ini != nullptr ? profile_file::path_of(run.ini) : std::string();
    std::vector<std::string> parts{part};
    if (run.split && run.partNumber == 1)
        for (int k = 2; k <= run.parts && k <= 9; ++k)
            parts.push_back(PartName(source.c_str(), k));
    std::vector<std::string> read{source, series, ini};
    read.insert(read.end(), parts.begin(), parts.end());
    for (const std::string& input : read)
        if (OutputIsAnInput(run.target, {input.c_str()}) || OutputIsAnInput(headers.c_str(), {input.c_str()}))
            return true;
    if (OutputIsAnInput(run.target, {headers.c_str()}))
        return true;
    // A source named like one of its parts is the split's own refusal.
    for (const std::string& written : parts)
        if (written != source && OutputIsAnInput(written.c_str(), {series.c_str(), ini.c_str()}))
            return true;
    return false;
}

// The lists the run reads back, the series list and the headers list, are
// plain files or not made yet: a device or a pipe would be read for ever or
// never opened.
bool ListsArePlainFiles(const CatalogueConversion& run, const std::string& headers)
{
    const std::string series = *run.seriesFile != '\0' ? profile_file::path_of(run.seriesFile) : std::string();
    for (const std::string& list : {series, headers}) {
        if (!list.empty() && dos_access(list.c_str(), 0) == 0 && !dos_is_regular(list.c_str())) {
            Erreur(("Not a plain file : " + list).c_str());
            return false;
        }
    }
    return true;
}

// Splits the source when the first part is asked for; a refused or failed split stops the run.
bool SplitWhenAsked(const CatalogueConversion& run, const char* source)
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
    return SplitINITextFile(source, static_cast<unsigned>(run.parts)) != 0;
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
        Erreur("Unable to processtat on source file ", Shown(run, run.source).c_str(), 59);
        return 0;
    }
    ModuleTrace(run, "Done stat", 70);
    if (!LineLengthAccepted(run, longest))
        return 0;
    if (run.fieldsSizedOnSource)
        ModuleTrace(run, "Ready for allocation", 73);
    const std::size_t fieldSize = longest + 1;

    // The files this run writes and reads back, found where it writes them.
    const std::string source = WhereWritten(run.source);
    const std::string part = run.split ? PartName(source.c_str(), run.partNumber) : source;
    const std::string headers = WhereWritten(run.headersFile);
    if (OutputsNameAnInput(run, source, part, headers) || !ListsArePlainFiles(run, headers))
        return 0;

    ModuleTrace(run, "Ready for splitting", 88);
    if (!SplitWhenAsked(run, source.c_str()))
        return 0;
    ModuleTrace(run, "Splitted", 92);

    // A part that is missing or holds no item gives an empty list, so an empty
    // result. Without a new list there is no result: the earlier one stays.
    HeadersList list = HeadersList::not_created;
    ExtractAllHeaders(part.c_str(), headers.c_str(), &list);
    if (list == HeadersList::not_created)
        Erreur("Unable to create the headers list ", Shown(run, run.headersFile).c_str(), 118);
    if (list != HeadersList::written)
        return 0;

    // Written beside the earlier result and put in its place once whole.
    runtime::ResultFile target(run.target);
    if (target.stream() == nullptr) {
        Erreur("Unable to open result file");
        return 0;
    }
    ArticleScan scan{ArticleSource{part.c_str(), run.seriesFile, fieldSize, run.undecipherableRecord}, run.formatter,
                     target.stream(), false};
    // Every item reads its entries from the part and its numbering from the
    // series list, and writes its diagnostics there: both are held in memory
    // for the scan, so the time grows with the catalogue, not its square.
    ProfileHold entries(part.c_str());
    ProfileHold series(run.seriesFile);
    const int scanned = ScanWindowProfileFile(headers.c_str(), &scan, ScanWPFGetDataFieldsAndFormatThe, ScanWPFSayYes,
                                              ScanWPFSayYes, run.tapeTitle);
    const bool diagnosed = series.Release();
    if (!diagnosed)
        Erreur((std::string("Unable to write the diagnostics in ") + run.seriesFile).c_str());
    if (!target.commit()) {
        // The earlier result stays as it was.
        Erreur("Unable to write result file ", run.target, 117);
        return 0;
    }
    return scanned && !scan.stopped && diagnosed ? 1 : 0;
}
