// Text from the bitmap fonts (the 8 x 16 system font, the 6 x 12 small font
// for a logical font asked small or in a narrow face): TextOut, ExtTextOut, DrawText and the
// measuring calls. Text ignores the raster operation, as on VGA
// display drivers.

#include "platform/windows/bitmap_font.h"
#include "platform/windows/raster.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

using platform::Canvas;
using platform::DeviceContext;
using platform::Pixel;

// The bitmap font that stands for the logical font selected in a DC.
const platform::BitmapFont& font_of(const platform::DcState& s)
{
    // A DC whose font handle finds no font object still gets a usable font: height 0 and no face
    // name select the default.
    const platform::FontObject* font = platform::find_gdi<platform::FontObject>(s.font);
    return font != nullptr ? platform::font_for(font->description.lfHeight, font->description.lfFaceName)
                           : platform::font_for(0, nullptr);
}

// Three quarters of the cell lie above the baseline: 12 of 16 rows in the system font, 9 of 12 in
// the small one.
int ascent_of(const platform::BitmapFont& font)
{
    return font.height() - font.height() / 4;
}

// A negative length means the text ends at its zero byte, so it must not be null then.
int text_length(LPCSTR text, int length)
{
    return length < 0 ? static_cast<int>(std::strlen(text)) : length;
}

// Draws glyph cells with their top-left at device (x, y); clips each cell's box first.
void draw_cells(const Canvas& canvas, const platform::DcState& s, int x, int y, LPCSTR text, int length)
{
    const platform::BitmapFont& font = font_of(s);
    Pixel fg = platform::pixel_from_colorref(s.text_color);
    Pixel bg = platform::pixel_from_colorref(s.bk_color);
    for (int i = 0; i < length; ++i) {
        int cx = x + i * font.width();
        // The clip is in surface coordinates, so the cell is moved by the canvas origin before the
        // two are intersected.
        RECT cell = RECT{cx, y, cx + font.width(), y + font.height()}
                        .OffsetBy(canvas.origin.x, canvas.origin.y)
                        .Intersection(canvas.clip);
        if (cell.IsEmpty())
            continue;
        const auto& rows = font.glyph(static_cast<unsigned char>(text[i]));
        for (int sy = cell.top; sy < cell.bottom; ++sy) {
            // Taking the origin and y off again gives the row within the glyph, so a cell cut at
            // the top starts partway down its bitmap.
            std::uint32_t bits = rows[sy - canvas.origin.y - y];
            Pixel* row = canvas.surface->row(sy);
            for (int sx = cell.left; sx < cell.right; ++sx) {
                int column = sx - canvas.origin.x - cx;
                // The leftmost column is the highest of the glyph's bits: with a width of 8,
                // column 0 tests bit 7 and column 7 tests bit 0.
                if ((bits >> (font.width() - 1 - column)) & 1)
                    row[sx] = fg;
                else if (s.bk_mode == OPAQUE)
                    row[sx] = bg;
            }
        }
    }
}

}  // namespace

BOOL ExtTextOut(HDC handle, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT length, const int*)
{
    DeviceContext* dc = platform::find_dc(handle);
    if (dc == nullptr)
        return FALSE;
    auto& s = dc->state;
    const platform::BitmapFont& font = font_of(s);
    // Null text draws no glyphs, but the rectangle below can still be filled.
    int count = text == nullptr ? 0 : static_cast<int>(length);
    int width = count * font.width();
    // With TA_UPDATECP the caller's x and y are ignored and the text starts at the DC's current
    // position.
    POINT at = (s.text_align & TA_UPDATECP) ? s.current : POINT{x, y};
    POINT d = platform::to_device(s, at);
    // TA_CENTER contains the bit of TA_RIGHT, so the field is masked out whole and compared for
    // equality; testing single bits would take centred text for right-aligned. TA_BASELINE and
    // TA_BOTTOM are related in the same way.
    UINT horizontal = s.text_align & TA_CENTER;
    if (horizontal == TA_RIGHT)
        d.x -= width;
    else if (horizontal == TA_CENTER)
        d.x -= width / 2;
    UINT vertical = s.text_align & TA_BASELINE;
    if (vertical == TA_BOTTOM)
        d.y -= font.height();
    else if (vertical == TA_BASELINE)
        d.y -= ascent_of(font);
    // The position moves before the canvas is examined, so it advances even when nothing can be
    // drawn. Centred text leaves it where it was.
    if (s.text_align & TA_UPDATECP) {
        if (horizontal == TA_LEFT)
            s.current.x += width;
        else if (horizontal == TA_RIGHT)
            s.current.x -= width;
    }

    Canvas canvas = platform::resolve_canvas(handle);
    // Having nowhere to draw counts as success; only an unknown DC fails.
    if (canvas.empty())
        return TRUE;
    // ETO_CLIPPED narrows this copy alone, so the glyphs are confined while the final canvas_drawn
    // call still gets the full canvas.
    Canvas clipped = canvas;
    if (rect != nullptr) {
        POINT a = platform::to_device(s, {rect->left, rect->top});
        POINT b = platform::to_device(s, {rect->right, rect->bottom});
        // The mapping to device units may flip an axis, so the corners are sorted to keep the box
        // from coming out inverted and empty.
        RECT box = RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
        // The fill comes before the glyphs, which would otherwise be painted over.
        if (options & ETO_OPAQUE)
            canvas.surface->fill(box.OffsetBy(canvas.origin.x, canvas.origin.y).Intersection(canvas.clip),
                                 platform::pixel_from_colorref(s.bk_color));
        if (options & ETO_CLIPPED)
            clipped.clip.Intersect(box.OffsetBy(canvas.origin.x, canvas.origin.y));
    }
    draw_cells(clipped, s, d.x, d.y, text, count);
    platform::canvas_drawn(canvas);
    return TRUE;
}

