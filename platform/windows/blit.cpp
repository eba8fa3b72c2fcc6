// Block transfers: BitBlt and StretchBlt between DCs, and device-independent
// bitmaps (1, 4, 8 bits with a colour table, 24 and 32 bits; bottom-up or
// top-down rows) through SetDIBitsToDevice, StretchDIBits and CreateDIBitmap.

#include "platform/windows/raster.h"

#include <algorithm>
#include <cstdlib>

namespace {

using platform::Canvas;
using platform::DeviceContext;
using platform::Pixel;

// Reads the pixels of a packed DIB by visual position (row 0 at the top).
class DibReader {
public:
    // Each refusal returns before bits_ is set, and that null pointer is what valid() reports. The
    // caller's bits and colour table are not copied as a whole: the pixels are read from the
    // caller's memory later, so it must outlive the reader.
    DibReader(const BITMAPINFO* info, const void* bits, UINT usage, UINT first_scan, UINT scan_count)
    {
        if (info == nullptr || bits == nullptr || usage != DIB_RGB_COLORS)
            return;
        const BITMAPINFOHEADER& h = info->bmiHeader;
        if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biCompression != BI_RGB || h.biWidth <= 0 || h.biHeight == 0 ||
            h.biPlanes != 1)
            return;
        bpp_ = h.biBitCount;
        if (bpp_ != 1 && bpp_ != 4 && bpp_ != 8 && bpp_ != 24 && bpp_ != 32)
            return;
        width_ = h.biWidth;
        height_ = std::abs(h.biHeight);
        bottom_up_ = h.biHeight > 0;
        // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits are 120 bits, which become
        // 16 bytes.
        stride_ = ((static_cast<std::size_t>(width_) * bpp_ + 31) / 32) * 4;
        if (bpp_ <= 8) {
            // A count of 0 means a full table, 256 entries for 8 bits; a larger count than the
            // depth can index is cut to that.
            std::size_t count = h.biClrUsed != 0 ? std::min<std::size_t>(h.biClrUsed, 1u << bpp_) : 1u << bpp_;
            // The colour table follows the header, whatever size the header says it has.
            const auto* table = reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const BYTE*>(info) + h.biSize);
            for (std::size_t i = 0; i < count; ++i) {
                const RGBQUAD& q = table[i];
                palette_.push_back((q.rgbRed << 16) | (q.rgbGreen << 8) | q.rgbBlue);
            }
        }
        bits_ = static_cast<const BYTE*>(bits);
        first_scan_ = static_cast<int>(first_scan);
        // Compared as unsigned before the conversion, so a huge count becomes the height and not a
        // negative number.
        scan_count_ = static_cast<int>(std::min<UINT>(scan_count, static_cast<UINT>(height_)));
    }

    bool valid() const { return bits_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool bottom_up() const { return bottom_up_; }

    // False when the pixel is outside the bitmap or outside the scan lines given.
    bool pixel(int x, int visual_row, Pixel& out) const
    {
        if (x < 0 || x >= width_ || visual_row < 0 || visual_row >= height_)
            return false;
        // Stored rows count from the bottom in a bottom-up bitmap. With height 10, the top row is
        // stored row 9; if the buffer starts at scan 8, it is the buffer's row 1.
        int stored = bottom_up_ ? height_ - 1 - visual_row : visual_row;
        int scan = stored - first_scan_;
        if (scan < 0 || scan >= scan_count_)
            return false;
        const BYTE* row = bits_ + stride_ * scan;
        switch (bpp_) {
        // The leftmost pixel sits in the highest bit, so x = 0 shifts by 7 and x = 7 by 0.
        case 1: return lookup((row[x / 8] >> (7 - x % 8)) & 1, out);
        // An even x is the high half of its byte.
        case 4: return lookup((row[x / 2] >> (x % 2 ? 0 : 4)) & 0xF, out);
        case 8: return lookup(row[x], out);
        // The bytes lie in the order blue, green, red. The 32-bit case below skips its fourth
        // byte.
        case 24: out = (row[x * 3 + 2] << 16) | (row[x * 3 + 1] << 8) | row[x * 3]; return true;
        default: out = (row[x * 4 + 2] << 16) | (row[x * 4 + 1] << 8) | row[x * 4]; return true;
        }
    }

private:
    bool lookup(unsigned index, Pixel& out) const
    {
        // An index past a short colour table shows black rather than reading beyond it.
        out = index < palette_.size() ? palette_[index] : 0;
        return true;
    }

    const BYTE* bits_ = nullptr;
    int width_ = 0, height_ = 0, bpp_ = 0, first_scan_ = 0, scan_count_ = 0;
    bool bottom_up_ = true;
    std::size_t stride_ = 0;
    std::vector<Pixel> palette_;
};

