#pragma once

// The questions the station asks: the one-row choice dialog with its
// "ANNULER" bar, answered by key or mouse; the one-line text entry; centred
// messages and the three message boxes. Texts are drawn in the 8 x 8 font.

#include <cstdint>
#include <initializer_list>

// 1 when the next Choix_uni call in mode 1 has to draw the dialog.
extern std::uint8_t indic_visu;

// items: count texts at a stride of width / 8 + 1 bytes; keys: one answer per item.
// Mode 0 draws and waits, 1 polls once (drawing only when indic_visu is 1), 2 draws and polls once.
// The answer: the key typed (its case kept; an extended key gives its scan code) or the clicked
// item's key, 27 for ESC, "ANNULER" or the right button, 0 for a poll with no answer.
char Choix_uni(const char* titre, const char* items, const char* touches, int y, int nombre, int largeur, int hauteur,
               int mode);
// The pattern of every dialog of the station: the item texts copied into one block at the stride
// of the cell width, then Choix_uni.
char Choix_liste(const char* titre, std::initializer_list<const char*> items, const char* touches, int y, int largeur,
                 int hauteur, int mode = 0);
char Choix_oui_non(const char* question);
char Choix_ligne_colonne(const char* question);

// Clears the dialogue area, shows the prompt centred at y = 390 and reads one line with echo after
// it, at most taille - 1 characters, into the buffer; clears the dialogue area again.
void Ent_mes_val(char* buffer, int taille, const char* prompt);
// The text with its left edge at (320 - 4 x length) & 0x7FFF, in the current colour.
void Aff_mes_cent(int y, const char* texte);
void Dispo_coul();
void Err_fich(const char* nom);
