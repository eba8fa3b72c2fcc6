#pragma once

// Device contexts (internal to the window system). A DC names what it draws
// on (a window's client area or whole window, a memory bitmap, the screen);
// each drawing call resolves that into a canvas: the surface, the device
// origin and the clip, then clips before it touches a pixel.

#include "platform/windows/gdi.h"
#include "platform/windows/gdi_objects.h"
#include "platform/windows/surface.h"

#include <vector>

namespace platform {

struct DcState {
    POINT current{};
    HPEN pen = nullptr;
    HBRUSH brush = nullptr;
    HFONT font = nullptr;
    HPALETTE palette = nullptr;
    int rop2 = R2_COPYPEN;
    int bk_mode = OPAQUE;
    COLORREF bk_color = RGB(255, 255, 255);
    COLORREF text_color = RGB(0, 0, 0);
    UINT text_align = TA_LEFT | TA_TOP;
    int map_mode = MM_TEXT;
    POINT window_org{};
    POINT window_ext{1, 1};
    POINT viewport_org{};
    POINT viewport_ext{1, 1};
    bool has_clip = false;
    RECT clip{};  // device coordinates
};

enum class DcKind { client, whole_window, memory, screen };

struct DeviceContext {
    DcKind kind = DcKind::client;
    HWND window = nullptr;
    HBITMAP bitmap = nullptr;          // selected into a memory DC
    HBITMAP default_bitmap = nullptr;  // the memory DC's own 1 x 1 bitmap
    bool has_paint_clip = false;
    RECT paint_clip{};  // device coordinates, from BeginPaint
    DcState state;
    std::vector<DcState> saved;
};

// Where a drawing call lands: pixel (x, y) of the DC is surface pixel (origin + x, origin + y), drawn only inside clip.
struct Canvas {
    Surface* surface = nullptr;
    POINT origin{};
    RECT clip{};            // surface coordinates
    HWND window = nullptr;  // drawn-on window, told of the damage
    bool shown = false;     // part of what the screen shows

    bool empty() const { return surface == nullptr || clip.IsEmpty(); }
};

DeviceContext* find_dc(HDC dc);
HDC make_dc(DeviceContext dc);
// The canvas of a DC, or an empty canvas when the DC or its window is gone.
Canvas resolve_canvas(HDC dc);
// Tells the window system that a canvas was drawn on (the compositor shows it).
void canvas_drawn(const Canvas& canvas);
void restrict_paint_clip(HDC dc, const RECT& device_rect);

POINT to_device(const DcState& s, POINT logical);
POINT to_logical(const DcState& s, POINT device);
int scale_width(const DcState& s, int logical_width);

// Implemented by the window system: the surface a window draws on, with the
// origin of its client area (or whole window) and the visible part of it.
bool window_canvas(HWND window, bool whole_window, Canvas& canvas);
void window_drawn(HWND window);

}  // namespace platform
