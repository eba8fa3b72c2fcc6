#pragma once

// The graphics library the DOS programs draw with: start-up on the VGA's 640 x
// 480 16-colour mode, viewports, colours and the palette, pixels, lines with
// their styles, rectangles, and text in the 8 x 8 font at sizes 1 and up.
// Coordinates are relative to the viewport; with clipping on nothing is drawn
// outside it.

namespace dos {

constexpr int DETECT = 0;
constexpr int VGA = 9;
constexpr int VGAHI = 2;

constexpr int grOk = 0;
constexpr int grNoInitGraph = -1;
constexpr int grNotDetected = -2;

enum COLORS {
    BLACK,
    BLUE,
    GREEN,
    CYAN,
    RED,
    MAGENTA,
    BROWN,
    LIGHTGRAY,
    DARKGRAY,
    LIGHTBLUE,
    LIGHTGREEN,
    LIGHTCYAN,
    LIGHTRED,
    LIGHTMAGENTA,
    YELLOW,
    WHITE
};

constexpr int SOLID_LINE = 0;
constexpr int DOTTED_LINE = 1;
constexpr int CENTER_LINE = 2;
constexpr int DASHED_LINE = 3;
constexpr int USERBIT_LINE = 4;
constexpr int NORM_WIDTH = 1;

constexpr int DEFAULT_FONT = 0;
constexpr int HORIZ_DIR = 0;

struct palettetype {
    unsigned char size = 16;
    signed char colors[16] = {};
};

struct viewporttype {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int clip = 0;
};

void initgraph(int* driver, int* mode, const char* path);
// The result of the last operation that can fail; reading it resets it to grOk.
int graphresult();
const char* grapherrormsg(int code);
void closegraph();
void restorecrtmode();
int getgraphmode();
// Sets the mode again: the screen cleared, every setting back to its default.
void setgraphmode(int mode);
int getmaxx();
int getmaxy();
int getmaxcolor();

void cleardevice();
void setviewport(int left, int top, int right, int bottom, int clip);
void getviewsettings(viewporttype* view);
void clearviewport();

void setcolor(int colour);
int getcolor();
void setbkcolor(int colour);
int getbkcolor();
void getpalette(palettetype* palette);
void setallpalette(const palettetype* palette);
void setpalette(int colour, int value);

void putpixel(int x, int y, int colour);
unsigned getpixel(int x, int y);
void line(int x1, int y1, int x2, int y2);
void rectangle(int left, int top, int right, int bottom);
void setlinestyle(int style, unsigned pattern, int thickness);

void settextstyle(int font, int direction, int size);
void outtextxy(int x, int y, const char* text);
int textwidth(const char* text);
int textheight(const char* text);

// Without the hardware (a test of the failure path) initgraph reports grNotDetected.
void set_graphics_hardware(bool present);
void reset_graphics();

}  // namespace dos