// Maps two opposite corners and sorts them, so a negative size or a flipped axis still gives a
// proper rectangle: under a one-to-one mapping, x = 30 with width -10 covers 20 to 30.
RECT device_box(const platform::DcState& s, int x, int y, int width, int height)
{
    POINT a = platform::to_device(s, {x, y});
    POINT b = platform::to_device(s, {x + width, y + height});
    return RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// Writes dest rectangle pixels from a source sampler (nearest neighbour), through a ternary ROP.
template <typename Sample>
void transfer(const Canvas& canvas, const platform::DcState& s, const RECT& dest, DWORD rop, Sample sample)
{
    // dest is relative to the canvas origin, while area is in surface coordinates and clipped, so
    // row[x] stays within the clip.
    RECT area = dest.OffsetBy(canvas.origin.x, canvas.origin.y).Intersection(canvas.clip);
    platform::BrushObject brush = platform::current_brush(s);
    for (int y = area.top; y < area.bottom; ++y) {
        Pixel* row = canvas.surface->row(y);
        for (int x = area.left; x < area.right; ++x) {
            Pixel src;
            // The sampler gets offsets from dest's own corner, not from the clipped area, so
            // clipping hides part of the picture without shifting it. Where it returns false, the
            // destination pixel stays as it was.
            if (!sample(x - canvas.origin.x - dest.left, y - canvas.origin.y - dest.top, src))
                continue;
            // A plain copy needs neither the brush nor the old pixel, so it skips both.
            if (rop == SRCCOPY) {
                row[x] = src;
                continue;
            }
            Pixel pattern = 0;
            platform::brush_pixel(brush, s, x, y, pattern);
            row[x] = platform::apply_rop3(rop, pattern, src, row[x]);
        }
    }
    platform::canvas_drawn(canvas);
}

// Maps position i of `to` positions onto `from` positions, rounding down: 2 pixels stretched to 4
// are read as 0, 0, 1, 1. For i below `to` the result stays below `from`. The product is taken in
// 64 bits, and `to` must not be 0, which callers ensure by testing for an empty rectangle first.
int scaled(int i, int from, int to)
{
    return static_cast<int>((static_cast<long long>(i) * from) / to);
}

}  // namespace

BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy, int swidth, int sheight,
                DWORD rop)
{
    DeviceContext* d = platform::find_dc(dest);
    DeviceContext* src_dc = platform::find_dc(source);
    if (d == nullptr || src_dc == nullptr)
        return FALSE;
    Canvas canvas = platform::resolve_canvas(dest);
    Canvas from = platform::resolve_canvas(source);
    // With valid DCs, having nothing to draw on or read from counts as success.
    if (canvas.empty() || from.surface == nullptr)
        return TRUE;
    RECT dr = device_box(d->state, x, y, width, height);
    // The source box is moved into surface coordinates, since the copy below reads the surface
    // directly.
    RECT sr = device_box(src_dc->state, sx, sy, swidth, sheight).OffsetBy(from.origin.x, from.origin.y);
    if (dr.IsEmpty() || sr.IsEmpty())
        return TRUE;
    // The source is copied first: source and destination may be the same surface.
    platform::Surface copy(sr.Width(), sr.Height(), 0);
    copy.blit(*from.surface, sr, 0, 0);
    // The source surface's bounds in the copy's coordinates. If the source box starts 5 pixels
    // left of the surface, readable starts at 5, and the sampler leaves the destination alone for
    // the columns before it.
    RECT readable = from.surface->bounds().OffsetBy(-sr.left, -sr.top);
    bool mono = false;
    // Only a memory DC is asked for its bitmap; other sources count as coloured.
    if (src_dc->kind == platform::DcKind::memory)
        if (auto* bitmap = platform::find_gdi<platform::BitmapObject>(src_dc->bitmap))
            mono = bitmap->bits_per_pixel == 1;
    // Both colours come from the destination DC, not from the source.
    Pixel white_to = platform::pixel_from_colorref(d->state.bk_color);
    Pixel black_to = platform::pixel_from_colorref(d->state.text_color);
    transfer(canvas, d->state, dr, rop, [&](int i, int j, Pixel& out) {
        int cx = scaled(i, sr.Width(), dr.Width()), cy = scaled(j, sr.Height(), dr.Height());
        if (!readable.Contains({cx, cy}))
            return false;
        out = copy.at(cx, cy);
        // A monochrome source paints its white in the background colour and its black in the text colour.
        if (mono)
            out = out != 0 ? white_to : black_to;
        return true;
    });
    return TRUE;
}

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy, DWORD rop)
{
    // Without a source only a pattern operation is possible, so PatBlt does the work.
    if (source == nullptr)
        return PatBlt(dest, x, y, width, height, rop);
    return StretchBlt(dest, x, y, width, height, source, sx, sy, width, height, rop);
}

