/*
 * Keeps pens, brushes, fonts, bitmaps and palettes in one handle table and implements the GDI
 * calls that create, describe and delete them. The Create functions fill the matching struct, wrap
 * it in a GdiObject and pass it to add_gdi_object, whose table number becomes the handle. Lookups
 * go back through find_gdi_object, and the variant inside tells which kind a handle names. Created
 * objects are numbered from 0x100 up, above the system-colour and stock ranges. The table owns the
 * objects, so a pointer from a lookup is good only until DeleteObject takes that object out.
 */
#include "platform/windows/gdi_objects.h"

#include "platform/windows/handle_table.h"
#include "platform/windows/system_colors.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

// Numbers below 0x20 are the system-colour brushes; stock objects sit at 0x20 + index.
constexpr std::uintptr_t stock_base = 0x20;
// Indexes 0 to 16 give the stock handles 0x20 to 0x30, clear of the created objects.
constexpr int stock_count = 17;

// The table is built with its stock objects on the first call, so no start-up step is needed. Its
// counter wraps from 0xFFFF back to 0x100, which keeps created handles out of the low ranges.
HandleTable<GdiObject>& table()
{
    static HandleTable<GdiObject> objects = [] {
        HandleTable<GdiObject> t(0x100);
        // The trailing true marks the object as stock: DeleteObject refuses it and
        // live_gdi_object_count leaves it out.
        auto brush = [](COLORREF c, UINT style = BS_SOLID) { return GdiObject{BrushObject{style, c, 0}, true}; };
        auto pen = [](COLORREF c, int style = PS_SOLID) { return GdiObject{PenObject{style, 1, c}, true}; };
        // The position in this array is the index GetStockObject takes, so entries can't be
        // reordered or dropped. Index 5, for example, is the null brush, reached as handle 0x25.
        // Slot 9 only keeps the later ones in step, since GetStockObject refuses that index.
        GdiObject stock[stock_count] = {brush(RGB(255, 255, 255)),
                                        brush(RGB(192, 192, 192)),
                                        brush(RGB(128, 128, 128)),
                                        brush(RGB(64, 64, 64)),
                                        brush(RGB(0, 0, 0)),
                                        brush(0, BS_NULL),
                                        pen(RGB(255, 255, 255)),
                                        pen(RGB(0, 0, 0)),
                                        pen(0, PS_NULL),
                                        GdiObject{FontObject{}, true},
                                        GdiObject{FontObject{}, true},
                                        GdiObject{FontObject{}, true},
                                        GdiObject{FontObject{}, true},
                                        GdiObject{FontObject{}, true},
                                        GdiObject{FontObject{}, true},
                                        GdiObject{PaletteObject{}, true},
                                        GdiObject{FontObject{}, true}};
        for (int i = 0; i < stock_count; ++i)
            t.add_at(stock_base + i, std::make_unique<GdiObject>(std::move(stock[i])));
        return t;
    }();
    return objects;
}

}  // namespace

// Gives null for a number the table doesn't hold. That includes the system-colour brushes, which
// have no object behind them and need brush_or_system_color.
GdiObject* find_gdi_object(HGDIOBJ handle)
{
    return table().find(handle_number(handle));
}

HGDIOBJ add_gdi_object(GdiObject object)
{
    return handle_from_number<HGDIOBJ>(table().add(std::make_unique<GdiObject>(std::move(object))));
}

// The system-colour range is tested first: handle 6 gives a solid brush of system colour 5, read
// afresh on each call. A handle that names no brush gives a null-style brush with found set to
// false.
BrushObject brush_or_system_color(HBRUSH handle, bool& found)
{
    std::uintptr_t n = handle_number(handle);
    if (n >= 1 && n <= static_cast<std::uintptr_t>(system_color_count)) {
        found = true;
        return BrushObject{BS_SOLID, GetSysColor(static_cast<int>(n - 1)), 0};
    }
    if (BrushObject* brush = find_gdi<BrushObject>(handle)) {
        found = true;
        return *brush;
    }
    found = false;
    return BrushObject{BS_NULL, 0, 0};
}

