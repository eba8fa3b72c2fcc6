// Every window of the workbench that offers "Imprimer" in its system menu,
// opened by its command on a picture and given something to show, then printed
// into a PDF file: the page shows each thing where the screen shows it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "imaging/planes.h"
#include "imaging/seq_file.h"
#include "printed_window.h"
#include "programme.h"
#include "screen_capture.h"
#include "sequences_atelier.h"
#include "source/edit_controls.h"
#include "source/frame_print.h"
#include "workbench/caracterisation.h"
#include "workbench/choix.h"
#include "workbench/composantes.h"
#include "workbench/compression.h"
#include "workbench/sequence.h"
#include "workbench/sequencenb.h"
#include "workbench/vue.h"

namespace {

class Impression;

struct Cas {
    const char* nom;                  // the case's name
    const char* titre;                // the window's caption
    void (*ouvre)(Impression& test);  // opens it and gives it something to show, as a person would
    int blocs_sombres;                // the least the screen shows of it: blocks of 8 x 8 with ink
};

std::string Nom(const ::testing::TestParamInfo<Cas>& info)
{
    return info.param.nom;
}

// The source plane: a lit gradient with a soft bright spot and a little noise, and on its dark left part an L
// and a square ring with a hole, the objects the characterisation labels.
class Impression : public Programme, public ::testing::WithParamInterface<Cas> {
public:
    void SetUp() override
    {
        start(8);
        unsigned graine = 7;
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                graine = graine * 1103515245u + 12345u;
                const double tache = 120 * std::exp(-((x - 190) * (x - 190) + (y - 90) * (y - 90)) / 1800.0);
                source[y * 256 + x] =
                    static_cast<unsigned char>(x < 160 ? 0 : std::min(255.0, 40 + x / 5 + tache + (graine >> 16) % 5));
            }
        remplit(30, 49, 40, 49, 255);
        remplit(30, 34, 20, 39, 255);
        remplit(100, 129, 100, 129, 255);
        remplit(110, 119, 110, 119, 0);
        ::Fenetre->Visim(::Fenetre, 0, source);
        screen.run_until_idle();
    }
    // The binary sequence's file stays open with the program's state: closed once the program is gone.
    void TearDown() override
    {
        Programme::TearDown();
        if (in) {
            std::fclose(in);
            in = nullptr;
        }
    }
    void command(UINT id) { Programme::command(id); }
    void choix(TWindow* bandeau, int bouton)
    {
        ASSERT_NE(bandeau, nullptr);
        bandeau->SendMessage(WM_COMMAND, ID_PREMIER_CHOIX + bouton);
        screen.run_until_idle();
    }
    // A click on the source view.
    void clique(POINT at) { click(*TAffimPtr[0], at); }
    // The number of Fourier descriptors typed into their strip.
    void descripteurs(const char* nombre)
    {
        ASSERT_NE(TSeuilFFTPtr, nullptr);
        type_into(TSeuilFFTPtr->pEdition, nombre);
    }
    // A sequence file of three images of a film opened in its player, then its characteristics asked for.
    void caracteristiques_sequence(const char* nom, bool binaire)
    {
        std::vector<Plan> film{ImageFilm(0), ImageFilm(1), ImageFilm(2)};
        const std::string chemin = folder.file(nom);
        if (binaire)
            EcritSeq(chemin, {CodeBinaire(film[0]), CodeBinaire(film[1]), CodeBinaire(film[2])});
        else
            EcritSnb(chemin, film, 0);
        ::Fenetre->Charge_image(chemin.c_str());
        screen.run_until_idle();
        TWindow* lecteur = binaire ? static_cast<TWindow*>(TSequencePtr) : static_cast<TWindow*>(TSequencenbPtr);
        ASSERT_NE(lecteur, nullptr);
        if (binaire) {  // the choice box that comes takes "&1->CAR.SEQ.": Tab to it, Space
            screen.key(VK_TAB);
            screen.type(" ");
        }
        lecteur->SendMessage(WM_COMMAND, ID_PREMIER_CHOIX + 4);  // "Paramètres"
        screen.run_until_idle();
    }

private:
    static void remplit(int x0, int x1, int y0, int y1, unsigned char v)
    {
        for (int y = y0; y <= y1; ++y)
            std::memset(source + y * 256 + x0, v, static_cast<std::size_t>(x1 - x0 + 1));
    }
};

