#pragma once

// Printing: a printout draws each page on a memory context whose pixel is a
// screen pixel, as many as the paper holds with the screen fitted to it, so
// that painting code written for the screen prints as the screen shows it. The
// pages go, as one PDF document, to a print destination of the system (CUPS)
// or into a PDF file, both chosen in the print dialog. The set-up dialog
// chooses the destination and shows its paper and orientation. With no printer
// configured the file is the destination, and the dialogs say so.

#include "platform/owl/buttons.h"
#include "platform/owl/combo_box.h"
#include "platform/owl/dialog.h"
#include "platform/print/destinations.h"

#include <string>
#include <vector>

class TPrintout {
public:
    explicit TPrintout(const char* title) : title_(title != nullptr ? title : "") {}
    virtual ~TPrintout() = default;

    virtual void SetPrintParams(TDC* dc, TSize pageSize);
    virtual void GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage);
    virtual bool HasPage(int page) { return page == 1; }
    virtual void PrintPage(int page, TRect& rect, unsigned flags) {}
    void SetBanding(bool banding) { banding_ = banding; }
    const char* GetTitle() const { return title_.c_str(); }

protected:
    TDC* DC = nullptr;
    TSize PageSize;

private:
    std::string title_;
    bool banding_ = false;
};

// Where the pages go, kept by the printer between its dialogs.
struct TPrintSettings {
    bool ToFile = false;  // else the printer named, or the default printer
    std::string Printer;
    bool Landscape = false;
    std::string FileName = "impression.pdf";
};

// The destination list shared by both dialogs: the printers, then the PDF
// file, with a line that gives the chosen one's paper and orientation.
class TDestinationDialog : public TDialog {
public:
    TDestinationDialog(TWindow* parent, const char* caption, TPrintSettings& settings, int height);
    void SetupWindow() override;
    bool Find(TEventInfo& info) override;
    void CmOk() override;

    const std::vector<platform::print::Destination>& Destinations() const { return destinations_; }
    const platform::print::Destination& Chosen() const;

protected:
    // The chosen destination changed (its defaults are in Chosen()).
    virtual void DestinationChanged() {}
    void ShowPaper();

    TPrintSettings& Settings;
    bool Landscape = false;

private:
    void EvDestination(UINT code);

    std::vector<platform::print::Destination> destinations_;
    TComboBox* list_;
    TStatic* paper_;
    TStatic* note_;
    TStatic* note2_;
};

class TPrintDialog : public TDestinationDialog {
public:
    TPrintDialog(TWindow* parent, TPrintSettings& settings);
    void SetupWindow() override;
    void CmOk() override;

private:
    void DestinationChanged() override;

    TEdit* file_;
};

class TPrinterSetupDialog : public TDestinationDialog {
public:
    TPrinterSetupDialog(TWindow* parent, TPrintSettings& settings);
    void SetupWindow() override;

private:
    void DestinationChanged() override;
    void EvOrientation(UINT code);
    bool Find(TEventInfo& info) override;

    TRadioButton* portrait_;
    TRadioButton* landscape_;
};

class TPrinter {
public:
    TPrinter() = default;
    virtual ~TPrinter() = default;

    // Prints every page the printout has; false when cancelled or when the
    // pages could not be written or sent (the reason shown in a box).
    bool Print(TWindow* parent, TPrintout& printout, bool prompt);
    // The printer set-up: the destination and the orientation.
    void Setup(TWindow* parent);
    TPrintSettings& GetData() { return settings_; }

private:
    TPrintSettings settings_;
};