int StretchDIBits(HDC handle, int x, int y, int width, int height, int sx, int sy, int swidth, int sheight,
                  const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop)
{
    DeviceContext* dc = platform::find_dc(handle);
    // All scan lines are declared present. info is tested here because its height is read before
    // the reader can refuse a null.
    DibReader dib(info, bits, usage, 0, info ? static_cast<UINT>(std::abs(info->bmiHeader.biHeight)) : 0);
    if (dc == nullptr || !dib.valid() || swidth <= 0 || sheight <= 0)
        return 0;
    Canvas canvas = platform::resolve_canvas(handle);
    RECT dr = device_box(dc->state, x, y, width, height);
    if (!canvas.empty() && !dr.IsEmpty()) {
        // A bottom-up bitmap's source origin is its lower-left corner.
        int top = dib.bottom_up() ? dib.height() - (sy + sheight) : sy;
        // With height 100, sy 10 and sheight 20, a bottom-up source starts at visual row 70 and
        // ends at row 89. Source positions outside the bitmap are refused by pixel() and leave the
        // destination as it is.
        transfer(canvas, dc->state, dr, rop, [&](int i, int j, Pixel& out) {
            return dib.pixel(sx + scaled(i, swidth, dr.Width()), top + scaled(j, sheight, dr.Height()), out);
        });
    }
    // The count is that of the source rows asked for, even when clipping left nothing to draw.
    return sheight;
}

int SetDIBitsToDevice(HDC handle, int x, int y, int width, int height, int sx, int sy, UINT start_scan, UINT scan_count,
                      const void* bits, const BITMAPINFO* info, UINT usage)
{
    DeviceContext* dc = platform::find_dc(handle);
    DibReader dib(info, bits, usage, start_scan, scan_count);
    if (dc == nullptr || !dib.valid())
        return 0;
    Canvas canvas = platform::resolve_canvas(handle);
    POINT origin = platform::to_device(dc->state, {x, y});
    // Only the origin goes through the mapping; width and height are device pixels, so the picture
    // is never scaled.
    RECT dr{origin.x, origin.y, origin.x + width, origin.y + height};
    if (!canvas.empty() && !dr.IsEmpty()) {
        int top = dib.bottom_up() ? dib.height() - (sy + height) : sy;
        // Rows outside the given scans are skipped, so a picture can be sent in bands with the
        // same rectangle: for a bottom-up height of 100, start 0 and count 10 draw just visual
        // rows 90 to 99.
        transfer(canvas, dc->state, dr, SRCCOPY,
                 [&](int i, int j, Pixel& out) { return dib.pixel(sx + i, top + j, out); });
    }
    return static_cast<int>(scan_count);
}

HBITMAP CreateDIBitmap(HDC, const BITMAPINFOHEADER* header, DWORD init, const void* bits, const BITMAPINFO* info,
                       UINT usage)
{
    if (header == nullptr)
        return nullptr;
    // The bitmap is made with 32 bits per pixel whatever depth the header names, so the pixels are
    // converted while they are copied.
    HBITMAP bitmap = CreateBitmap(header->biWidth, std::abs(header->biHeight), 1, 32, nullptr);
    auto* object = platform::find_gdi<platform::BitmapObject>(bitmap);
    if (object == nullptr || !(init & CBM_INIT))
        return bitmap;
    // The size comes from header but the layout of the bits from info. When info is refused, the
    // bitmap is still returned, without the caller's pixels.
    DibReader dib(info, bits, usage, 0, static_cast<UINT>(std::abs(header->biHeight)));
    if (!dib.valid())
        return bitmap;
    for (int y = 0; y < object->surface.height(); ++y)
        for (int x = 0; x < object->surface.width(); ++x) {
            Pixel p;
            // Where the two sizes differ, pixels beyond the source keep what CreateBitmap gave
            // them.
            if (dib.pixel(x, y, p))
                object->surface.set(x, y, p);
        }
    return bitmap;
}

// Copies the given scans into the bitmap by visual position, without scaling, and returns how many
// bitmap rows received at least one pixel. Rows outside the scans or below the source keep their
// content and are not counted.
int SetDIBits(HDC, HBITMAP bitmap, UINT start_scan, UINT scan_count, const void* bits, const BITMAPINFO* info,
              UINT usage)
{
    auto* object = platform::find_gdi<platform::BitmapObject>(bitmap);
    DibReader dib(info, bits, usage, start_scan, scan_count);
    if (object == nullptr || !dib.valid())
        return 0;
    int copied = 0;
    for (int y = 0; y < object->surface.height(); ++y) {
        bool any = false;
        for (int x = 0; x < object->surface.width(); ++x) {
            Pixel p;
            if (dib.pixel(x, y, p)) {
                object->surface.set(x, y, p);
                any = true;
            }
        }
        copied += any ? 1 : 0;
    }
    return copied;
}
