/*
 * Answers metric queries from a table built at compile time, except for the four entries that
 * follow the screen size. Those are worked out at each call, so a new size takes effect with the
 * next query.
 */
#include "platform/windows/metrics.h"

#include <array>

namespace {

constexpr int kCaption = 20;

int screen_width = 640;
int screen_height = 480;

// Everything but the screen-dependent entries, indexed by SM_ value.
constexpr std::array<int, SM_CMETRICS> kFixed = [] {
    // Entries not set below stay 0, SM_DEBUG and SM_SWAPBUTTON among them.
    std::array<int, SM_CMETRICS> table{};
    table[SM_CXVSCROLL] = 17;
    table[SM_CYHSCROLL] = 17;
    table[SM_CYCAPTION] = kCaption;
    table[SM_CXBORDER] = 1;
    table[SM_CYBORDER] = 1;
    table[SM_CXDLGFRAME] = 4;
    table[SM_CYDLGFRAME] = 4;
    table[SM_CYVTHUMB] = 17;
    table[SM_CXHTHUMB] = 17;
    table[SM_CXICON] = 32;
    table[SM_CYICON] = 32;
    table[SM_CXCURSOR] = 32;
    table[SM_CYCURSOR] = 32;
    table[SM_CYMENU] = 18;
    table[SM_MOUSEPRESENT] = 1;
    table[SM_CYVSCROLL] = 17;
    table[SM_CXHSCROLL] = 17;
    table[SM_CXMIN] = 100;
    table[SM_CYMIN] = 28;
    table[SM_CXSIZE] = 18;
    table[SM_CYSIZE] = 18;
    table[SM_CXFRAME] = 4;
    table[SM_CYFRAME] = 4;
    table[SM_CXMINTRACK] = 100;
    table[SM_CYMINTRACK] = 28;
    table[SM_CXDOUBLECLK] = 4;
    table[SM_CYDOUBLECLK] = 4;
    table[SM_CXICONSPACING] = 64;
    table[SM_CYICONSPACING] = 64;
    return table;
}();

}  // namespace

int GetSystemMetrics(int index)
{
    switch (index) {
    case SM_CXSCREEN: return screen_width;
    case SM_CYSCREEN: return screen_height;
    case SM_CXFULLSCREEN: return screen_width;
    // The height left under a caption: 480 - 20 = 460 on the initial screen.
    case SM_CYFULLSCREEN: return screen_height - kCaption;
    // The range is tested before the cast, so -1 or 43 gives 0 and does not read outside the
    // table.
    default: return index >= 0 && index < SM_CMETRICS ? kFixed[static_cast<std::size_t>(index)] : 0;
    }
}

namespace windows {

// Both values are stored as given, without a check.
void set_screen_size(int width, int height)
{
    screen_width = width;
    screen_height = height;
}

}  // namespace windows
