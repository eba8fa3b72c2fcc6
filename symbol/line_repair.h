#pragma once

// Repairs of the line table after the vectorisation: joining moves the end of a line and
// the start of the nearest following line to their midpoint when the two continue each
// other or meet at a right angle; unification merges consecutive lines that continue each
// other. Afterwards an L's corner is one exact shared point.

int RestaurationJointiveLignesZEBRI();
int AppelRestaurationUnificatriceLignesZEBRI();
int RestaurationUnificatriceLignesZEBRI(int* nombre);
int RetablissementLongueursLignesZEBRI();