BOOL TextOut(HDC dc, int x, int y, LPCSTR text, int length)
{
    return ExtTextOut(dc, x, y, 0, nullptr, text, static_cast<UINT>(text_length(text, length)), nullptr);
}

BOOL GetTextMetrics(HDC dc, TEXTMETRIC* tm)
{
    DeviceContext* found = platform::find_dc(dc);
    if (found == nullptr || tm == nullptr)
        return FALSE;
    const platform::BitmapFont& font = font_of(found->state);
    *tm = TEXTMETRIC{};
    tm->tmHeight = font.height();
    tm->tmAscent = ascent_of(font);
    // Taken as the remainder, so ascent and descent add up to the height whatever the rounding.
    tm->tmDescent = font.height() - ascent_of(font);
    // Each glyph cell has the same width, so average and maximum agree.
    tm->tmAveCharWidth = font.width();
    tm->tmMaxCharWidth = font.width();
    tm->tmWeight = 400;
    tm->tmFirstChar = 0x20;
    tm->tmLastChar = 0xFF;
    tm->tmDefaultChar = '?';
    tm->tmBreakChar = ' ';
    tm->tmPitchAndFamily = 0x30;
    tm->tmDigitizedAspectX = 96;
    tm->tmDigitizedAspectY = 96;
    return TRUE;
}

BOOL GetTextExtentPoint(HDC dc, LPCSTR text, int length, SIZE* size)
{
    DeviceContext* found = platform::find_dc(dc);
    if (found == nullptr || size == nullptr)
        return FALSE;
    const platform::BitmapFont& font = font_of(found->state);
    *size = SIZE{text_length(text, length) * font.width(), font.height()};
    return TRUE;
}

// Packs the width in the low word and the height in the high word: ten characters of the 8 x 16
// font give 80 and 16, or 0x00100050. Failure gives 0.
DWORD GetTextExtent(HDC dc, LPCSTR text, int length)
{
    SIZE size;
    if (!GetTextExtentPoint(dc, text, length, &size))
        return 0;
    return MAKELONG(static_cast<WORD>(size.cx), static_cast<WORD>(size.cy));
}

namespace {

struct Line {
    std::string text;
    // It counts in the stripped text, and -1 means there is none.
    int underline = -1;  // index of the mnemonic character
};

// Removes mnemonic marks: "Save && E&xit" becomes "Save & Exit" with underline 8. A lone ampersand
// at the very end stays as text, and of several mnemonics the last one wins.
Line strip_prefix(const std::string& raw, bool prefix)
{
    Line line;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (prefix && raw[i] == '&' && i + 1 < raw.size()) {
            ++i;
            if (raw[i] != '&')
                line.underline = static_cast<int>(line.text.size());
        }
        line.text += raw[i];
    }
    return line;
}

