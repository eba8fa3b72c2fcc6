#pragma once

// Where the symbol programs look for files: the images and scripts
// directories, the lookup of an image through them, and the choice of the
// hard-copy file.

#include <string>

// Drive and directory of the images and of the scripts ("c:" and "." until the
// options say otherwise).
extern char szLecteurImages[3], szRepertoireImages[66];
extern char szLecteurScripts[3], szRepertoireScripts[66];

// 1 and the first readable file among: the name itself; its file name and
// extension in the images directory, then in the scripts directory; its file
// name with the extension "smb" in the current directory. 0 and an empty text
// when none is readable.
int ChercheFichier(const char* name, std::string& found);

// Command 614: the open dialog on the workbench's file data, a new file allowed;
// confirmed, the file becomes the hard-copy file and the hard copy is switched
// on; cancelled, the hard copy is switched off and the name kept.
void SelectHardCopyFile();
