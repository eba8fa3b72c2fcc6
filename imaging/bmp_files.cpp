/*
 * Writes and reads square bitmaps of one fixed size, 8-bit grey from a caller's plane or 24-bit
 * colour from three shared planes. modcoul chooses the form and must be set alike for writing and
 * reading, since Lec_bmp refuses the other depth. Ecr_bmp writes the headers, a palette for grey
 * and the packed rows; Lec_bmp checks the headers, loads the rows and unpacks them. Both go from
 * the last row to the first, as the format stores a picture of positive height bottom up.
 */
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "imaging/image_files.h"
#include "imaging/planes.h"
#include "platform/runtime/dos_file.h"
#include "platform/runtime/dos_path.h"
#include "platform/runtime/replacement_file.h"

namespace {

constexpr int kFileHeader = 14;
constexpr int kInfoHeader = 40;
constexpr int kHeaders = kFileHeader + kInfoHeader;
constexpr int kPalette = 1024;
constexpr int kSide = imaging::kSide;

void put16(std::uint8_t* at, std::uint32_t v)
{
    at[0] = static_cast<std::uint8_t>(v);
    at[1] = static_cast<std::uint8_t>(v >> 8);
}

// Low byte first, whatever the machine's own order: 0x12345678 is stored as 78 56 34 12.
void put32(std::uint8_t* at, std::uint32_t v)
{
    put16(at, v);
    put16(at + 2, v >> 16);
}

std::uint32_t get16(const std::uint8_t* at)
{
    return at[0] | static_cast<std::uint32_t>(at[1]) << 8;
}

std::uint32_t get32(const std::uint8_t* at)
{
    return get16(at) | get16(at + 2) << 16;
}

// BMP rows must fill a multiple of four bytes. No padding is added, so kSide has to be a multiple
// of 4 for both forms.
int row_bytes()
{
    return modcoul != 0 ? 3 * kSide : kSide;
}

// The 14-byte file header and the 40-byte information header, field by field.
void make_headers(std::uint8_t* h)
{
    const bool colour = modcoul != 0;
    const std::uint32_t bits = colour ? 24 : 8;
    // Colour pixels start at 54; grey ones follow the palette, at 54 + 1024 = 1078.
    const std::uint32_t offset = colour ? kHeaders : kHeaders + kPalette;
    const std::uint32_t image = kSide * kSide * bits / 8;
    // Clears the fields not set below, among them the compression field, where 0 means
    // uncompressed.
    std::memset(h, 0, kHeaders);
    h[0] = 'B';
    h[1] = 'M';
    put32(h + 2, offset + image);
    put32(h + 10, offset);
    put32(h + 14, kInfoHeader);
    put32(h + 18, kSide);
    put32(h + 22, kSide);
    put16(h + 26, 1);
    put16(h + 28, bits);
    put32(h + 34, image);
    put32(h + 46, colour ? 0 : 256);
    put32(h + 50, colour ? 0 : 256);
}

void pack_row(int y, unsigned char* p, std::uint8_t* row)
{
    if (modcoul == 0) {
        std::memcpy(row, p + y * kSide, kSide);
        return;
    }
    // The format orders a pixel blue, green, red, so image1 holds blue, image3 green and image2
    // red; p is not used in colour. unpack_row must keep the same order.
    for (int x = 0; x < kSide; ++x) {
        row[3 * x] = image1[y * kSide + x];
        row[3 * x + 1] = image3[y * kSide + x];
        row[3 * x + 2] = image2[y * kSide + x];
    }
}

void unpack_row(int y, const std::uint8_t* row, unsigned char* p)
{
    if (modcoul == 0) {
        std::memcpy(p + y * kSide, row, kSide);
        return;
    }
    for (int x = 0; x < kSide; ++x) {
        image1[y * kSide + x] = row[3 * x];
        image3[y * kSide + x] = row[3 * x + 1];
        image2[y * kSide + x] = row[3 * x + 2];
    }
}

// Also leaves the position at the start, where the header read begins; a failure gives a negative
// length.
long file_length(std::FILE* f)
{
    if (std::fseek(f, 0, SEEK_END) != 0)
        return -1;
    const long length = std::ftell(f);
    if (std::fseek(f, 0, SEEK_SET) != 0)
        return -1;
    return length;
}

// Checks the headers against the mode and the file; the pixel data must lie
// wholly inside the file, after the headers.
bool acceptable(const std::uint8_t* h, long length)
{
    const std::int32_t width = static_cast<std::int32_t>(get32(h + 18));
    const std::int32_t height = static_cast<std::int32_t>(get32(h + 22));
    const std::uint32_t bits = get16(h + 28);
    const std::uint32_t size = get32(h + 2);
    const std::uint32_t offset = get32(h + 10);
    // The height must be exactly +kSide, so a top-down picture, whose height is negative, is
    // refused.
    if (h[0] != 'B' || h[1] != 'M' || width != kSide || height != kSide)
        return false;
    if (bits != (modcoul != 0 ? 24u : 8u))
        return false;
    if (offset < static_cast<std::uint32_t>(kHeaders) || size > static_cast<std::uint32_t>(length))
        return false;
    // Added in 64 bits, so an offset near 4 GiB cannot wrap to a small sum and pass.
    return static_cast<long long>(offset) + static_cast<long long>(row_bytes()) * kSide <= length;
}

}  // namespace

