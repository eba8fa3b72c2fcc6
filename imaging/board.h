#pragma once

// The frame-grabber board: four adapter ports (data at the port, control
// register at the port + 1), the controller's registers, acquisition, writing
// planes to the board's display memory and the start-up probe of the cameras.

extern int piax;      // X address, also the controller's register address
extern int piay;      // Y address (row)
extern int piaze;     // pixel in; its control register carries the ready flag
extern int piazs;     // pixel out, acquisition control byte, register data
extern int planvis;   // board plane shown (0..3)
extern int plantrav;  // board plane written (0..3)
extern int visnb;     // 1 one grey plane shown, 0 the three colour planes
extern int voiecam;   // camera channel of grey acquisitions
extern int parite;    // frame parity: 0 odd, 1 even, 2 ignored
extern int nbint;     // integration: 0 none, 1..5 = 2 to 32 frames
extern int camcoul;   // a colour camera is present (DOS build)

char DemarrageCarte(int n);
void Inicarte();
void Inipia();
void Inivsc();
void Regplan();
int Atim();
// 0 done, 1 no frame signal or the camera stopped answering, 2 stopped by ESC (DOS).
int Acmn(unsigned char* p);
int Acqui();
void Transfert(unsigned char* p);
void Transcoul();
int Testacq();
int Testvoie(int k);
void Reset_carte();

long Caltime();
void delay100(unsigned n);
