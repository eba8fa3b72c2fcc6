/*
 * Lists the files or directories of the current directory in a grid of 80 names and keeps the
 * state of the selection. Imgdir counts the matches, loads the page given by pagefich into rep and
 * draws it; Tourne_page only changes that state, so the list has to be drawn again after it
 * returns true. Choix_repertoire walks through directories using dir, then resets the selection,
 * since the old page and position belong to another listing.
 */
#include "imaging/planes.h"
#include "platform/dos/bgi.h"
#include "platform/dos/drives.h"
#include "platform/dos/find.h"
#include "platform/dos/keyboard.h"
#include "station/carte.h"
#include "station/dialogues.h"
#include "station/selection.h"
#include "station_services/ecran.h"

#include <cstdio>
#include <cstring>
#include <string>

std::int16_t iFch = 1, Fx = 10, Fy = 155, pagefich = 0, totfich = 0, nbrfch = 0;
char rep[80][13] = {};
char dir[80][13] = {};
std::int16_t nbrdir = 0, iDir = 0;
std::int16_t Tabfich[4] = {};
char old_dir[66] = "", new_dir[66] = "";

namespace {

// Also the number of slots in rep and dir, so a larger page would need larger tables.
constexpr int kParPage = 80;

// Pieces of text in turn, each in its colour, from x.
int suite(int x, int y, int couleur, const char* texte)
{
    dos::setcolor(couleur);
    dos::outtextxy(x, y, texte);
    // The returned x is where the next piece starts, 8 pixels per character further on.
    return x + 8 * static_cast<int>(std::strlen(texte));
}

std::string repertoire_courant()
{
    char courant[dos::kMaxDirectory] = "";
    dos::getcurdir(0, courant);
    // Drive 0 is A, and getcurdir gives the path without drive or leading backslash, so both are
    // added here.
    return std::string(1, static_cast<char>('A' + dos::getdisk())) + ":\\" + courant;
}

void cadre_liste()
{
    Eff_fen(0, 130, 639, 330);
    dos::setcolor(dos::WHITE);
    dos::rectangle(0, 125, 639, 330);
    dos::rectangle(2, 127, 637, 144);
    dos::rectangle(2, 146, 637, 328);
}

void noms(char table[][13], int nombre)
{
    dos::setcolor(dos::LIGHTGRAY);
    for (int i = 0; i < nombre; ++i) {
        char court[13];
        Nom8(table[i], court);
        // Eight columns and, for a full page, ten rows. Entry 10 falls in column 2, row 1, at x =
        // 170, y = 170; entry 0 lands on the position Init_rep gives to Fx and Fy.
        dos::outtextxy(10 + 80 * (i % 8), 155 + 15 * (i / 8), court);
    }
}

}  // namespace

std::int16_t Taille_rep(const char* motif, int attribut)
{
    dos::ffblk f;
    std::int16_t n = 0;
    for (int fin = dos::findfirst(motif, &f, attribut); fin == 0; fin = dos::findnext(&f))
        ++n;
    return n;
}

std::int16_t Remp_rep(const char* motif, int attribut, char table[][13], int page)
{
    dos::ffblk f;
    std::int16_t copies = 0;
    // The search has no random access, so it restarts from the first match and rang counts the
    // entries passed. Page 1 keeps ranks 80 to 159. Each copy takes 13 bytes, an 8.3 name with its
    // terminator.
    int rang = 0;
    for (int fin = dos::findfirst(motif, &f, attribut); fin == 0; fin = dos::findnext(&f), ++rang)
        if (rang >= page * kParPage && rang < (page + 1) * kParPage)
            std::memcpy(table[copies++], f.ff_name, 13);
    return copies;
}

void Aff_rep(char table[][13], int nombre)
{
    noms(table, nombre);
}

