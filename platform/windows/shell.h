#pragma once

// Files dropped on a window (SHELL): WM_DROPFILES and the drop queries.

#include "platform/windows/rect.h"

#include <string>
#include <vector>

void DragAcceptFiles(HWND window, BOOL accept);
UINT DragQueryFile(HDROP drop, UINT index, LPSTR buffer, UINT size);
BOOL DragQueryPoint(HDROP drop, POINT* point);
void DragFinish(HDROP drop);

namespace platform {

// Drops files at a screen point: the window there (or its first ancestor that accepts files) gets WM_DROPFILES.
bool drop_files(POINT screen, const std::vector<std::string>& paths);
std::size_t pending_drop_count();

}  // namespace platform
