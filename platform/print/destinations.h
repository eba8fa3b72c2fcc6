#pragma once

// Where a printed page can go: the print destinations the system's print
// service (CUPS) knows, each with its default paper and orientation, and a
// PDF file. Submitting hands a finished PDF document to a destination.

#include <string>
#include <vector>

namespace platform::print {

struct Paper {
    std::string name;   // as the print service names it, "iso_a4_210x297mm" for A4
    std::string label;  // as people name it, "A4"
    double width_mm = 210.0;
    double height_mm = 297.0;
};

struct Destination {
    std::string name;  // empty for the PDF file
    bool is_default = false;
    Paper paper;
    bool landscape = false;

    bool is_file() const { return name.empty(); }
    // The page's size in points (1/72 inch), turned for landscape.
    double width_pt() const;
    double height_pt() const;
};

// The printers of the print service, the default one first; empty when there
// is none or the service cannot be reached.
std::vector<Destination> printers();

// The PDF file destination: A4, portrait.
Destination file_destination();

// Sends a PDF document as one job named `title`; false with the service's
// message in `error` when it refuses the job.
bool submit(const Destination& printer, const std::string& pdf_path, const std::string& title, std::string& error);

}  // namespace platform::print