std::int16_t Imgdir(const char* motif, int attribut)
{
    // The total covers all pages and nbrfch just this one: with 200 matches, page 2 shows 40/200.
    // Tourne_page relies on this total.
    totfich = Taille_rep(motif, attribut);
    nbrfch = Remp_rep(motif, attribut, rep, pagefich);
    cadre_liste();
    char nombre[8], total[8], page[8];
    std::snprintf(nombre, sizeof nombre, "%d", nbrfch);
    std::snprintf(total, sizeof total, "%d", totfich);
    std::snprintf(page, sizeof page, "%d", pagefich);
    int x = suite(10, 132, dos::LIGHTRED, nombre);
    x = suite(x, 132, dos::WHITE, "/");
    x = suite(x, 132, dos::LIGHTRED, total);
    x = suite(x, 132, dos::WHITE, " FICHIERS (");
    x = suite(x, 132, dos::LIGHTRED, motif);
    x = suite(x, 132, dos::WHITE, ") DE : ");
    suite(x, 132, dos::LIGHTRED, repertoire_courant().c_str());
    x = suite(480, 132, dos::WHITE, "-<  >+ PAGE : ");
    suite(x, 132, dos::LIGHTRED, page);
    Aff_rep(rep, nbrfch);
    return nbrfch;
}

void Nom8(const char* nom, char* court)
{
    // These two names consist of dots only and would come out empty from the loop below, which
    // stops at the first dot.
    if (std::strcmp(nom, ".") == 0 || std::strcmp(nom, "..") == 0) {
        std::strcpy(court, nom);
        return;
    }
    int n = 0;
    while (n < 8 && nom[n] != '\0' && nom[n] != '.') {
        court[n] = nom[n];
        ++n;
    }
    court[n] = '\0';
}

void Hvideo(const char* nom, int x, int y)
{
    char court[13];
    Nom8(nom, court);
    dos::setcolor(dos::LIGHTGREEN);
    dos::outtextxy(x, y, court);
    dos::rectangle(x - 5, y - 3, x + 66, y + 10);
}

void Lvideo(const char* nom, int x, int y)
{
    char court[13];
    Nom8(nom, court);
    // The erased area has the same corners as the frame drawn by Hvideo, so the highlight
    // disappears completely before the name is redrawn.
    Eff_fen(x - 5, y - 3, x + 66, y + 10);
    dos::setcolor(dos::LIGHTGRAY);
    dos::outtextxy(x, y, court);
}

std::int16_t Remp_dir(const char* motif, char table[][13])
{
    // A search with FA_DIREC also returns ordinary files, hence the test on the attribute. It is
    // an exact comparison, so a directory carrying a further attribute bit is left out.
    dos::ffblk f;
    std::int16_t n = 0;
    // The table has 80 slots: further directories are not listed.
    for (int fin = dos::findfirst(motif, &f, dos::FA_DIREC); fin == 0 && n < kParPage; fin = dos::findnext(&f))
        if (f.ff_attrib == dos::FA_DIREC)
            std::memcpy(table[n++], f.ff_name, 13);
    return n;
}

void Aff_dir(char table[][13], int nombre)
{
    cadre_liste();
    const int x = suite(10, 132, dos::WHITE, "REPERTOIRES DE ");
    suite(x, 132, dos::LIGHTRED, repertoire_courant().c_str());
    noms(table, nombre);
}

std::int16_t Affdir()
{
    nbrdir = Remp_dir("*.*", dir);
    Aff_dir(dir, nbrdir);
    return nbrdir;
}

void Init_rep()
{
    iFch = 1;
    Fx = 10;
    Fy = 155;
    nquad = 0;
    pagefich = 0;
}

bool Tourne_page(int touche)
{
    const bool avant = touche == dos::kScanPageUp && totfich > kParPage && pagefich > 0;
    // With 200 files, page 1 can advance because 160 < 200, but page 2 cannot because 240 is past
    // the end.
    const bool apres = touche == dos::kScanPageDown && totfich > kParPage && (pagefich + 1) * kParPage < totfich;
    if (!avant && !apres)
        return false;
    pagefich = static_cast<std::int16_t>(pagefich + (apres ? 1 : -1));
    iFch = 1;
    Fx = 10;
    Fy = 155;
    return true;
}

void Choix_repertoire()
{
    dos::setcolor(dos::LIGHTRED);
    Aff_mes_cent(390, "CHOIX REPERTOIRE : SELECTION . OU ESC");
    for (;;) {
        const int nombre = Affdir();
        const int choisi = Iemdir(nombre);
        // Answer 0 changes to ".", which stays in place, and answer n enters dir[n - 1]. Answers 0
        // and 1 end the loop; a higher one lists the directory just entered.
        dos::chdir(choisi == 0 ? "." : dir[choisi - 1]);
        if (choisi <= 1)
            break;
    }
    Init_rep();
}