std::size_t live_gdi_object_count()
{
    std::size_t count = 0;
    for (const auto& [number, object] : table().all())
        count += object->stock ? 0 : 1;
    return count;
}

}  // namespace platform

using platform::add_gdi_object;
using platform::GdiObject;

HPEN CreatePen(int style, int width, COLORREF color)
{
    return static_cast<HPEN>(add_gdi_object(GdiObject{platform::PenObject{style, width, color}}));
}

HPEN CreatePenIndirect(const LOGPEN* pen)
{
    // The width of a LOGPEN is a POINT of which only x counts.
    return CreatePen(static_cast<int>(pen->lopnStyle), pen->lopnWidth.x, pen->lopnColor);
}

HBRUSH CreateSolidBrush(COLORREF color)
{
    return static_cast<HBRUSH>(add_gdi_object(GdiObject{platform::BrushObject{BS_SOLID, color, 0}}));
}

HBRUSH CreateHatchBrush(int hatch, COLORREF color)
{
    return static_cast<HBRUSH>(add_gdi_object(GdiObject{platform::BrushObject{BS_HATCHED, color, hatch}}));
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* brush)
{
    return static_cast<HBRUSH>(
        add_gdi_object(GdiObject{platform::BrushObject{brush->lbStyle, brush->lbColor, brush->lbHatch}}));
}

HFONT CreateFontIndirect(const LOGFONT* font)
{
    // Text uses the bitmap font that stands for the height asked (font_for); the description is kept
    // for GetObject.
    return static_cast<HFONT>(add_gdi_object(GdiObject{platform::FontObject{*font}}));
}

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                 BYTE strike_out, BYTE char_set, BYTE out_precision, BYTE clip_precision, BYTE quality,
                 BYTE pitch_and_family, LPCSTR face)
{
    // The empty braces zero the face name, and the copy below stops one byte short of its end, so
    // a long name is cut but still terminated.
    LOGFONT f{height,     width,    escapement,    orientation,    weight,  italic,           underline,
              strike_out, char_set, out_precision, clip_precision, quality, pitch_and_family, {}};
    if (face != nullptr)
        std::strncpy(f.lfFaceName, face, sizeof f.lfFaceName - 1);
    return CreateFontIndirect(&f);
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bits_per_pixel, const void* bits)
{
    // The upper limit keeps width times height at 1,073,676,289 or less, which fits the 32-bit
    // product in GetBitmapBits.
    if (width <= 0 || height <= 0 || width > 0x7FFF || height > 0x7FFF)
        return nullptr;
    // Bitmaps are kept as either 1 or 32 bits per pixel. Another depth becomes 32, and its bits
    // are not read, because the branches below test the depth that was asked for.
    platform::BitmapObject bitmap{platform::Surface(width, height, 0), bits_per_pixel == 1 ? 1 : 32, nullptr};
    if (bits != nullptr && bits_per_pixel == 1) {
        // Monochrome rows are word-aligned, most significant bit leftmost; a set bit is white.
        const auto* b = static_cast<const BYTE*>(bits);
        // A row of 16 pixels takes 2 bytes, one of 17 takes 4.
        int stride = ((width + 15) / 16) * 2;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if ((b[y * stride + x / 8] >> (7 - x % 8)) & 1)
                    bitmap.surface.set(x, y, 0xFFFFFF);
    } else if (bits != nullptr && bits_per_pixel == 32) {
        const auto* b = static_cast<const BYTE*>(bits);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // Rows follow each other without padding, each pixel as blue, green, red and an
                // unused byte. The cast makes the offset a size_t before it is multiplied.
                const BYTE* p = b + (static_cast<std::size_t>(y) * width + x) * 4;
                bitmap.surface.set(x, y, (p[2] << 16) | (p[1] << 8) | p[0]);
            }
    }
    return static_cast<HBITMAP>(add_gdi_object(GdiObject{std::move(bitmap)}));
}

