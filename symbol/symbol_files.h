#pragma once

// Symbol files (.smb): one symbol as text, in the current format (a "configuration" profile
// section, then the matrix, numeric and text forms) or the older labelled format. The writer's
// bytes are exact (DOS text mode); the readers accept CR LF and LF files, refuse a size the
// matrix cannot hold, and never read or write outside a buffer. A save is written beside the file and
// renamed over it: it is whole, or the earlier file stays.

#include "symbol/data_matrix.h"

// Reference forms named at the head of a text.
enum : int { kRefSTD = 0, kRefMAT = 1, kRefNUM = 2, kRefTXT = 3, kRefAucune = 4 };

int SauvegardeSymbole(TDataMatrix* matrix, const char* file);
// The current format, else the older one; the result of the last reader called.
int ChargeSymbole(const char* file, TDataMatrix* matrix);
// 1 with the matrix filled, else 0 without a message.
int ChargeSymboleNouveauFormat(const char* file, TDataMatrix* matrix);
// 1 with the matrix filled, else 0 after a message. fSansCompte: no symbol-count line first.
int ChargeSymboleAncienFormat(TDataMatrix* matrix, const char* file, char fSansCompte);

int ReconnRefLec(const char* text);
int PrendRefLec(const char* line);
int AcquierInt(char* line, int* value, char** rest);
int Acquier2Int(char* line);
