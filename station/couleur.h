#pragma once

// The procedures of four menu items: pseudo-colour of a grey plane through a colour table,
// segmentation of a colour image by the colour ranges of a sample window, segmentation through the
// labelled two-dimensional histogram of its reduced chromatic coordinates, and straight lines drawn
// into an empty plane to test the Hough transform.

// The colour segmentation keeps the reduced image in this work file of the current directory,
// apart from the saved colour context.
extern const char* const kFichierReduit;

void Testfen_pseudo();
void Testfen_segcou();
void Seg_redui();
char Test_droite();
