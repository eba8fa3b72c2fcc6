#pragma once

// The GDI objects behind pen, brush, font, bitmap and palette handles
// (internal to the window system).

#include "platform/windows/gdi.h"
#include "platform/windows/surface.h"

#include <variant>
#include <vector>

namespace platform {

struct PenObject {
    int style = PS_SOLID;
    int width = 1;
    COLORREF color = 0;
};

struct BrushObject {
    UINT style = BS_SOLID;
    COLORREF color = 0;
    int hatch = 0;
};

struct FontObject {
    LOGFONT description{};
};

struct BitmapObject {
    Surface surface;
    int bits_per_pixel = 32;
    HDC selected_in = nullptr;
};

struct PaletteObject {
    std::vector<PALETTEENTRY> entries;
};

struct GdiObject {
    std::variant<PenObject, BrushObject, FontObject, BitmapObject, PaletteObject> value;
    bool stock = false;
};

GdiObject* find_gdi_object(HGDIOBJ handle);
template <typename T>
T* find_gdi(HGDIOBJ handle)
{
    GdiObject* object = find_gdi_object(handle);
    return object == nullptr ? nullptr : std::get_if<T>(&object->value);
}
HGDIOBJ add_gdi_object(GdiObject object);

// A system-colour brush handle (COLOR_x + 1) resolves to a brush of that colour.
BrushObject brush_or_system_color(HBRUSH handle, bool& found);

// Number of live (non-stock) GDI objects, for leak checks in tests.
std::size_t live_gdi_object_count();

}  // namespace platform
