/*
 * Keeps device contexts in one handle table, with the state that GDI drawing depends on: selected
 * objects, colours, mapping and clipping. A context holds no pointer to pixels; resolve_canvas
 * finds the surface anew from the window or bitmap handle, and canvas_drawn reports drawing on a
 * shown window. Coordinates pass through three systems: logical, device, and surface, the last
 * being device plus the canvas origin. State setters and getters look the handle up through
 * find_dc and give zero or a failure value when it is unknown.
 */
#include "platform/windows/device_context.h"

#include "platform/windows/handle_table.h"

#include <cmath>
#include <cstdlib>
#include <utility>

namespace platform {

namespace {

HandleTable<DeviceContext>& dcs()
{
    static HandleTable<DeviceContext> table(0x10);
    return table;
}

// a * b / c rounded to the nearest, as MulDiv.
std::int64_t mul_div(std::int64_t a, std::int64_t b, std::int64_t c)
{
    // A zero divisor gives 0 instead of failing. Halves round away from zero, and 5 * 96 / 254 =
    // 1.89 becomes 2.
    return c == 0 ? 0 : std::llround(static_cast<double>(a) * static_cast<double>(b) / static_cast<double>(c));
}

// Device units per logical unit of the fixed mapping modes, on a 96-dpi screen.
void fixed_mode_extents(DcState& s)
{
    int tenths_of_mm_per_inch = 254;
    switch (s.map_mode) {
    case MM_LOMETRIC: s.window_ext = {tenths_of_mm_per_inch, tenths_of_mm_per_inch}; break;
    case MM_HIMETRIC: s.window_ext = {tenths_of_mm_per_inch * 10, tenths_of_mm_per_inch * 10}; break;
    case MM_LOENGLISH: s.window_ext = {100, 100}; break;
    case MM_HIENGLISH: s.window_ext = {1000, 1000}; break;
    case MM_TWIPS: s.window_ext = {1440, 1440}; break;
    default:
        s.window_ext = {1, 1};
        s.viewport_ext = {1, 1};
        return;
    }
    // The window extent is the number of logical units in an inch and the viewport extent its 96
    // pixels. The minus sign makes y grow upwards: in MM_LOMETRIC, y = 254 lies 96 pixels above
    // the origin.
    s.viewport_ext = {96, -96};
}

// In the isotropic mode a logical unit is as long across as down: the viewport
// extent shrinks on the axis that would otherwise have the larger scale.
void equal_scales(DcState& s)
{
    std::int64_t wx = std::abs(s.window_ext.x), wy = std::abs(s.window_ext.y);
    std::int64_t vx = std::abs(s.viewport_ext.x), vy = std::abs(s.viewport_ext.y);
    // Compares the scales vx/wx and vy/wy by cross-multiplying, without dividing. A window of 100
    // by 100 in a viewport of 200 by 100 compares 20000 with 10000, so the viewport's x extent
    // shrinks to 100. Each extent keeps its sign, and so its axis direction.
    if (vx * wy < vy * wx)
        s.viewport_ext.y = static_cast<int>((s.viewport_ext.y < 0 ? -1 : 1) * mul_div(wy, vx, wx));
    else if (vx * wy > vy * wx)
        s.viewport_ext.x = static_cast<int>((s.viewport_ext.x < 0 ? -1 : 1) * mul_div(wx, vy, wy));
}

}  // namespace

// The pointer belongs to the table and is null for an unknown handle; it must not be used after
// take_dc has removed the context.
DeviceContext* find_dc(HDC dc)
{
    return dcs().find(handle_number(dc));
}

// The stock pen, brush and font replace whatever the caller put in those fields, so a new context
// can draw at once.
HDC make_dc(DeviceContext dc)
{
    dc.state.pen = static_cast<HPEN>(GetStockObject(BLACK_PEN));
    dc.state.brush = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    dc.state.font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    return handle_from_number<HDC>(dcs().add(std::make_unique<DeviceContext>(std::move(dc))));
}

POINT to_device(const DcState& s, POINT p)
{
    if (s.map_mode == MM_TEXT)
        return POINT{p.x - s.window_org.x + s.viewport_org.x, p.y - s.window_org.y + s.viewport_org.y};
    // The window origin comes off before scaling and the viewport origin goes on after, since the
    // first is in logical units and the second in device units.
    return POINT{static_cast<int>(mul_div(p.x - s.window_org.x, s.viewport_ext.x, s.window_ext.x)) + s.viewport_org.x,
                 static_cast<int>(mul_div(p.y - s.window_org.y, s.viewport_ext.y, s.window_ext.y)) + s.viewport_org.y};
}

POINT to_logical(const DcState& s, POINT p)
{
    if (s.map_mode == MM_TEXT)
        return POINT{p.x - s.viewport_org.x + s.window_org.x, p.y - s.viewport_org.y + s.window_org.y};
    // The inverse of to_device, but rounding can lose detail: in MM_HIMETRIC, 10 units are 0.38
    // pixels, which become 0 and come back as 0.
    return POINT{static_cast<int>(mul_div(p.x - s.viewport_org.x, s.window_ext.x, s.viewport_ext.x)) + s.window_org.x,
                 static_cast<int>(mul_div(p.y - s.viewport_org.y, s.window_ext.y, s.viewport_ext.y)) + s.window_org.y};
}

int scale_width(const DcState& s, int width)
{
    if (s.map_mode == MM_TEXT)
        return width;
    // A width is a length, so origins play no part and the sign of the extents is dropped. A thin
    // line can scale to 0.
    return static_cast<int>(std::llabs(mul_div(width, s.viewport_ext.x, s.window_ext.x)));
}

Canvas resolve_canvas(HDC handle)
{
    Canvas canvas;
    DeviceContext* dc = find_dc(handle);
    if (dc == nullptr)
        return canvas;
    switch (dc->kind) {
    case DcKind::client:
    case DcKind::whole_window:
    case DcKind::screen:
        // A window that yields no canvas gives an empty Canvas, without whatever the failed call
        // may have filled in.
        if (!window_canvas(dc->window, dc->kind == DcKind::whole_window, canvas))
            return Canvas{};
        break;
    case DcKind::memory: {
        auto* bitmap = find_gdi<BitmapObject>(dc->bitmap);
        if (bitmap == nullptr)
            return canvas;
        canvas.surface = &bitmap->surface;
        canvas.clip = bitmap->surface.bounds();
        break;
    }
    }
    // Both clips are kept in device coordinates, while the canvas clip is in surface coordinates,
    // so each is shifted by the origin before it narrows the result.
    if (dc->state.has_clip)
        canvas.clip.Intersect(dc->state.clip.OffsetBy(canvas.origin.x, canvas.origin.y));
    if (dc->has_paint_clip)
        canvas.clip.Intersect(dc->paint_clip.OffsetBy(canvas.origin.x, canvas.origin.y));
    return canvas;
}

void canvas_drawn(const Canvas& canvas)
{
    if (canvas.shown)
        window_drawn(canvas.window);
}

void restrict_paint_clip(HDC handle, const RECT& device_rect)
{
    if (DeviceContext* dc = find_dc(handle)) {
        // Kept outside DcState, so SaveDC and RestoreDC leave it alone and the program's own clip
        // cannot widen it. A second call replaces the rectangle.
        dc->has_paint_clip = true;
        dc->paint_clip = device_rect;
    }
}

std::unique_ptr<DeviceContext> take_dc(HDC dc)
{
    // Ownership passes to the caller; dropping the result destroys the context.
    return dcs().take(handle_number(dc));
}

}  // namespace platform

