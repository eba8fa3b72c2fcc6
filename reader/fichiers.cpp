/*
 * Looks for a file in several places in turn, and lets the user choose where the hard copy goes.
 * The search reads the shared image and script directories; the choice is left in szHardCopyFile,
 * with fHardCopy as its switch.
 */
#include "reader/fichiers.h"

#include <cstring>

#include "platform/owl/file_dialog.h"
#include "platform/runtime/dir.h"
#include "platform/runtime/dos_file.h"
#include "source/erreur.h"
#include "source/string_merge.h"
#include "source/strutil.h"
#include "source/wsysutil.h"
#include "symbol/edges.h"
#include "workbench/fenetre.h"

char szLecteurImages[3] = "c:", szRepertoireImages[66] = ".";
char szLecteurScripts[3] = "c:", szRepertoireScripts[66] = ".";

namespace {

bool Lisible(const std::string& path)
{
    return !path.empty() && dos_access(path.c_str(), 4) == 0;
}

// The drive is kept for the options but takes no part in a Linux path.
std::string Dans(const char* dir, const runtime::PathParts& file)
{
    return runtime::merge_path(runtime::PathParts{"", dir, file.name, file.ext});
}

}  // namespace

int ChercheFichier(const char* name, std::string& found)
{
    // Cleared before the name is read, so the name must not point into this string.
    found.clear();
    if (!name)
        return 0;
    const runtime::PathParts parts = runtime::split_path(name);
    // The order is the priority, and the first readable candidate wins. For "/a/b.bmp" that is the
    // path itself, b.bmp in the image directory, b.bmp in the script directory, then b.smb with no
    // directory.
    const std::string candidates[] = {
        name,
        Dans(szRepertoireImages, parts),
        Dans(szRepertoireScripts, parts),
        runtime::merge_path(runtime::PathParts{"", "", parts.name, ".smb"}),
    };
    for (const std::string& candidate : candidates)
        if (Lisible(candidate)) {
            found = candidate;
            return 1;
        }
    return 0;
}

void SelectHardCopyFile()
{
    const DWORD flags = FileData.Flags;
    // The hard copy may be a new file. FileData is shared, so the flag is dropped for this dialog
    // only and put back whatever the answer.
    FileData.Flags &= ~OFN_FILEMUSTEXIST;
    const int answer = TFileOpenDialog(pFenetreControle, FileData).Execute();
    FileData.Flags = flags;
    if (answer != IDOK) {
        fHardCopy = 0;
        return;
    }
    // A name cut to the buffer would write the plane into another file.
    if (std::strlen(FileData.FileName) >= sizeof szHardCopyFile) {
        // Unlike a cancelled dialog, which switches the hard copy off, a refused name leaves the
        // former name and switch as they were.
        ModuleStringMerge("wvrnutil", "Nom de fichier trop long pour la copie physique", 614, Erreur);
        return;
    }
    strNcpy(szHardCopyFile, FileData.FileName, sizeof szHardCopyFile);
    fHardCopy = 1;
}
