#pragma once

// The function-key commands of the selection screen, F1 to F10: point operations and the shading
// correction, the measurement tools, utilities, disk commands, the geometric transformation,
// thresholds, histograms, statistics, image series and the acquisition settings. Each works from
// the source into the destination and sets `flag` when a new result is to be shown.

// F1 .. F10 (n = 1 .. 10).
void Touche_F(int n);

// 1 when the source plane was written under the name typed.
int Wdisk_conv();
// The first answer of its dialog (27: nothing done).
char Transgeom();
void Anima();
void Ecri_seq();
void Aff_stat();
void Affcov(int n);
// Shows the acquisition settings, then asks which to change; 27 without the dialog on ESC.
char Parametre_conv();
