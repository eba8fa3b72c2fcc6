#pragma once

// The selection screen shown between two menu choices: the function-key bar, the mode box, the
// plane and file area, a page of image file names, the reminder line; the reading of one key or
// mouse action and what it does; the display modes and the refresh after an operation.

#include <cstdint>

// Set when a new result waits in the destination plane: the next refresh advances the planes and
// shows it.
extern std::int16_t flag;

// The highlighted file (from 1) on the page, its text position, the page (from 0), the matches in
// the directory and the names on the page.
extern std::int16_t iFch, Fx, Fy, pagefich, totfich, nbrfch;
extern char rep[80][13];
// The directories of the current directory, their count and the chosen one (from 1; 0 none).
extern char dir[80][13];
extern std::int16_t nbrdir, iDir;
// The file shown in each quadrant of the 4-image mosaic (0 none).
extern std::int16_t Tabfich[4];
extern char old_dir[66], new_dir[66];

char Slctim2();
// Moves the highlight and returns the first other action: scope 0 every mouse target, 1 only the
// list and the page signs.
char IemFich(int portee);
void Touche_fonction(char touche);
void Affichage(int mode);
void Entmode();
void Fonction();
void Mode();

// File and directory lists.
std::int16_t Imgdir(const char* motif, int attribut);
std::int16_t Taille_rep(const char* motif, int attribut);
std::int16_t Remp_rep(const char* motif, int attribut, char table[][13], int page);
void Aff_rep(char table[][13], int nombre);
// The name up to its dot, at most 8 characters; "." and ".." as they are.
void Nom8(const char* nom, char* court);
void Hvideo(const char* nom, int x, int y);
void Lvideo(const char* nom, int x, int y);
std::int16_t Affdir();
std::int16_t Remp_dir(const char* motif, char table[][13]);
void Aff_dir(char table[][13], int nombre);
std::int16_t Iemdir(int nombre);
void Init_rep();
// Page Up (73) or Page Down (81) over more than one page of names: the page before or after, the
// highlight on its first entry; false when there is none (or for any other key).
bool Tourne_page(int touche);
// A file chooser over the same list: the files of `motif` with `attribut`, paged, the highlight
// moved by key or mouse; Enter or a click copies the chosen name into `nom` (`taille` bytes),
// ESC or the right button asks for a name typed instead. The selection screen's page and highlight
// come back as they were. Returns nom.
char* Selfich_conv(const char* motif, int attribut, char* nom, int taille);
// The directory chooser of the disk commands.
void Choix_repertoire();

// Planes.
int Lecfich();
void Sel_source(char c);
void Sel_destin(char c);
void Affsou(unsigned char* p);
void Affdes(unsigned char* p);
void Affplan(unsigned char* p, int lequel);
void Aff4();
