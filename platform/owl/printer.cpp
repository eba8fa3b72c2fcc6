/*
 * Draws a printout's pages onto bitmaps and turns them into a PDF, which is either saved as a file
 * or submitted to a printer. The dialogs and the print job share one TPrintSettings held by
 * TPrinter: the dialogs write to it only on OK, and Print then reads it to find the destination
 * again in a newly fetched list. That list always ends with the PDF file, and the index and
 * fallback rules here rest on that order. The base dialog handles the list and the paper line,
 * while its subclasses react to a change through DestinationChanged.
 */
#include "platform/owl/printer.h"

#include "platform/print/pdf_document.h"
#include "platform/runtime/dos_path.h"
#include "platform/runtime/file_names.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;
using platform::print::Destination;

namespace {

constexpr int kIdDestinations = 101;
constexpr int kIdPaper = 102;
constexpr int kIdNote = 103;  // and the line below
constexpr int kIdFile = 105;
constexpr int kIdPortrait = 106;
constexpr int kIdLandscape = 107;
constexpr int kWidth = 420;
const char kCaption[] = "Impression";

// The destination the settings name: the file when asked, else the printer of
// that name, else the default printer, else the file.
std::size_t chosen_index(const std::vector<Destination>& destinations, const TPrintSettings& settings)
{
    // The file is always last, so the list is never empty and the search below can stop before it.
    std::size_t file = destinations.size() - 1;
    if (settings.ToFile)
        return file;
    for (std::size_t i = 0; i < file; ++i)
        if (destinations[i].name == settings.Printer)
            return i;
    // With no printer the list holds the file alone, so index 0 is then the file.
    return 0;
}

std::vector<Destination> all_destinations()
{
    std::vector<Destination> all = platform::print::printers();
    all.push_back(platform::print::file_destination());
    return all;
}

// The page in screen pixels: the screen fitted to the paper. A printout that maps the screen's picture onto
// the page then maps one logical unit to one device unit, so what the painting code places in device units
// (a viewport origin) lands where it does on the screen, and lines and text keep the screen's proportions.
// The document scales the page's picture to the paper.
TSize page_pixels(const Destination& destination)
{
    // The smaller ratio makes the page at least as large as the screen in both directions. A 640 ×
    // 480 screen and a paper of 595 × 842 points give min(0.93, 1.75), so the page is 640 × 906
    // pixels.
    const double points_per_pixel = std::min(destination.width_pt() / GetSystemMetrics(SM_CXSCREEN),
                                             destination.height_pt() / GetSystemMetrics(SM_CYSCREEN));
    return TSize(static_cast<int>(std::lround(destination.width_pt() / points_per_pixel)),
                 static_cast<int>(std::lround(destination.height_pt() / points_per_pixel)));
}

// Each page drawn on a white bitmap of the paper's size.
std::vector<platform::Surface> draw_pages(TPrintout& printout, TSize size)
{
    std::vector<platform::Surface> pages;
    TMemoryDC page(TClientDC(nullptr));
    // Pages are numbered from 1 and only HasPage ends the loop, so a printout must at some point
    // answer false.
    for (int number = 1; printout.HasPage(number); ++number) {
        HBITMAP bitmap = CreateBitmap(size.cx, size.cy, 1, 32, nullptr);
        HGDIOBJ old = SelectObject(page, bitmap);
        PatBlt(page, 0, 0, size.cx, size.cy, WHITENESS);
        // The printout gets its context and page size before each PrintPage, because its drawing
        // code reads them from DC and PageSize.
        printout.SetPrintParams(&page, size);
        TRect band(0, 0, size.cx, size.cy);
        // Whatever the page changes in the context is undone afterwards, so the next page starts
        // from the same state.
        int saved = page.SaveDC();
        printout.PrintPage(number, band, 0);
        page.RestoreDC(saved);
        // The bitmap must leave the context before its bits are read and before it is deleted; GDI
        // does not delete a selected bitmap.
        SelectObject(page, old);
        platform::Surface picture(size.cx, size.cy);
        // Copies all rows in one go at 4 bytes a pixel, which relies on the surface keeping its
        // rows one after the other from row 0.
        GetBitmapBits(bitmap, size.cx * size.cy * 4, picture.row(0));
        DeleteObject(bitmap);
        pages.push_back(std::move(picture));
    }
    return pages;
}

// A job for a printer goes through a PDF file of its own, removed once the print service has it.
bool send_to_printer(const Destination& printer, const std::vector<platform::Surface>& pages, const char* title,
                     std::string& error)
{
    // mkdtemp writes the unique name over the six X's in place, so this has to be a modifiable
    // string.
    std::string folder = (fs::temp_directory_path() / "impression-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) {
        error = "dossier temporaire impossible à créer";
        return false;
    }
    std::string file = folder + "/page.pdf";
    bool sent = platform::print::write_pdf(file, pages, printer.width_pt(), printer.height_pt());
    if (!sent)
        error = "document impossible à écrire";
    else
        sent = platform::print::submit(printer, file, title, error);
    // With an error code the removal does not throw, and a failed clean-up leaves the result of
    // the job unchanged.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return sent;
}

}  // namespace