// Copies whole pixels from the top left, row by row, and returns the number of bytes written.
// Monochrome bitmaps give 0.
LONG GetBitmapBits(HBITMAP handle, LONG count, void* bits)
{
    const auto* bitmap = platform::find_gdi<platform::BitmapObject>(handle);
    if (bitmap == nullptr || bitmap->bits_per_pixel != 32 || bits == nullptr || count <= 0)
        return 0;
    const platform::Surface& s = bitmap->surface;
    // A count of 10 gives 2 pixels and a result of 8, so the buffer is not overrun.
    const LONG pixels = std::min<LONG>(count / 4, static_cast<LONG>(s.width()) * s.height());
    auto* out = static_cast<BYTE*>(bits);
    for (LONG i = 0; i < pixels; ++i) {
        platform::Pixel p = s.at(static_cast<int>(i % s.width()), static_cast<int>(i / s.width()));
        out[4 * i] = static_cast<BYTE>(p);
        out[4 * i + 1] = static_cast<BYTE>(p >> 8);
        out[4 * i + 2] = static_cast<BYTE>(p >> 16);
        out[4 * i + 3] = 0;
    }
    return pixels * 4;
}

HBITMAP CreateCompatibleBitmap(HDC, int width, int height)
{
    return CreateBitmap(width, height, 1, 32, nullptr);
}

HPALETTE CreatePalette(const LOGPALETTE* palette)
{
    // The entries are copied, so the caller may free its LOGPALETTE afterwards.
    platform::PaletteObject p;
    p.entries.assign(palette->palPalEntry, palette->palPalEntry + palette->palNumEntries);
    return static_cast<HPALETTE>(add_gdi_object(GdiObject{std::move(p)}));
}

HGDIOBJ GetStockObject(int index)
{
    if (index < 0 || index >= platform::stock_count || index == 9)
        return nullptr;
    return handle_from_number<HGDIOBJ>(platform::stock_base + index);
}

// Bitmaps record the device context they are selected into, and one still selected is refused. The
// other kinds carry no such record and are removed at once.
BOOL DeleteObject(HGDIOBJ object)
{
    GdiObject* found = platform::find_gdi_object(object);
    if (found == nullptr || found->stock)
        return FALSE;
    if (auto* bitmap = std::get_if<platform::BitmapObject>(&found->value); bitmap && bitmap->selected_in)
        return FALSE;
    platform::table().take(handle_number(object));
    return TRUE;
}

int GetObject(HGDIOBJ object, int size, void* out)
{
    GdiObject* found = platform::find_gdi_object(object);
    if (found == nullptr)
        return 0;
    // A null buffer asks for the size needed. A buffer that is too small gets nothing and the
    // result is 0, not a partial copy.
    auto copy = [&](const auto& value) {
        int n = static_cast<int>(sizeof value);
        if (out == nullptr)
            return n;
        if (size < n)
            return 0;
        std::memcpy(out, &value, sizeof value);
        return n;
    };
    if (auto* pen = std::get_if<platform::PenObject>(&found->value))
        return copy(LOGPEN{static_cast<UINT>(pen->style), POINT{pen->width, 0}, pen->color});
    if (auto* brush = std::get_if<platform::BrushObject>(&found->value))
        return copy(LOGBRUSH{brush->style, brush->color, brush->hatch});
    if (auto* font = std::get_if<platform::FontObject>(&found->value))
        return copy(font->description);
    if (auto* bitmap = std::get_if<platform::BitmapObject>(&found->value)) {
        int w = bitmap->surface.width();
        // Bytes per row, word-aligned for monochrome as in CreateBitmap.
        int bytes = bitmap->bits_per_pixel == 1 ? ((w + 15) / 16) * 2 : w * 4;
        return copy(
            BITMAP{0, w, bitmap->surface.height(), bytes, 1, static_cast<BYTE>(bitmap->bits_per_pixel), nullptr});
    }
    if (auto* palette = std::get_if<platform::PaletteObject>(&found->value)) {
        // A palette reports only its number of entries, as one WORD.
        WORD count = static_cast<WORD>(palette->entries.size());
        return copy(count);
    }
    return 0;
}
