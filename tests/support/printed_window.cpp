#include "printed_window.h"

#include "pictures.h"
#include "platform/windows/windows.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace test_support {

namespace {

constexpr int kBlock = 8;
// The file destination's A4 page read back with a page pixel for each screen pixel: the paper, 595.28 points
// wide, holds the screen's 640 pixels. At this scale the rasteriser copies the page's pixels as they are.
constexpr double kDotsPerInch = 72.0 * 640 / 595.28;
constexpr int kFileField = 105;  // the print dialog's field of the PDF file's name
constexpr char kNoPrintService[] = "/nonexistent/print service";

constexpr int kLeftOut = -1;
constexpr int kDark = 128;      // below this luminance a pixel is ink
constexpr int kTolerance = 24;  // the most a block's mean luminances may differ: a third of a line of ink

int luminance(COLORREF colour)
{
    return (GetRValue(colour) * 299 + GetGValue(colour) * 587 + GetBValue(colour) * 114) / 1000;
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

// Luminances, kLeftOut where nothing is compared.
struct Grid {
    int width = 0;
    int height = 0;
    std::vector<int> cells;
    int& at(int x, int y) { return cells[static_cast<std::size_t>(y) * width + x]; }
    int at(int x, int y) const { return cells[static_cast<std::size_t>(y) * width + x]; }
};

// The client area as the screen shows it, without the child windows (a pixel of margin round each) and the
// hidden parts.
Grid screen_luminances(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    Grid grid{client.right, client.bottom, {}};
    grid.cells.resize(static_cast<std::size_t>(grid.width) * grid.height);
    HDC dc = GetDC(window);
    for (int y = 0; y < grid.height; ++y)
        for (int x = 0; x < grid.width; ++x) {
            const COLORREF shown = dc != nullptr ? GetPixel(dc, x, y) : CLR_INVALID;
            grid.at(x, y) = shown == CLR_INVALID ? kLeftOut : luminance(shown);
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
                grid.at(x, y) = kLeftOut;
    }
    return grid;
}

// The page at the places of the screen's pixels, the screen fitted to the paper from its top left corner: each
// screen pixel is the mean of the page's pixels whose centres fall inside it.
Grid page_luminances(const platform::Surface& page, const Grid& shown)
{
    const double scale = std::min(static_cast<double>(page.width()) / GetSystemMetrics(SM_CXSCREEN),
                                  static_cast<double>(page.height()) / GetSystemMetrics(SM_CYSCREEN));
    auto first = [scale](int screen) { return static_cast<int>(std::ceil(screen * scale - 0.5)); };
    Grid grid{shown.width, shown.height, std::vector<int>(shown.cells.size(), kLeftOut)};
    for (int y = 0; y < grid.height; ++y)
        for (int x = 0; x < grid.width; ++x) {
            if (shown.at(x, y) == kLeftOut)
                continue;
            int r = 0, g = 0, b = 0, count = 0;
            for (int py = first(y); py < std::min(first(y + 1), page.height()); ++py)
                for (int px = first(x); px < std::min(first(x + 1), page.width()); ++px) {
                    const platform::Pixel p = page.at(px, py);
                    r += (p >> 16) & 0xFF;
                    g += (p >> 8) & 0xFF;
                    b += p & 0xFF;
                    ++count;
                }
            if (count > 0)
                grid.at(x, y) = luminance(RGB(r / count, g / count, b / count));
        }
    return grid;
}

HWND captioned_from(HWND first, const std::string& caption)
{
    for (HWND w = first; w != nullptr; w = GetWindow(w, GW_HWNDNEXT)) {
        char text[256] = "";
        GetWindowText(w, text, sizeof text);
        if (IsWindowVisible(w) && caption == text)
            return w;
        if (HWND inside = captioned_from(GetWindow(w, GW_CHILD), caption))
            return inside;
    }
    return nullptr;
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

HWND window_captioned(const std::string& caption)
{
    return captioned_from(GetTopWindow(nullptr), caption);
}

PrintedWindow print_and_compare(HeadlessScreen& screen, HWND window, UINT command, const std::string& pdf_name)
{
    PrintedWindow result;
    if (!offers_printing(window, command))
        return result;
    screen.run_until_idle();
    const Grid shown = screen_luminances(window);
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
    const Grid printed = page_luminances(page, shown);
    for (int top = 0; top < shown.height; top += kBlock)
        for (int left = 0; left < shown.width; left += kBlock) {
            int compared = 0, dark = 0, sum_shown = 0, sum_printed = 0;
            for (int y = top; y < std::min(top + kBlock, shown.height); ++y)
                for (int x = left; x < std::min(left + kBlock, shown.width); ++x) {
                    if (shown.at(x, y) == kLeftOut || printed.at(x, y) == kLeftOut)
                        continue;
                    ++compared;
                    dark += shown.at(x, y) < kDark;
                    sum_shown += shown.at(x, y);
                    sum_printed += printed.at(x, y);
                }
            if (compared < kBlock * kBlock / 4)
                continue;
            result.dark_blocks += dark > 0;
            const int mean_shown = sum_shown / compared, mean_printed = sum_printed / compared;
            if (std::abs(mean_shown - mean_printed) > kTolerance)
                result.differences.push_back("(" + std::to_string(left) + ", " + std::to_string(top) + "): luminance " +
                                             std::to_string(mean_shown) + " on the screen, " +
                                             std::to_string(mean_printed) + " on the page");
        }
    return result;
}

}  // namespace test_support
