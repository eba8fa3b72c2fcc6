/*
 * Turns files dropped at a screen point into a WM_DROPFILES message and answers the program's
 * questions about them. drop_files stores the names and the point in a handle table and posts the
 * handle; DragQueryFile and DragQueryPoint look it up there. The entry stays until DragFinish
 * takes it out, so each message handled needs that call.
 */
#include "platform/windows/shell.h"

#include "platform/windows/handle_table.h"
#include "platform/windows/window_system.h"

#include "platform/runtime/file_names.h"

#include <cstring>

namespace platform {

namespace {

struct Drop {
    std::vector<std::string> files;
    POINT client{};
};

HandleTable<Drop>& drops()
{
    static HandleTable<Drop> table(0x10);
    return table;
}

}  // namespace

bool drop_files(POINT screen, const std::vector<std::string>& paths)
{
    HWND target = WindowFromPoint(screen);
    // The window under the point may be a control without the style, so the search climbs to the
    // nearest ancestor that has it, ending at the top-level window.
    while (target != nullptr) {
        Window* w = find_window(target);
        if (w->ex_style & WS_EX_ACCEPTFILES)
            break;
        target = is_top_level(*w) ? nullptr : w->parent;
    }
    if (target == nullptr || paths.empty())
        return false;
    POINT client = screen;
    ScreenToClient(target, &client);
    // The display gives the file system's names; the program reads them in its own code page.
    auto drop = std::make_unique<Drop>(Drop{{}, client});
    for (const std::string& path : paths)
        drop->files.push_back(runtime::program_name(path));
    HDROP handle = handle_from_number<HDROP>(drops().add(std::move(drop)));
    return PostMessage(target, WM_DROPFILES, static_cast<WPARAM>(handle_number(handle)), 0);
}

std::size_t pending_drop_count()
{
    return drops().all().size();
}

}  // namespace platform

void DragAcceptFiles(HWND window, BOOL accept)
{
    if (platform::Window* w = platform::find_window(window))
        w->ex_style = accept ? (w->ex_style | WS_EX_ACCEPTFILES) : (w->ex_style & ~WS_EX_ACCEPTFILES);
}

UINT DragQueryFile(HDROP drop, UINT index, LPSTR buffer, UINT size)
{
    platform::Drop* d = platform::drops().find(handle_number(drop));
    if (d == nullptr)
        return 0;
    // The 16-bit and the 32-bit form of -1 both ask for the count, so they come before the range
    // check.
    if (index == 0xFFFF || index == 0xFFFFFFFF)
        return static_cast<UINT>(d->files.size());
    if (index >= d->files.size())
        return 0;
    const std::string& name = d->files[index];
    if (buffer == nullptr)
        return static_cast<UINT>(name.size());
    if (size == 0)
        return 0;
    // One byte is kept for the terminator: a 12-character name in an 8-byte buffer gives 7
    // characters and returns 7. A size of 0 has left already, since size - 1 would wrap.
    std::size_t n = std::min<std::size_t>(name.size(), size - 1);
    std::memcpy(buffer, name.data(), n);
    buffer[n] = '\0';
    return static_cast<UINT>(n);
}

BOOL DragQueryPoint(HDROP drop, POINT* point)
{
    platform::Drop* d = platform::drops().find(handle_number(drop));
    if (d == nullptr || point == nullptr)
        return FALSE;
    *point = d->client;
    return TRUE;
}

void DragFinish(HDROP drop)
{
    platform::drops().take(handle_number(drop));
}
