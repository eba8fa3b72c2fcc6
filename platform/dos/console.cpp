/*
 * Keeps one cursor and one attribute and puts characters on the screen in text mode or in the
 * planar graphics mode. Text runs through console_show to write_one, which handles the control
 * characters and leaves the others to put_cell; console_write also copies it to the terminal.
 * read_line echoes through write_one directly, so typed input stays off the terminal.
 */
#include "platform/dos/console.h"

#include "platform/dos/code_page.h"
#include "platform/dos/font.h"
#include "platform/dos/keyboard.h"
#include "platform/dos/video.h"
#include "platform/runtime/console.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

namespace dos {

namespace {

struct Console {
    // The high byte of a text cell; in graphics mode its low four bits are the ink colour.
    int attribute = 7;
    int column = 0;  // 0-based
    int row = 0;
};

Console& console()
{
    static Console c;
    return c;
}

int rows_on_screen()
{
    // Graphics mode has 480 / 16 = 30 rows, text mode 25.
    return bios_video_mode() == kPlanarMode ? kScreenHeight / 16 : kTextRows;
}

void scroll_text()
{
    std::uint16_t* cells = text_cells();
    // Source and target overlap, which memmove allows and memcpy does not.
    std::memmove(cells, cells + kTextColumns, sizeof(std::uint16_t) * kTextColumns * (kTextRows - 1));
    for (int c = 0; c < kTextColumns; ++c)
        cells[(kTextRows - 1) * kTextColumns + c] = static_cast<std::uint16_t>(console().attribute << 8 | ' ');
}

// One character cell at the cursor, in the text cells or drawn in the graphics mode.
void put_cell(unsigned char c)
{
    // The cursor does not move here; write_one advances it, and read_line relies on that when it
    // blanks a character.
    const Console& con = console();
    if (bios_video_mode() == kTextMode) {
        text_cells()[con.row * kTextColumns + con.column] = static_cast<std::uint16_t>(con.attribute << 8 | c);
    } else if (bios_video_mode() == kPlanarMode) {
        const std::vector<std::uint32_t>& rows = glyph(font_8x16(), c);
        for (int r = 0; r < 16; ++r) {
            // A glyph with fewer than 16 rows is filled up with empty ones.
            const std::uint32_t bits = r < static_cast<int>(rows.size()) ? rows[r] : 0;
            std::uint8_t* p = planar_pixels() + (con.row * 16 + r) * kScreenWidth + con.column * 8;
            // Clear bits write colour 0, so a character wipes what was in its cell.
            for (int b = 0; b < 8; ++b)
                p[b] = ((bits >> (7 - b)) & 1) ? static_cast<std::uint8_t>(con.attribute & 15) : 0;
        }
    }
    note_video_change();
}

void new_line()
{
    Console& con = console();
    con.column = 0;
    // The row is held at the last one, which keeps put_cell inside the screen memory.
    if (++con.row >= rows_on_screen()) {
        con.row = rows_on_screen() - 1;
        if (bios_video_mode() == kTextMode)
            scroll_text();
    }
}

void write_one(unsigned char c)
{
    Console& con = console();
    if (c == '\n') {
        new_line();
    } else if (c == '\r') {
        con.column = 0;
    } else if (c == '\b') {
        // Only moves the cursor, without erasing, and stops at the left edge.
        if (con.column > 0)
            --con.column;
    } else {
        put_cell(c);
        // Wraps at once after the 80th character, so put_cell is not given a column past the edge.
        if (++con.column >= kTextColumns)
            new_line();
    }
}

void echo_to_terminal(std::string_view text)
{
    const std::string utf8 = utf8_from_cp850(text);
    std::fwrite(utf8.data(), 1, utf8.size(), runtime::console());
    // Flushed so that the text shows at once, even without a line end.
    std::fflush(runtime::console());
}

}  // namespace

void textattr(int attribute)
{
    console().attribute = attribute & 0xFF;
}

int text_attribute()
{
    return console().attribute;
}

void clrscr()
{
    Console& con = console();
    // The blanks carry the attribute, so its background colour fills the screen.
    for (int i = 0; i < kTextColumns * kTextRows; ++i)
        text_cells()[i] = static_cast<std::uint16_t>(con.attribute << 8 | ' ');
    con.column = con.row = 0;
    note_video_change();
}

void gotoxy(int column, int row)
{
    // A position off the screen is ignored and the cursor stays.
    if (column < 1 || column > kTextColumns || row < 1 || row > rows_on_screen())
        return;
    console().column = column - 1;
    console().row = row - 1;
}

int wherex()
{
    return console().column + 1;
}

int wherey()
{
    return console().row + 1;
}

void console_write(std::string_view text)
{
    console_show(text);
    echo_to_terminal(text);
}

void console_show(std::string_view text)
{
    for (char c : text)
        write_one(static_cast<unsigned char>(c));
}

void console_printf(const char* format, ...)
{
    std::va_list args;
    va_start(args, format);
    char buffer[1024];
    // Output longer than 1023 bytes is cut there.
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    console_write(buffer);
}

int read_line(char* buffer, int size)
{
    if (buffer == nullptr || size <= 0)
        return 0;
    int length = 0;
    buffer[0] = '\0';
    for (;;) {
        const int c = getch();
        // Reads the second code of an extended key, which would otherwise be taken as a typed
        // character.
        if (c == 0) {
            getch();
        } else if (c == '\r' || c == '\n') {
            break;
        } else if (c == '\b' || c == 27) {
            // ESC is handled as one Backspace for each character held. Each round steps the cursor
            // back and blanks the cell there.
            for (int n = c == 27 ? length : 1; n > 0 && length > 0; --n, --length) {
                write_one('\b');
                put_cell(' ');
            }
        } else if (length < size - 1) {
            // A size of 10 takes nine characters, leaving room for the zero set below.
            buffer[length++] = static_cast<char>(c);
            write_one(static_cast<unsigned char>(c));
        }
        buffer[length] = '\0';
    }
    return length;
}

std::string text_row(int row)
{
    std::string text;
    // Takes the low byte of each cell, the code page 850 character, and drops the attribute.
    for (int c = 0; c < kTextColumns; ++c)
        text += static_cast<char>(text_cells()[(row - 1) * kTextColumns + c] & 0xFF);
    return text;
}

void reset_console()
{
    console() = Console{};
}

}  // namespace dos
