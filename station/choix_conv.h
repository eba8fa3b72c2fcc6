#pragma once

// The station's choice dialogs, each a title, its item texts and their answer keys on Choix_uni.
// Answers as Choix_uni gives them (27 for ESC).

char Integ_conv();
char Connex_conv();
char Parite_conv();
char Plan_conv(const char* titre);
char Stat_conv();
char Mire_conv();
char Fich_conv();
char Mesure_conv();
char Oper_conv();
char Util_conv();
char Sequen_conv();
char Disque_conv();
char Lecteur_conv();
char Entmode_conv();
char Hiscou_conv();
char Anima_conv(int mode);
char Compass_conv();
char Convol_conv();
char Contour_conv();
char Median_conv();
char Morpho_conv();
char Masque_conv();
char Modhisto_conv();
char Pseudo_conv();
char Planbit_conv();
char Testres_conv();
char Seg_redui_conv();
char Testfen_segcou_conv();
char Hough_conv();
char Viscomp_conv();
char Selobj_conv();