using platform::DcKind;
using platform::DeviceContext;
using platform::find_dc;

HDC GetDC(HWND window)
{
    DeviceContext dc;
    dc.kind = window == nullptr ? DcKind::screen : DcKind::client;
    dc.window = window;
    platform::Canvas probe;
    // The canvas is looked up only to learn whether the window can be drawn on; drawing calls
    // resolve it again later.
    if (window != nullptr && !platform::window_canvas(window, false, probe))
        return nullptr;
    return platform::make_dc(std::move(dc));
}

HDC GetWindowDC(HWND window)
{
    platform::Canvas probe;
    if (window != nullptr && !platform::window_canvas(window, true, probe))
        return nullptr;
    DeviceContext dc;
    dc.kind = window == nullptr ? DcKind::screen : DcKind::whole_window;
    dc.window = window;
    return platform::make_dc(std::move(dc));
}

int ReleaseDC(HWND, HDC dc)
{
    DeviceContext* found = find_dc(dc);
    // Memory contexts are refused here because DeleteDC must also let go of their bitmaps.
    if (found == nullptr || found->kind == DcKind::memory)
        return 0;
    platform::take_dc(dc);
    return 1;
}

HDC CreateCompatibleDC(HDC)
{
    DeviceContext dc;
    dc.kind = DcKind::memory;
    dc.default_bitmap = CreateBitmap(1, 1, 1, 1, nullptr);
    dc.bitmap = dc.default_bitmap;
    HDC handle = platform::make_dc(std::move(dc));
    // The bitmap's mark needs the context's handle, which exists only after make_dc. The context
    // is found again because the local one has been moved from.
    platform::find_gdi<platform::BitmapObject>(find_dc(handle)->bitmap)->selected_in = handle;
    return handle;
}