// The context is borrowed from the drawing loop, so DC is usable only while pages are being drawn.
void TPrintout::SetPrintParams(TDC* dc, TSize pageSize)
{
    DC = dc;
    PageSize = pageSize;
}

void TPrintout::GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage)
{
    minPage = maxPage = 1;
    selFromPage = selToPage = 0;
}

// There is no dialog resource: the empty TResId goes with a style, size and controls set here by
// hand. The position centres the dialog on a 640 × 480 area, so a width of 420 gives X = 110.
TDestinationDialog::TDestinationDialog(TWindow* parent, const char* caption, TPrintSettings& settings, int height)
    : TDialog(parent, TResId()), Settings(settings)
{
    Attr.Style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    Attr.W = kWidth;
    Attr.H = height;
    Attr.X = (640 - Attr.W) / 2;
    Attr.Y = (480 - Attr.H) / 2;
    SetCaption(caption);
    new TStatic(this, -1, "Imprimante :", 10, 10, 300, 16);
    list_ = new TComboBox(this, kIdDestinations, 10, 28, 300, 120, CBS_DROPDOWNLIST, 0);
    paper_ = new TStatic(this, kIdPaper, "", 10, 58, 300, 16);
    note_ = new TStatic(this, kIdNote, "", 10, 78, 300, 16);
    note2_ = new TStatic(this, kIdNote + 1, "", 10, 94, 300, 16);
    new TButton(this, IDOK, "OK", 320, 28, 86, 26, true);
    new TButton(this, IDCANCEL, "Annuler", 320, 60, 86, 26);
}

void TDestinationDialog::SetupWindow()
{
    TDialog::SetupWindow();
    // Chosen() uses the list's index directly in this vector, so the entries must be added, and
    // stay, in the same order.
    destinations_ = all_destinations();
    for (const Destination& d : destinations_)
        list_->AddString(d.is_file() ? "Fichier PDF" : d.name.c_str());
    std::size_t chosen = chosen_index(destinations_, Settings);
    list_->SetSelIndex(static_cast<int>(chosen));
    // The orientation kept applies to the destination it was chosen for.
    bool same = destinations_[chosen].is_file() ? Settings.ToFile : destinations_[chosen].name == Settings.Printer;
    // If the kept printer is gone and another takes its place, the names differ and the new one's
    // own orientation is used.
    Landscape = same ? Settings.Landscape : destinations_[chosen].landscape;
    if (destinations_.size() == 1) {
        note_->SetText("Aucune imprimante n'est configurée :");
        note2_->SetText("les pages vont dans un fichier PDF.");
    }
    ShowPaper();
}

bool TDestinationDialog::Find(TEventInfo& info)
{
    static const TResponseTable table{OnChildNotify(kIdDestinations, &TDestinationDialog::EvDestination)};
    return table.Find(*this, info) || TDialog::Find(info);
}

// Without a selection this falls back to the file, the last entry. It needs the list that
// SetupWindow fills, so it must not be called earlier.
const Destination& TDestinationDialog::Chosen() const
{
    int index = list_->GetSelIndex();
    return destinations_[index >= 0 ? static_cast<std::size_t>(index) : destinations_.size() - 1];
}

void TDestinationDialog::ShowPaper()
{
    const platform::print::Paper& paper = Chosen().paper;
    char text[160];
    // The orientation shown is the dialog's current choice, not the destination's default. A long
    // paper label is cut to fit the buffer.
    std::snprintf(text, sizeof text, "Papier : %s (%.0f × %.0f mm), %s", paper.label.c_str(), paper.width_mm,
                  paper.height_mm, Landscape ? "paysage" : "portrait");
    paper_->SetText(text);
}

void TDestinationDialog::EvDestination(UINT code)
{
    if (code != CBN_SELCHANGE)
        return;
    // Choosing another destination drops the orientation picked so far. This comes first because
    // ShowPaper and the set-up dialog's DestinationChanged both read Landscape.
    Landscape = Chosen().landscape;
    ShowPaper();
    DestinationChanged();
}

void TDestinationDialog::CmOk()
{
    const Destination& chosen = Chosen();
    Settings.ToFile = chosen.is_file();
    // Choosing the file leaves the last printer's name in the settings.
    if (!chosen.is_file())
        Settings.Printer = chosen.name;
    Settings.Landscape = Landscape;
    TDialog::CmOk();
}

