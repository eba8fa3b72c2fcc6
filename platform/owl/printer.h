#pragma once

// Printing: a printout draws its pages on a printer context; the printer
// writes each page as a PNG file, named in the print dialog (page 2 onward
// get "-2", "-3" before the extension). Headless, the dialog keeps its name.

#include "platform/owl/dialog.h"

#include <string>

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

class TPrintDialog : public TInputDialog {
public:
    struct TData {
        std::string FileName = "impression.png";
    };
    TPrintDialog(TWindow* parent, TData& data);
    void CmOk() override;

private:
    TData& data_;
    char buffer_[260] = {};
};

class TPrinter {
public:
    TPrinter() = default;
    virtual ~TPrinter() = default;

    // Prints every page the printout has; false when cancelled or a page could not be written.
    bool Print(TWindow* parent, TPrintout& printout, bool prompt);
    // The printer set-up: where the pages go.
    void Setup(TWindow* parent);
    TPrintDialog::TData& GetData() { return data_; }
    // The size of a page in pixels (A4 at 72 dots per inch).
    static TSize PageSize() { return {595, 842}; }

private:
    TPrintDialog::TData data_;
};
