#pragma once

// The measuring instruments on the source plane, watched on the board's monitor: the reticle with
// a two-point distance, the 16 x 16 window with its values, the window of variable size, row and
// column profiles, the perspective view, the threshold chooser, and point picking. The pointer's
// range is the plane's, so its position is a plane position; figures are drawn on the monitor in
// contrast (0 over values of 128 or more, 255 below) and only the pixels under them are saved.

// Figure save buffers: 9 bytes for a reticle, the frame of a window, 256 bytes for a profile.
void Sauveretic(const unsigned char* p, unsigned char* tampon, int x, int y);
void Ecriretic(const unsigned char* tampon, int x, int y);
void Restiretic(const unsigned char* tampon, int x, int y);
void Resret(unsigned char* p, const unsigned char* tampon, int x, int y);
void Sauvefen(const unsigned char* p, unsigned char* tampon, int x, int y, int w, int h);
void Ecrifen(const unsigned char* tampon, int x, int y, int w, int h);
void Restifen(const unsigned char* tampon, int x, int y, int w, int h);
void Sauvecoupe(const unsigned char* p, char genre, unsigned char* tampon, int x, int y);
void Ecricoupe(const unsigned char* tampon, char genre, int x, int y);
void Resticoupe(const unsigned char* tampon, char genre, int x, int y);
// A figure of plane p moved from (x, y) to (nx, ny): the monitor put back where it was, the pixels
// of its new place saved into tampon and the figure drawn there.
void Deplaceretic(const unsigned char* p, unsigned char* tampon, int& x, int& y, int nx, int ny);
void Deplacefen(const unsigned char* p, unsigned char* tampon, int& x, int& y, int w, int h, int nx, int ny);

void Testretic();
void Testfen(int w, int h);
// w and h limited to 1..16; on return (x, y) is the window's last top-left corner and `valeurs` the
// pixels of the last clicked window, row by row.
void Depfen(unsigned char* valeurs, int& x, int& y, int w, int h, int montre);
// The window of variable position and size; on return the corners chosen (inclusive).
void Testfen_var(int& x1, int& y1, int& x2, int& y2);
void Testcoupe(char genre);
void Depcoupe(unsigned char* valeurs, int& position, char genre, int montre);
void Trace(const unsigned char* valeurs, const char* titre, const char* nom_x, const char* nom_y);
void Visupersp(int pas_x, int pas_y, int mode);
// The plane value under the reticle when a button was pressed; (x, y) follow the pointer.
int Depretic(int& x, int& y, const unsigned char* p);

// 0 when at least one threshold was applied, else 27.
int Seuil_conv(int min, int max);
// 27 for ESC or the right button, else 0 or the key typed; t is read and updated.
char Choix_seuil(int& t, int min, int max);
void Testseuil(int min, int max);