HDC CreateDC(LPCSTR, LPCSTR, LPCSTR, const void*)
{
    // FIXME: only the display is a device; printing goes through memory bitmaps.
    DeviceContext dc;
    dc.kind = DcKind::screen;
    return platform::make_dc(std::move(dc));
}

BOOL DeleteDC(HDC handle)
{
    DeviceContext* dc = find_dc(handle);
    if (dc == nullptr)
        return FALSE;
    if (dc->kind == DcKind::memory) {
        // Freeing the selected bitmap's mark lets another memory context select it. The context's
        // own 1 by 1 bitmap may be that same one or may have been swapped out, so it is looked up
        // separately before it is deleted.
        if (auto* bitmap = platform::find_gdi<platform::BitmapObject>(dc->bitmap))
            bitmap->selected_in = nullptr;
        if (auto* own = platform::find_gdi<platform::BitmapObject>(dc->default_bitmap))
            own->selected_in = nullptr;
        DeleteObject(dc->default_bitmap);
    }
    platform::take_dc(handle);
    return TRUE;
}

int SaveDC(HDC handle)
{
    DeviceContext* dc = find_dc(handle);
    if (dc == nullptr)
        return 0;
    // Copies the whole state. The selected bitmap is not part of DcState, so RestoreDC does not
    // bring an earlier one back.
    dc->saved.push_back(dc->state);
    return static_cast<int>(dc->saved.size());
}

BOOL RestoreDC(HDC handle, int saved)
{
    DeviceContext* dc = find_dc(handle);
    if (dc == nullptr || dc->saved.empty())
        return FALSE;
    int count = static_cast<int>(dc->saved.size());
    // Positive numbers are the levels SaveDC returned, negative ones count back from the newest.
    // With three saved, -1 gives index 2 and 1 gives index 0; 0 gives -1 and is refused.
    int index = saved < 0 ? count + saved : saved - 1;
    if (index < 0 || index >= count)
        return FALSE;
    dc->state = dc->saved[index];
    // Drops the restored level and those saved after it.
    dc->saved.resize(index);
    return TRUE;
}

int GetDeviceCaps(HDC, int index)
{
    switch (index) {
    case HORZRES: return 640;
    case VERTRES: return 480;
    // The size in millimetres follows from 96 dots per inch: 640 / 96 * 25.4 is 169, and 480 / 96
    // * 25.4 is 127.
    case HORZSIZE: return 169;
    case VERTSIZE: return 127;
    case BITSPIXEL: return 32;
    case PLANES: return 1;
    case NUMCOLORS: return -1;
    case LOGPIXELSX:
    case LOGPIXELSY: return 96;
    case SIZEPALETTE: return 0;
    case RASTERCAPS: return RC_BITBLT | RC_STRETCHBLT | RC_DI_BITMAP | RC_STRETCHDIB;
    default: return 0;
    }
}

HWND WindowFromDC(HDC handle)
{
    DeviceContext* dc = find_dc(handle);
    return dc == nullptr ? nullptr : dc->window;
}