TEST_P(Impression, ThePrintedPageShowsEachThingWhereTheScreenDoes)
{
    const Cas& f = GetParam();
    f.ouvre(*this);
    const HWND fenetre = test_support::window_captioned(f.titre);
    ASSERT_NE(fenetre, nullptr);
    BringWindowToTop(fenetre);
    screen.run_until_idle();
    test_support::capture_screen(std::string("impression ") + f.nom);
    const test_support::PrintedWindow page =
        test_support::print_and_compare(screen, fenetre, kCommandeImprimer, "page imprimee.pdf");
    ASSERT_TRUE(page.printed);
    EXPECT_GE(page.dark_blocks, f.blocs_sombres);
    EXPECT_TRUE(page.differences.empty()) << page.report();
}

// The measurements are one window drawn seven ways; a click on the source view gives them their point.
template <UINT commande>
void Mesure(Impression& t)
{
    t.command(commande);
    t.clique({200, 90});
}

INSTANTIATE_TEST_SUITE_P(
    FenetresDeLAtelier, Impression,
    ::testing::Values(Cas{"Fenetre", "FENETRE", Mesure<213>, 40},
                      Cas{"ProfilDeLigne", "PROFIL DE LIGNE", Mesure<214>, 40},
                      Cas{"ProfilDeColonne", "PROFIL DE COLONNE", Mesure<215>, 40},
                      Cas{"Perspective", "PERSPECTIVE", Mesure<216>, 40},
                      Cas{"Statistiques", "STATISTIQUES DE L'IMAGE", Mesure<217>, 40},
                      Cas{"Covariance", "MATRICE DE COVARIANCE", Mesure<219>, 40},
                      Cas{"Histogramme", "HISTOGRAMME", Mesure<212>, 40},
                      Cas{"BlocCompresse", "COMPRESSION PAR DCT",
                          [](Impression& t) {
                              t.command(412);
                              t.choix(TChoixcompPtr, 0);
                              t.clique({200, 90});
                          },
                          40},
                      Cas{"StatistiqueCompression", "STATISTIQUE COMPRESSION PAR DCT",
                          [](Impression& t) {
                              t.command(412);
                              t.choix(TChoixcompPtr, 1);
                              t.choix(TChoixcompPtr, 4);
                          },
                          20},
                      Cas{"CaracteristiquesDesObjets", "CARACTERISTIQUES DES OBJETS",
                          [](Impression& t) {
                              t.command(272);
                              t.choix(TConvcaracPtr, 0);
                          },
                          20},
                      Cas{"CaracteristiquesDUnObjet", "CARACTERISTIQUES D'UN OBJET",
                          [](Impression& t) {
                              t.command(272);
                              t.choix(TConvcaracPtr, 0);
                              t.clique({32, 30});
                          },
                          20},
                      Cas{"FourierDUnObjet", "FFT DU CONTOUR EXTERIEUR D'UN OBJET",
                          [](Impression& t) {
                              t.command(272);
                              t.choix(TConvcaracPtr, 0);
                              t.clique({32, 30});
                              t.choix(TConvcaracPtr, 4);
                              t.choix(TConvcarobjPtr, 6);
                              t.descripteurs("12");
                          },
                          20},
                      Cas{"CaracteristiquesSequence", "CARACTERISTIQUES SEQUENCE",
                          [](Impression& t) { t.caracteristiques_sequence("film 3.seq", true); }, 20},
                      Cas{"CaracteristiquesSequenceNB", "CARACTERISTIQUES SEQUENCE",
                          [](Impression& t) { t.caracteristiques_sequence("film 3.snb", false); }, 20}),
    Nom);

}  // namespace
