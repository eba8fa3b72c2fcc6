/*
 * Fixes the code page to 850 for the shared runtime conversions.
 */
#include "platform/dos/code_page.h"

#include "platform/runtime/code_page.h"

namespace dos {

std::uint32_t code_point_from_cp850(unsigned char c)
{
    return runtime::code_point_of(c, runtime::CodePage::dos_850);
}

unsigned char cp850_from_code_point(std::uint32_t code_point)
{
    unsigned char byte = '?';
    // The result of byte_of decides, so '?' comes back on failure whatever it left in `byte`.
    return runtime::byte_of(code_point, runtime::CodePage::dos_850, byte) ? byte : '?';
}

std::string utf8_from_cp850(std::string_view text)
{
    return runtime::utf8_from_code_page(text, runtime::CodePage::dos_850);
}

}  // namespace dos
