#pragma once

// The rules of the workbench main window that need no window: the free-memory
// text, the image modes, which files `Charge_image` takes, and view titles.

#include <string>

constexpr int CM_MODENB = 282, CM_MODECOUL = 283, CM_SEQUENCE = 284;

struct ModeImage {
    int commande;  // its menu item, checked while the mode is on
    int modseq, modcoul;
    const char* filtre;  // of the open and save dialogs
    const char* texte;   // status field pZ2
};

extern const ModeImage MODE_NB, MODE_COULEUR, MODE_SEQUENCE;

// "Mem :" then "%d %03d %03d" of millions, thousands and units.
std::string TexteMemoire(unsigned long free_bytes);

enum class TypeFichier { Aucun, Img, Rvb, Seq, Snb, Bmp };

// The extension of the name, compared ignoring case in the order IMG, RVB, SEQ, SNB, BMP.
TypeFichier TypeCharge(const char* name);
bool EstBmp(const char* name);

// The plane number of an allocated plane (0 to 3, or 7 with eight planes), -1 for none.
int NumeroVue(const unsigned char* plane);
// "IMAGE n" for plane n ("IMAGE COULEUR" for the source view in colour mode).
std::string TitreVue(int slot, int plane_number);

// A choice box title showing the current value: the head, the digit and ")".
std::string TitreValeur(const char* head, int value);

// The title of a measurement window of kind 1 to 7; null for any other kind.
const char* TitreMesure(int kind);
