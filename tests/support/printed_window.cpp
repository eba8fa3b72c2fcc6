#include "printed_window.h"

#include "pictures.h"
#include "platform/windows/windows.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace test_support {

namespace {

constexpr int kBlock = 8;
constexpr int kDotsPerInch = 150;
constexpr int kFileField = 105;  // the print dialog's field of the PDF file's name
constexpr char kNoPrintService[] = "/nonexistent/print service";

enum class Ink : signed char { left_out = -1, light = 0, dark = 1 };

Ink ink_of(COLORREF colour)
{
    const int luminance = GetRValue(colour) * 299 + GetGValue(colour) * 587 + GetBValue(colour) * 114;
    return luminance < 100 * 1000 ? Ink::dark : Ink::light;
}

// The print service named for the duration of one print, then the caller's setting again.
class PrintServiceSetting {
public:
    explicit PrintServiceSetting(const char* server)
    {
        if (const char* previous = std::getenv("CUPS_SERVER"))
            previous_ = previous;
        setenv("CUPS_SERVER", server, 1);
    }
    ~PrintServiceSetting()
    {
        if (previous_)
            setenv("CUPS_SERVER", previous_->c_str(), 1);
        else
            unsetenv("CUPS_SERVER");
    }
    PrintServiceSetting(const PrintServiceSetting&) = delete;
    PrintServiceSetting& operator=(const PrintServiceSetting&) = delete;

private:
    std::optional<std::string> previous_;
};

struct InkGrid {
    int width = 0;
    int height = 0;
    std::vector<Ink> cells;
    Ink& at(int x, int y) { return cells[static_cast<std::size_t>(y) * width + x]; }
    Ink at(int x, int y) const { return cells[static_cast<std::size_t>(y) * width + x]; }
};

// The client area as the screen shows it (what the window's surface holds where the screen shows it), without the child windows (a pixel of margin round each) and hidden parts.
InkGrid screen_ink(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    InkGrid grid{client.right, client.bottom, {}};
    grid.cells.resize(static_cast<std::size_t>(grid.width) * grid.height);
    HDC dc = GetDC(window);
    for (int y = 0; y < grid.height; ++y)
        for (int x = 0; x < grid.width; ++x) {
            const COLORREF shown = dc != nullptr ? GetPixel(dc, x, y) : CLR_INVALID;
            grid.at(x, y) = shown == CLR_INVALID ? Ink::left_out : ink_of(shown);
        }
    ReleaseDC(window, dc);
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child))
            continue;
        RECT r{};
        GetWindowRect(child, &r);
        POINT corners[2]{{r.left, r.top}, {r.right, r.bottom}};
        ScreenToClient(window, &corners[0]);
        ScreenToClient(window, &corners[1]);
        for (int y = std::max(0, corners[0].y - 1); y < std::min(grid.height, corners[1].y + 1); ++y)
            for (int x = std::max(0, corners[0].x - 1); x < std::min(grid.width, corners[1].x + 1); ++x)
                grid.at(x, y) = Ink::left_out;
    }
    return grid;
}

// The page at the places of the screen's pixels: the screen fitted to the paper from its top left corner.
InkGrid page_ink(const platform::Surface& page, const InkGrid& shown)
{
    const double scale = std::min(static_cast<double>(page.width()) / GetSystemMetrics(SM_CXSCREEN),
                                  static_cast<double>(page.height()) / GetSystemMetrics(SM_CYSCREEN));
    InkGrid grid{shown.width, shown.height, std::vector<Ink>(shown.cells.size(), Ink::left_out)};
    for (int y = 0; y < grid.height; ++y)
        for (int x = 0; x < grid.width; ++x) {
            const int px = static_cast<int>((x + 0.5) * scale), py = static_cast<int>((y + 0.5) * scale);
            if (shown.at(x, y) != Ink::left_out && px < page.width() && py < page.height()) {
                const platform::Pixel p = page.at(px, py);
                grid.at(x, y) = ink_of(RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF));
            }
        }
    return grid;
}

bool offers_printing(HWND window, UINT command)
{
    char text[32] = "";
    GetMenuString(GetSystemMenu(window, FALSE), command, text, sizeof text, MF_BYCOMMAND);
    return std::string_view(text) == "&Imprimer";
}

}  // namespace

std::string PrintedWindow::report() const
{
    std::string text = std::to_string(differences.size()) + " blocks differ";
    for (std::size_t i = 0; i < differences.size() && i < 5; ++i)
        text += (i == 0 ? ": " : "; ") + differences[i];
    return text;
}

PrintedWindow print_and_compare(HeadlessScreen& screen, HWND window, UINT command, const std::string& pdf_name)
{
    PrintedWindow result;
    if (!offers_printing(window, command))
        return result;
    screen.run_until_idle();
    const InkGrid shown = screen_ink(window);
    {
        PrintServiceSetting no_service(kNoPrintService);
        screen.answer_next_dialog([&](HWND dialog) {
            SetWindowText(GetDlgItem(dialog, kFileField), pdf_name.c_str());
            ::SendMessage(dialog, WM_COMMAND, IDOK, 0);
        });
        ::SendMessage(window, WM_SYSCOMMAND, command, 0);
        screen.run_until_idle();
    }
    const platform::Surface page = pdf_page(pdf_name, 1, kDotsPerInch);
    if (page.empty())
        return result;
    result.printed = true;
    const InkGrid printed = page_ink(page, shown);
    for (int top = 0; top < shown.height; top += kBlock)
        for (int left = 0; left < shown.width; left += kBlock) {
            int compared = 0, dark_shown = 0, dark_printed = 0;
            for (int y = top; y < std::min(top + kBlock, shown.height); ++y)
                for (int x = left; x < std::min(left + kBlock, shown.width); ++x) {
                    if (shown.at(x, y) == Ink::left_out)
                        continue;
                    ++compared;
                    dark_shown += shown.at(x, y) == Ink::dark;
                    dark_printed += printed.at(x, y) == Ink::dark;
                }
            if (compared < kBlock * kBlock / 4)
                continue;
            result.dark_blocks += dark_shown > 0;
            if (3 * std::abs(dark_shown - dark_printed) > compared)
                result.differences.push_back("(" + std::to_string(left) + ", " + std::to_string(top) + "): screen " +
                                             std::to_string(100 * dark_shown / compared) + " % dark, page " +
                                             std::to_string(100 * dark_printed / compared) + " %");
        }
    return result;
}

}  // namespace test_support