TPrintDialog::TPrintDialog(TWindow* parent, TPrintSettings& settings)
    : TDestinationDialog(parent, kCaption, settings, 210)
{
    new TStatic(this, -1, "Fichier PDF :", 10, 118, 300, 16);
    file_ = new TEdit(this, kIdFile, settings.FileName.c_str(), 10, 136, 300, 24, 259);
}

void TPrintDialog::SetupWindow()
{
    TDestinationDialog::SetupWindow();
    // The base set-up does not call DestinationChanged, so the first state of the file field is
    // set here, once Chosen() has a list to read.
    DestinationChanged();
}

void TPrintDialog::DestinationChanged()
{
    file_->EnableWindow(Chosen().is_file());
}

// Each early return leaves the dialog open and the settings untouched: for an empty name, or when
// replacing an existing file is refused.
void TPrintDialog::CmOk()
{
    if (Chosen().is_file()) {
        std::string name = file_->Text();
        if (name.empty())
            return;
        std::string path = runtime::resolve_path(name.c_str());
        std::error_code error;
        // If the check itself fails, the file counts as absent and no question is asked.
        if (fs::exists(path, error)) {
            std::string text = runtime::program_name(path) + " existe déjà.\nVoulez-vous le remplacer ?";
            if (MessageBox(text.c_str(), GetCaption(), MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
                return;
        }
        // The name is kept as typed; Print resolves it to a path again.
        Settings.FileName = name;
    }
    TDestinationDialog::CmOk();
}

TPrinterSetupDialog::TPrinterSetupDialog(TWindow* parent, TPrintSettings& settings)
    : TDestinationDialog(parent, "Configuration de l'impression", settings, 180)
{
    portrait_ = new TRadioButton(this, kIdPortrait, "Portrait", 10, 118, 120, 20);
    landscape_ = new TRadioButton(this, kIdLandscape, "Paysage", 140, 118, 120, 20);
}

void TPrinterSetupDialog::SetupWindow()
{
    TDestinationDialog::SetupWindow();
    // Checks the radio button that matches the orientation the base set-up has just worked out.
    DestinationChanged();
}

bool TPrinterSetupDialog::Find(TEventInfo& info)
{
    // Both buttons share one handler, which reads the resulting state instead of asking which was
    // clicked. Other events pass on to the base dialog's table.
    static const TResponseTable table{OnChildNotify(kIdPortrait, &TPrinterSetupDialog::EvOrientation),
                                      OnChildNotify(kIdLandscape, &TPrinterSetupDialog::EvOrientation)};
    return table.Find(*this, info) || TDestinationDialog::Find(info);
}

void TPrinterSetupDialog::DestinationChanged()
{
    portrait_->SetCheck(Landscape ? BF_UNCHECKED : BF_CHECKED);
    landscape_->SetCheck(Landscape ? BF_CHECKED : BF_UNCHECKED);
}

void TPrinterSetupDialog::EvOrientation(UINT code)
{
    if (code != BN_CLICKED)
        return;
    Landscape = landscape_->GetCheck() == BF_CHECKED;
    ShowPaper();
}

void TPrinter::Setup(TWindow* parent)
{
    // The result can be ignored, since cancelling leaves the settings as they were.
    TPrinterSetupDialog(parent, settings_).Execute();
}

// Without the prompt the settings are used as they stand, and the question about replacing a file,
// which belongs to the dialog, is not asked.
bool TPrinter::Print(TWindow* parent, TPrintout& printout, bool prompt)
{
    if (prompt && TPrintDialog(parent, settings_).Execute() != IDOK)
        return false;
    std::vector<Destination> destinations = all_destinations();
    // A copy, so that the kept orientation can be put on it before its size is read for both the
    // pixels and the PDF.
    Destination destination = destinations[chosen_index(destinations, settings_)];
    destination.landscape = settings_.Landscape;
    std::vector<platform::Surface> pages = draw_pages(printout, page_pixels(destination));
    std::string error;
    bool done;
    std::string text;
    if (destination.is_file()) {
        std::string path = runtime::resolve_path(settings_.FileName.c_str());
        done = platform::print::write_pdf(path, pages, destination.width_pt(), destination.height_pt());
        text = "Impossible d'écrire le fichier " + runtime::program_name(path) + ".";
    } else {
        done = send_to_printer(destination, pages, printout.GetTitle(), error);
        text = "L'impression sur " + destination.name + " a échoué : " + error + ".";
    }
    // The text was prepared for either outcome and is shown only on failure; without a parent the
    // box has no owner.
    if (!done)
        ::MessageBox(parent != nullptr ? parent->HWindow : nullptr, text.c_str(), kCaption, MB_OK | MB_ICONEXCLAMATION);
    return done;
}