HGDIOBJ SelectObject(HDC handle, HGDIOBJ object)
{
    DeviceContext* dc = find_dc(handle);
    platform::GdiObject* found = platform::find_gdi_object(object);
    if (dc == nullptr || found == nullptr)
        return nullptr;
    auto& s = dc->state;
    // Each branch returns the previous object of the same kind, which the caller can select again
    // to undo the change.
    if (std::holds_alternative<platform::PenObject>(found->value))
        return std::exchange(s.pen, static_cast<HPEN>(object));
    if (std::holds_alternative<platform::BrushObject>(found->value))
        return std::exchange(s.brush, static_cast<HBRUSH>(object));
    if (std::holds_alternative<platform::FontObject>(found->value))
        return std::exchange(s.font, static_cast<HFONT>(object));
    if (auto* bitmap = std::get_if<platform::BitmapObject>(&found->value)) {
        // A bitmap can be selected only into a memory context, and into one at a time; selecting
        // it again into the same context is allowed.
        if (dc->kind != DcKind::memory || (bitmap->selected_in != nullptr && bitmap->selected_in != handle))
            return nullptr;
        // The old mark is cleared before the new one is set: when both are the same bitmap, the
        // other order would leave it unmarked.
        if (auto* old = platform::find_gdi<platform::BitmapObject>(dc->bitmap))
            old->selected_in = nullptr;
        bitmap->selected_in = handle;
        return std::exchange(dc->bitmap, static_cast<HBITMAP>(object));
    }
    return nullptr;
}

HPALETTE SelectPalette(HDC handle, HPALETTE palette, BOOL)
{
    DeviceContext* dc = find_dc(handle);
    if (dc == nullptr)
        return nullptr;
    // A context without a palette reports the stock one, so the caller gets a handle it can select
    // back.
    HPALETTE old = dc->state.palette ? dc->state.palette : static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE));
    dc->state.palette = palette;
    return old;
}

// Surfaces hold true colour, so realising a palette maps nothing.
UINT RealizePalette(HDC)
{
    return 0;
}

// Shared body of the simple setters: stores the value in the given DcState field and returns the
// old one, or a zero value for an unknown context.
template <typename T>
static T swap_state(HDC handle, T platform::DcState::*field, T value)
{
    DeviceContext* dc = find_dc(handle);
    if (dc == nullptr)
        return T{};
    return std::exchange(dc->state.*field, value);
}

template <typename T>
static T read_state(HDC handle, T platform::DcState::*field)
{
    DeviceContext* dc = find_dc(handle);
    return dc == nullptr ? T{} : dc->state.*field;
}

int SetROP2(HDC dc, int mode)
{
    // Drawing modes start at 1, so 0 clearly means failure.
    return mode >= R2_BLACK && mode <= R2_WHITE ? swap_state(dc, &platform::DcState::rop2, mode) : 0;
}
int GetROP2(HDC dc)
{
    return read_state(dc, &platform::DcState::rop2);
}
int SetBkMode(HDC dc, int mode)
{
    return swap_state(dc, &platform::DcState::bk_mode, mode);
}
int GetBkMode(HDC dc)
{
    return read_state(dc, &platform::DcState::bk_mode);
}
COLORREF SetBkColor(HDC dc, COLORREF c)
{
    // Zero is black, a valid colour, so an unknown context is told apart by CLR_INVALID.
    return find_dc(dc) ? swap_state(dc, &platform::DcState::bk_color, c) : CLR_INVALID;
}
COLORREF GetBkColor(HDC dc)
{
    return read_state(dc, &platform::DcState::bk_color);
}
COLORREF SetTextColor(HDC dc, COLORREF c)
{
    return find_dc(dc) ? swap_state(dc, &platform::DcState::text_color, c) : CLR_INVALID;
}
COLORREF GetTextColor(HDC dc)
{
    return read_state(dc, &platform::DcState::text_color);
}
UINT SetTextAlign(HDC dc, UINT align)
{
    return swap_state(dc, &platform::DcState::text_align, align);
}
UINT GetTextAlign(HDC dc)
{
    return read_state(dc, &platform::DcState::text_align);
}
int GetMapMode(HDC dc)
{
    return read_state(dc, &platform::DcState::map_mode);
}

int SetMapMode(HDC handle, int mode)
{
    DeviceContext* dc = find_dc(handle);
    if (dc == nullptr || mode < MM_TEXT || mode > MM_ANISOTROPIC)
        return 0;
    int old = std::exchange(dc->state.map_mode, mode);
    // The two scalable modes keep the extents already in force: going from MM_LOMETRIC to
    // MM_ANISOTROPIC leaves the scale as it was until an extent is set.
    if (mode != MM_ISOTROPIC && mode != MM_ANISOTROPIC)
        platform::fixed_mode_extents(dc->state);
    return old;
}

