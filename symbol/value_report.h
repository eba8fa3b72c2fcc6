#pragma once

// The reading modules' report of a message with a number: the text immediately
// followed by the value in decimal, in a box with the reference. Always 0.
int Erreur(const char* texte, int valeur, int reference);