int Ecr_bmp(const char* name, unsigned char* p)
{
    std::uint8_t headers[kHeaders];
    make_headers(headers);
    // Written beside the file and put in its place once whole: a full disk
    // leaves the earlier file as it was and no file cut short.
    runtime::ReplacementFile file(runtime::resolve_path(name));
    std::FILE* f = file.stream();
    if (f == nullptr)
        return 0;
    bool written = std::fwrite(headers, 1, kHeaders, f) == kHeaders;
    if (modcoul == 0) {
        std::uint8_t palette[kPalette];
        for (int i = 0; i < 256; ++i) {
            // Entry i is the grey (i, i, i), so a pixel byte is its own brightness.
            palette[4 * i] = palette[4 * i + 1] = palette[4 * i + 2] = static_cast<std::uint8_t>(i);
            palette[4 * i + 3] = 0;
        }
        written = written && std::fwrite(palette, 1, kPalette, f) == kPalette;
    }
    std::vector<std::uint8_t> row(row_bytes());
    // The loop ends at the first short write, and commit is then not reached.
    for (int y = kSide - 1; y >= 0 && written; --y) {
        pack_row(y, p, row.data());
        written = std::fwrite(row.data(), 1, row.size(), f) == row.size();
    }
    return written && file.commit() ? 1 : 0;
}

int Lec_bmp(const char* name, unsigned char* p)
{
    std::FILE* f = dos_fopen(name, "rb");
    if (f == nullptr)
        return 0;
    const long length = file_length(f);
    std::uint8_t headers[kHeaders];
    if (length < 0 || std::fread(headers, 1, kHeaders, f) != kHeaders || !acceptable(headers, length)) {
        std::fclose(f);
        return 0;
    }
    // The bytes before the pixels are skipped, not read: a hostile offset of gigabytes costs nothing.
    // All the rows are read first, so a file that turns out short leaves the planes untouched.
    std::vector<std::uint8_t> data(static_cast<std::size_t>(row_bytes()) * kSide);
    const bool complete = std::fseek(f, static_cast<long>(get32(headers + 10)), SEEK_SET) == 0 &&
                          std::fread(data.data(), 1, data.size(), f) == data.size();
    std::fclose(f);
    if (!complete)
        return 0;
    const std::uint8_t* rows = data.data();
    // Pixel bytes are copied as they stand; the palette of an 8-bit file is not consulted.
    for (int y = kSide - 1; y >= 0; --y, rows += row_bytes())
        unpack_row(y, rows, p);
    return 1;
}
