#pragma once

// The symbol file that belongs to an image file: one named after the image, a numbered one
// whose number is coded in an 8-character image name, or an entry of the program's INI file.

// Drive and directory of the symbol files, set from the reader's options.
extern char szLecteurSymboles[3];
extern char szRepertoireSymboles[66];

// nom (9 bytes) receives the symbol name of the image; 0 when no rule gives one.
int NomSymboleAssocie(char* nom, const char* image, const char* ini);
// 1 when nom.smb can be read in the symbol directory or the current directory; chemin (80
// characters, may be null) receives its name, or is emptied.
int ChercheFichierSymbole(const char* nom, char* chemin);
// "smb-%d" of a coded image name, when that file exists.
int NomSymboleNumerote(const char* nomImage, char* nom, char* chemin);
// Letter, digit or a/b/c, 'n', two digits, letter, two digits (lower-cased first 8 characters).
int AnalyseNomImage(const char* nomImage, char* lettre1, char* code, unsigned char* numero, char* lettre2,
                    char* nombre);
