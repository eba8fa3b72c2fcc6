/*
 * Turns console font files into rows of bits that text drawing can look up by character. load()
 * unpacks the file and load_bytes() checks it, decodes the glyphs and builds the map from code
 * point to glyph number; a lookup goes from byte to code point to glyph, ending at a hollow box
 * when the map has no entry. The shared fonts are loaded on first use and kept, so a font that
 * cannot be read still draws as boxes of the expected cell size.
 */
#include "platform/windows/bitmap_font.h"

#include "platform/runtime/code_page.h"

#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace platform {

namespace {

// Copied straight from the file's first bytes, which works because byte members leave no padding.
struct Psf1Header {
    std::uint8_t magic[2];
    std::uint8_t mode;
    std::uint8_t char_size;
};
static_assert(sizeof(Psf1Header) == 4);

// Only the size of this struct is used. The fields are read by offset with read_le32, whatever the
// machine's byte order: header_size at 8, flags at 12, glyph_count at 16 and so on to width at 28.
struct Psf2Header {
    std::uint8_t magic[4];
    std::uint32_t version;
    std::uint32_t header_size;
    std::uint32_t flags;
    std::uint32_t glyph_count;
    std::uint32_t bytes_per_glyph;
    std::uint32_t height;
    std::uint32_t width;
};
static_assert(sizeof(Psf2Header) == 32);

constexpr std::uint8_t psf1_magic[2] = {0x36, 0x04};
constexpr std::uint8_t psf2_magic[4] = {0x72, 0xB5, 0x4A, 0x86};
constexpr const char* default_font_path = "/usr/share/consolefonts/Lat15-VGA16.psf.gz";
constexpr const char* default_small_font_path = "/usr/share/consolefonts/Lat15-Terminus12x6.psf.gz";

std::uint32_t read_le32(const std::uint8_t* p)
{
    // The top byte is widened before its shift, since a promoted int would have its sign bit
    // overwritten.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

}  // namespace

// The five undefined bytes have no glyph; their control characters have none either.
std::uint32_t code_point_from_ansi(unsigned char ansi)
{
    const std::uint32_t code_point = runtime::code_point_of(ansi, runtime::CodePage::windows_1252);
    return code_point >= 0x80 && code_point < 0xA0 ? 0xFFFD : code_point;
}

// Refuses 0x80 to 0x9F before the lookup, matching code_point_from_ansi, which gives no byte a
// code point in that range.
unsigned char ansi_from_code_point(std::uint32_t code_point)
{
    unsigned char byte = '?';
    return (code_point < 0x80 || code_point >= 0xA0) &&
                   runtime::byte_of(code_point, runtime::CodePage::windows_1252, byte)
               ? byte
               : '?';
}

BitmapFont::BitmapFont(int width, int height) : width_(width), height_(height)
{
    make_fallback();
}

void BitmapFont::make_fallback()
{
    // A hollow box one pixel in from the cell, so a missing glyph is visible but never mistaken for text.
    fallback_.assign(height_, 0);
    // Bit width_ - 1 is the leftmost pixel. For width 8, full is 0x7E and sides is 0x42, leaving
    // the outer columns empty; a cell narrower than 3 gets a blank box.
    std::uint32_t full = width_ >= 3 ? ((1u << (width_ - 2)) - 1) << 1 : 0;
    std::uint32_t sides = width_ >= 3 ? (1u << (width_ - 2)) | 2u : 0;
    // For height 16 the box runs from row 2 to row 13, and those two rows are the full ones.
    for (int y = 2; y < height_ - 2; ++y)
        fallback_[y] = (y == 2 || y == height_ - 3) ? full : sides;
}

const std::vector<std::uint32_t>& BitmapFont::glyph(unsigned char ansi) const
{
    return glyph_for_code_point(code_point_from_ansi(ansi));
}

// The reference points into the font and is good until the next successful load.
const std::vector<std::uint32_t>& BitmapFont::glyph_for_code_point(std::uint32_t code_point) const
{
    auto found = by_code_point_.find(code_point);
    if (found == by_code_point_.end())
        return fallback_;
    return glyphs_[found->second];
}

bool BitmapFont::load(const std::string& path)
{
    // gzread passes a file that is not gzipped through as it is, so both kinds take this path.
    gzFile file = gzopen(path.c_str(), "rb");
    if (file == nullptr)
        return false;
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[16384];
    int got = 0;
    while ((got = gzread(file, chunk, sizeof chunk)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + got);
    // The loop stops at 0 for the end of the file and at a negative value for an error.
    bool read_ok = got == 0;
    gzclose(file);
    return read_ok && load_bytes(bytes);
}

// Everything is built in local variables and moved into the members at the end, so that each early
// return leaves the font as it was.
bool BitmapFont::load_bytes(const std::vector<std::uint8_t>& b)
{
    std::size_t glyph_count = 0, bytes_per_glyph = 0, data_offset = 0, row_bytes = 1;
    int width = 8, height = 0;
    bool unicode = false, psf2 = false;
    if (b.size() >= sizeof(Psf1Header) && std::memcmp(b.data(), psf1_magic, 2) == 0) {
        Psf1Header h;
        std::memcpy(&h, b.data(), sizeof h);
        glyph_count = (h.mode & 0x01) ? 512 : 256;
        unicode = (h.mode & 0x06) != 0;
        height = h.char_size;
        bytes_per_glyph = h.char_size;
        data_offset = sizeof h;
    } else if (b.size() >= sizeof(Psf2Header) && std::memcmp(b.data(), psf2_magic, 4) == 0) {
        psf2 = true;
        glyph_count = read_le32(&b[16]);
        bytes_per_glyph = read_le32(&b[20]);
        height = static_cast<int>(read_le32(&b[24]));
        width = static_cast<int>(read_le32(&b[28]));
        unicode = (read_le32(&b[12]) & 1) != 0;
        data_offset = read_le32(&b[8]);
        // Rows are padded to whole bytes: a width of 12 takes 2.
        row_bytes = (static_cast<std::size_t>(width) + 7) / 8;
    } else {
        return false;
    }
    // A row must fit in 32 bits. The glyph size is at least one byte once the earlier tests pass,
    // so the division is defined, and dividing instead of multiplying keeps huge counts from
    // overflowing. data_offset is compared before it is subtracted.
    if (height <= 0 || height > 64 || width <= 0 || width > 32 || glyph_count == 0 || glyph_count > 65536 ||
        bytes_per_glyph < row_bytes * height || data_offset > b.size() ||
        (b.size() - data_offset) / bytes_per_glyph < glyph_count)
        return false;

    std::vector<std::vector<std::uint32_t>> glyphs(glyph_count, std::vector<std::uint32_t>(height, 0));
    for (std::size_t g = 0; g < glyph_count; ++g) {
        const std::uint8_t* p = &b[data_offset + g * bytes_per_glyph];
        for (int y = 0; y < height; ++y) {
            std::uint32_t bits = 0;
            for (std::size_t k = 0; k < row_bytes; ++k)
                bits = (bits << 8) | p[y * row_bytes + k];
            // Drops the padding at the right: a 12-pixel row read as 16 bits moves down by 4, so
            // its leftmost pixel lands in bit 11.
            glyphs[g][y] = bits >> (row_bytes * 8 - width);
        }
    }

    std::unordered_map<std::uint32_t, int> map;
    std::size_t pos = data_offset + glyph_count * bytes_per_glyph;
    // Without a table the glyph number itself serves as the code point, for the first 256 glyphs.
    if (!unicode) {
        for (std::size_t g = 0; g < glyph_count && g < 256; ++g)
            map[static_cast<std::uint32_t>(g)] = static_cast<int>(g);
    } else if (!psf2) {
        // One list of 16-bit code points per glyph, ended by 0xFFFF; 0xFFFE starts combining sequences.
        for (std::size_t g = 0; g < glyph_count && pos + 1 < b.size(); ++g) {
            bool in_sequence = false;
            while (pos + 1 < b.size()) {
                std::uint32_t v = b[pos] | (b[pos + 1] << 8);
                pos += 2;
                if (v == 0xFFFF)
                    break;
                // After the first sequence mark the rest of this glyph's list is skipped, as the
                // map holds single code points. emplace keeps the first glyph that claims a code
                // point.
                if (v == 0xFFFE)
                    in_sequence = true;
                else if (!in_sequence)
                    map.emplace(v, static_cast<int>(g));
            }
        }
    } else {
        // UTF-8 code points per glyph, ended by 0xFF; 0xFE starts combining sequences.
        const std::string_view table(reinterpret_cast<const char*>(b.data()), b.size());
        for (std::size_t g = 0; g < glyph_count && pos < b.size(); ++g) {
            bool in_sequence = false;
            while (pos < b.size()) {
                // 0xFF and 0xFE never occur in UTF-8, so they are tested before decoding.
                if (b[pos] == 0xFF) {
                    ++pos;
                    break;
                }
                if (b[pos] == 0xFE) {
                    in_sequence = true;
                    ++pos;
                    continue;
                }
                std::uint32_t cp = 0;
                if (!runtime::next_code_point(table, pos, cp))
                    return false;
                if (!in_sequence)
                    map.emplace(cp, static_cast<int>(g));
            }
        }
    }

    // The new size must be in place before make_fallback(), which draws the box from it.
    width_ = width;
    height_ = height;
    glyphs_ = std::move(glyphs);
    by_code_point_ = std::move(map);
    make_fallback();
    return true;
}

const BitmapFont& system_font()
{
    // Runs once, at the first call, so a later change of the environment variable has no effect.
    // The result of load() is not needed: on failure the 8 x 16 boxes stay.
    static const BitmapFont font = [] {
        BitmapFont f(8, 16);
        const char* own = std::getenv("SUITE_FONT_8X16");
        f.load(own != nullptr ? own : default_font_path);
        return f;
    }();
    return font;
}

const BitmapFont& small_font()
{
    static const BitmapFont font = [] {
        BitmapFont f(6, 12);
        const char* own = std::getenv("SUITE_FONT_6X12");
        f.load(own != nullptr ? own : default_small_font_path);
        return f;
    }();
    return font;
}

const BitmapFont& font_for(int logical_height, const char* face)
{
    // The sign is dropped, so -13 and 13 choose alike. Arial at 16 gets the small font when the
    // system font is 16 high, at 17 the system font, and a height of 0 gives the system font for
    // any face.
    int pixels = logical_height < 0 ? -logical_height : logical_height;
    if (pixels > 0 && pixels <= 13)
        return small_font();
    const bool proportional = face != nullptr && (strcasecmp(face, "Arial") == 0 || strcasecmp(face, "Helv") == 0 ||
                                                  strcasecmp(face, "MS Sans Serif") == 0);
    return proportional && pixels > 0 && pixels <= system_font().height() ? small_font() : system_font();
}

}  // namespace platform
