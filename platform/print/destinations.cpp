/*
 * Lists the printers CUPS knows as plain Destination values, describes the PDF file target in the
 * same form, and sends a finished PDF to a printer. Paper names are resolved through the CUPS
 * media tables, and sizes are kept in millimetres until a page size in points is asked for.
 */
#include "platform/print/destinations.h"

#include <cups/cups.h>
#include <cups/pwg.h>

#include <algorithm>

namespace platform::print {

namespace {

// An inch is 25.4 mm or 72 points, so A4's 210 mm comes to about 595.3 points.
constexpr double kPointsPerMm = 72.0 / 25.4;
const char kA4[] = "iso_a4_210x297mm";

// A paper the print service names either way ("iso_a4_210x297mm" or "A4"); A4 when it knows neither.
Paper paper_named(const char* name)
{
    pwg_media_t* media = name != nullptr ? pwgMediaForPWG(name) : nullptr;
    if (media == nullptr && name != nullptr)
        media = pwgMediaForLegacy(name);
    // A missing name skips both lookups and lands here, so media is set before it is read.
    if (media == nullptr)
        media = pwgMediaForPWG(kA4);
    // CUPS gives sizes in hundredths of a millimetre: 21000 becomes 210.0. Without a short name
    // the full one serves as the label.
    return Paper{media->pwg, media->ppd != nullptr ? media->ppd : media->pwg, media->width / 100.0,
                 media->length / 100.0};
}

}  // namespace

double Destination::width_pt() const
{
    // The paper is stored upright; landscape only swaps which side is read.
    return (landscape ? paper.height_mm : paper.width_mm) * kPointsPerMm;
}

double Destination::height_pt() const
{
    return (landscape ? paper.width_mm : paper.height_mm) * kPointsPerMm;
}

std::vector<Destination> printers()
{
    cups_dest_t* dests = nullptr;
    int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    std::vector<Destination> found;
    for (int i = 0; i < count; ++i) {
        const cups_dest_t& dest = dests[i];
        if (dest.instance != nullptr)
            continue;  // an instance is the same printer under other options
        Destination d;
        d.name = dest.name;
        d.is_default = dest.is_default != 0;
        d.paper = paper_named(cupsGetOption("media", dest.num_options, dest.options));
        const char* orientation = cupsGetOption("orientation-requested", dest.num_options, dest.options);
        // In IPP, 4 is landscape; anything else, or no option, counts as portrait.
        d.landscape = orientation != nullptr && std::string(orientation) == "4";
        found.push_back(d);
    }
    cupsFreeDests(count, dests);
    // Moves the default to the front and keeps the others in CUPS order.
    std::stable_partition(found.begin(), found.end(), [](const Destination& d) { return d.is_default; });
    return found;
}

Destination file_destination()
{
    Destination d;
    d.paper = paper_named(kA4);
    return d;
}

bool submit(const Destination& printer, const std::string& pdf_path, const std::string& title, std::string& error)
{
    int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, printer.name.c_str(), pdf_path.c_str(), title.c_str(), 0, nullptr);
    // Job numbers start above 0, so 0 means refusal. On success the error text is left unchanged.
    if (job == 0)
        error = cupsLastErrorString();
    return job != 0;
}

}  // namespace platform::print
