/*
 * Holds one string for the whole program, created on first use; setting it replaces the text.
 */
#include "platform/windows/clipboard.h"

namespace platform {

namespace {

std::string& held()
{
    static std::string text;
    return text;
}

}  // namespace

void set_clipboard_text(const std::string& text)
{
    held() = text;
}

const std::string& clipboard_text()
{
    return held();
}

}  // namespace platform
