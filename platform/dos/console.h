#pragma once

// The text console of the run-time: the text attribute, clearing, the cursor,
// writing, and reading a line with echo. In the text mode it works on the
// 80 x 25 cells; in a graphics mode the BIOS draws each character in its 8 x 16
// cell (text rows of 16 pixels), as the teletype output did. What is written
// also goes to the Linux terminal in UTF-8, where a person who started the
// program from a shell reads it after the window is gone.

#include <string>
#include <string_view>

namespace dos {

void textattr(int attribute);
int text_attribute();
void clrscr();
// 1-based column and row.
void gotoxy(int column, int row);
int wherex();
int wherey();

// Writes at the cursor, and to the terminal; "\n" ends the line, the text screen scrolls.
void console_write(std::string_view text);
// The same on the DOS screen only.
void console_show(std::string_view text);
// printf on the console.
void console_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Reads one line with echo at the cursor into `buffer` (at most size - 1 characters, the rest of a
// longer line is refused as the DOS line input refused it); Backspace takes back a character, ESC
// the whole line, Enter ends. Extended keys are ignored. Returns the length.
int read_line(char* buffer, int size);

// The text of the console's screen row (1-based) in text mode, for tests.
std::string text_row(int row);
void reset_console();

}  // namespace dos