static DWORD set_pair(HDC handle, POINT platform::DcState::*field, int x, int y, bool extent)
{
    DeviceContext* dc = find_dc(handle);
    if (dc == nullptr)
        return 0;
    // Extents are fixed except in the two scalable modes.
    if (extent && dc->state.map_mode != MM_ISOTROPIC && dc->state.map_mode != MM_ANISOTROPIC)
        return MAKELONG(static_cast<WORD>((dc->state.*field).x), static_cast<WORD>((dc->state.*field).y));
    // Extents are divisors in to_device and to_logical, so zero is refused and the old pair stays.
    if (extent && (x == 0 || y == 0))
        return 0;
    POINT old = std::exchange(dc->state.*field, POINT{x, y});
    // Runs after either extent is set and adjusts only the viewport's, which it can shrink but not
    // grow back. Callers therefore set the window extent first and the viewport extent last.
    if (extent && dc->state.map_mode == MM_ISOTROPIC)
        platform::equal_scales(dc->state);
    // The old pair is packed into 16-bit halves, so -96 comes back as 65440 until the caller reads
    // it as a signed short.
    return MAKELONG(static_cast<WORD>(old.x), static_cast<WORD>(old.y));
}

DWORD SetWindowOrg(HDC dc, int x, int y)
{
    return set_pair(dc, &platform::DcState::window_org, x, y, false);
}
DWORD SetWindowExt(HDC dc, int x, int y)
{
    return set_pair(dc, &platform::DcState::window_ext, x, y, true);
}
DWORD SetViewportOrg(HDC dc, int x, int y)
{
    return set_pair(dc, &platform::DcState::viewport_org, x, y, false);
}
DWORD SetViewportExt(HDC dc, int x, int y)
{
    return set_pair(dc, &platform::DcState::viewport_ext, x, y, true);
}

BOOL LPtoDP(HDC handle, POINT* points, int count)
{
    DeviceContext* dc = find_dc(handle);
    if (dc == nullptr)
        return FALSE;
    for (int i = 0; i < count; ++i)
        points[i] = platform::to_device(dc->state, points[i]);
    return TRUE;
}

BOOL DPtoLP(HDC handle, POINT* points, int count)
{
    DeviceContext* dc = find_dc(handle);
    if (dc == nullptr)
        return FALSE;
    for (int i = 0; i < count; ++i)
        points[i] = platform::to_logical(dc->state, points[i]);
    return TRUE;
}

int IntersectClipRect(HDC handle, int left, int top, int right, int bottom)
{
    DeviceContext* dc = find_dc(handle);
    if (dc == nullptr)
        return ERROR;
    POINT a = platform::to_device(dc->state, {left, top});
    POINT b = platform::to_device(dc->state, {right, bottom});
    // A negative scale swaps the corners, so they are sorted: in MM_LOMETRIC with zero origins,
    // top 0 and bottom 254 map to 0 and -96, giving a rectangle from -96 to 0.
    RECT r{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    // The clip is stored in device coordinates, so later mapping changes do not move it. It can
    // only shrink here; RestoreDC brings back a wider one.
    dc->state.clip = dc->state.has_clip ? dc->state.clip.Intersection(r) : r;
    dc->state.has_clip = true;
    return dc->state.clip.IsEmpty() ? NULLREGION : SIMPLEREGION;
}

int GetClipBox(HDC handle, RECT* rect)
{
    DeviceContext* dc = find_dc(handle);
    platform::Canvas canvas = platform::resolve_canvas(handle);
    if (dc == nullptr)
        return ERROR;
    // Goes back from surface to device to logical coordinates, so the box includes the paint clip
    // and the canvas bounds as well as the program's clip.
    RECT device = canvas.clip.OffsetBy(-canvas.origin.x, -canvas.origin.y);
    POINT a = platform::to_logical(dc->state, {device.left, device.top});
    POINT b = platform::to_logical(dc->state, {device.right, device.bottom});
    *rect = RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    return canvas.clip.IsEmpty() ? NULLREGION : SIMPLEREGION;
}

DWORD GetCurrentPosition(HDC handle)
{
    DeviceContext* dc = find_dc(handle);
    if (dc == nullptr)
        return 0;
    // The position is packed into 16-bit halves as in set_pair, x in the low word.
    return MAKELONG(static_cast<WORD>(dc->state.current.x), static_cast<WORD>(dc->state.current.y));
}
