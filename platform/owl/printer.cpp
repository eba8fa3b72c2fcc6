#include "platform/owl/printer.h"

#include "platform/windows/png_writer.h"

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

TPrintDialog::TPrintDialog(TWindow* parent, TData& data)
    : TInputDialog(parent, "Impression", "Fichier de la page (.png) :", buffer_, sizeof buffer_), data_(data)
{
    data.FileName.copy(buffer_, sizeof buffer_ - 1);
    Edit()->SetText(buffer_);
}

void TPrintDialog::CmOk()
{
    TInputDialog::CmOk();
    if (buffer_[0] != '\0')
        data_.FileName = buffer_;
}

namespace {

std::string page_file(const std::string& name, int page)
{
    if (page == 1)
        return name;
    std::size_t dot = name.find_last_of('.');
    std::size_t slash = name.find_last_of('/');
    std::string suffix = "-" + std::to_string(page);
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return name + suffix;
    return name.substr(0, dot) + suffix + name.substr(dot);
}

}  // namespace

void TPrinter::Setup(TWindow* parent)
{
    TPrintDialog(parent, data_).Execute();
}

bool TPrinter::Print(TWindow* parent, TPrintout& printout, bool prompt)
{
    if (prompt && TPrintDialog(parent, data_).Execute() != IDOK)
        return false;
    TSize size = PageSize();
    TMemoryDC page(TClientDC(nullptr));
    bool written = true;
    for (int number = 1; printout.HasPage(number); ++number) {
        HBITMAP bitmap = CreateBitmap(size.cx, size.cy, 1, 32, nullptr);
        HGDIOBJ old = SelectObject(page, bitmap);
        PatBlt(page, 0, 0, size.cx, size.cy, WHITENESS);
        printout.SetPrintParams(&page, size);
        TRect band(0, 0, size.cx, size.cy);
        int saved = page.SaveDC();
        printout.PrintPage(number, band, 0);
        page.RestoreDC(saved);
        platform::Surface surface(size.cx, size.cy);
        for (int y = 0; y < size.cy; ++y)
            for (int x = 0; x < size.cx; ++x)
                surface.set(x, y, platform::pixel_from_colorref(GetPixel(page, x, y)));
        written = platform::write_png(page_file(data_.FileName, number), surface) && written;
        SelectObject(page, old);
        DeleteObject(bitmap);
    }
    return written;
}