// Splits at newlines first, then strips prefixes, then wraps, so the marks take no room when a
// line is measured against the limit.
std::vector<Line> layout(const std::string& all, UINT format, int width_limit, int char_width)
{
    std::vector<std::string> raw;
    if (format & DT_SINGLELINE) {
        raw.push_back(all);
    } else {
        std::size_t start = 0;
        // Running one step past the end pushes the last piece too; empty text therefore gives one
        // empty line, and so does a trailing newline.
        for (std::size_t i = 0; i <= all.size(); ++i)
            if (i == all.size() || all[i] == '\n') {
                std::string piece = all.substr(start, i - start);
                if (!piece.empty() && piece.back() == '\r')
                    piece.pop_back();
                raw.push_back(piece);
                start = i + 1;
            }
    }
    std::vector<Line> lines;
    for (const std::string& r : raw) {
        Line line = strip_prefix(r, !(format & DT_NOPREFIX));
        // At least one character per line, or the cutting loop would never shorten the rest in a
        // very narrow rectangle.
        int limit = std::max(1, width_limit / char_width);
        // Lines that pass through whole keep their mnemonic; wrapped ones lose it, as their pieces
        // carry -1.
        if (!(format & DT_WORDBREAK) || (format & DT_SINGLELINE) || static_cast<int>(line.text.size()) <= limit) {
            lines.push_back(line);
            continue;
        }
        // Breaks at the last blank that fits; a word longer than the line is cut.
        std::string rest = line.text;
        while (static_cast<int>(rest.size()) > limit) {
            // The search starts at the limit itself, since a blank there is dropped: "hello world"
            // with limit 5 breaks into "hello" and "world".
            std::size_t cut = rest.rfind(' ', static_cast<std::size_t>(limit));
            std::size_t next = cut;
            // A blank at position 0 is no use as a break, as it would give an empty line.
            if (cut == std::string::npos || cut == 0) {
                cut = static_cast<std::size_t>(limit);
                next = cut;
            } else {
                next = cut + 1;
            }
            lines.push_back(Line{rest.substr(0, cut), -1});
            rest = rest.substr(next);
        }
        lines.push_back(Line{rest, -1});
    }
    return lines;
}

}  // namespace

int DrawText(HDC dc, LPCSTR text, int length, RECT* rect, UINT format)
{
    DeviceContext* found = platform::find_dc(dc);
    if (found == nullptr || rect == nullptr || text == nullptr)
        return 0;
    const platform::BitmapFont& font = font_of(found->state);
    std::string all(text, static_cast<std::size_t>(text_length(text, length)));
    std::vector<Line> lines = layout(all, format, rect->Width(), font.width());
    int height = static_cast<int>(lines.size()) * font.height();
    // Only measures: right and bottom are moved to fit the widest line and all the rows, and
    // nothing is drawn.
    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const Line& l : lines)
            widest = std::max(widest, static_cast<int>(l.text.size()) * font.width());
        rect->right = rect->left + widest;
        rect->bottom = rect->top + height;
        return height;
    }
    int y = rect->top;
    if ((format & DT_SINGLELINE) && (format & DT_VCENTER))
        y = rect->top + (rect->Height() - font.height()) / 2;
    else if ((format & DT_SINGLELINE) && (format & DT_BOTTOM))
        y = rect->bottom - font.height();
    // The positions below are top-left corners, so the caller's alignment is set aside until the
    // end. This also switches off TA_UPDATECP, which would make ExtTextOut ignore x and y.
    UINT saved_align = SetTextAlign(dc, TA_LEFT | TA_TOP);
    for (const Line& l : lines) {
        int w = static_cast<int>(l.text.size()) * font.width();
        int x = (format & DT_CENTER)  ? rect->left + (rect->Width() - w) / 2
                : (format & DT_RIGHT) ? rect->right - w
                                      : rect->left;
        UINT options = (format & DT_NOCLIP) ? 0 : ETO_CLIPPED;
        ExtTextOut(dc, x, y, options, rect, l.text.data(), static_cast<UINT>(l.text.size()), nullptr);
        if (l.underline >= 0) {
            HPEN pen = CreatePen(PS_SOLID, 1, GetTextColor(dc));
            HGDIOBJ old = SelectObject(dc, pen);
            int ux = x + l.underline * font.width();
            POINT under[2] = {{ux, y + ascent_of(font) + 1}, {ux + font.width(), y + ascent_of(font) + 1}};
            Polyline(dc, under, 2);
            // The old pen goes back first, so that the new one is no longer selected when it is
            // deleted.
            SelectObject(dc, old);
            DeleteObject(pen);
        }
        y += font.height();
    }
    SetTextAlign(dc, saved_align);
    return height;
}
