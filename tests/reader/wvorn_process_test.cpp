// The main job of the symbol reader run as a user runs it: the program
// `wvorn IMAGE /cp=661,603 /dc+` headless in a folder of its own, on images of
// a symbol seen by a camera, its reference symbol file beside them.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "file_size_limit.h"
#include "imaging/image_files.h"
#include "symbol/symbol_files.h"
#include "temp_folder.h"
#include "tests/symbol/samples.h"
#include "tests/symbol/symbol_scene.h"

extern char** environ;

namespace {

struct Execution {
    int status = -1;
    std::string erreurs;
};

std::string Lit(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class Wvorn : public ::testing::Test {
protected:
    // The program in the test's folder, headless, its Windows directory the folder itself.
    Execution Lance(const std::vector<std::string>& arguments, std::vector<std::string> env = {})
    {
        env.insert(env.end(),
                   {"WINDIR=" + folder.path().string(), "SUITE_HEADLESS=1", "HOME=" + folder.path().string()});
        for (const char* keep : {"PATH", "ASAN_OPTIONS", "UBSAN_OPTIONS", "SUITE_FONT_8X16"})
            if (const char* value = std::getenv(keep))
                env.push_back(std::string(keep) + "=" + value);
        std::vector<char*> envp;
        for (std::string& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        std::vector<std::string> args = {WVORN_PROGRAM};
        args.insert(args.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        const std::string erreurs = folder.file("stderr.txt");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, erreurs.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        Execution e;
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
            int status = 0;
            waitpid(pid, &status, 0);
            e.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        posix_spawn_file_actions_destroy(&actions);
        e.erreurs = Lit(erreurs);
        return e;
    }

    void Ini(const std::vector<std::string>& lines)
    {
        std::ofstream file(folder.file("wvorn.ini"), std::ios::binary);
        for (const std::string& line : lines)
            file << line << "\r\n";
    }

    // A camera-like image of an n-module symbol under that name, with its reference symbol file;
    // `sans_horloge` wipes its clock track out.
    void Scene(const std::string& image, const std::string& reference, unsigned n,
               const symbol_test::CameraConditions& camera, bool sans_horloge = false)
    {
        symbol_test::PrepareReading();
        TDataMatrix symbole;
        symbol_test::MakeSymbol(symbole, n, 11);
        for (unsigned k = 0; sans_horloge && k + 1 < n; ++k) {
            *symbole.Cellule(0, k + 1) = kModuleBlanc;
            *symbole.Cellule(k, n - 1) = kModuleBlanc;
        }
        symbol_test::CameraConditions c = camera;
        c.n = n;
        symbol_test::Render(symbole, symbol_test::CameraScene(c));
        ASSERT_EQ(WMN(folder.file(image).c_str(), symbol_test::ImagePlane()), 1);
        if (!reference.empty()) {
            ASSERT_EQ(SauvegardeSymbole(&symbole, folder.file(reference).c_str()), 1);
        }
    }

    std::vector<std::string> Rapport() const
    {
        std::vector<std::string> lines;
        std::istringstream text(Lit(folder.file("report.txt")));
        for (std::string line; std::getline(text, line);)
            lines.push_back(line.substr(0, line.find('\r')));
        return lines;
    }

    test_support::TempFolder folder;
};

// A printed label as a camera sees it: grey ink on grey paper, a little blurred and noisy.
symbol_test::CameraConditions Etiquette()
{
    return {.turn_degrees = 2, .blur_sigma = 0.8, .noise_sigma = 0.5, .dark = 50, .light = 200, .seed = 21};
}

// The lines of the report with the date and the duration masked.
const std::regex LIGNE_LUE(
    "Img\\. a1n01x21  f= 21  t= *[0-9]+\\.[0-9] smb\\. a1n01x21\\. Symboles identiques\\. Durée [0-9.e-]+\xA0s");

TEST_F(Wvorn, ReadsTheSymbolComparesItAndEnds)
{
    Ini({"[options]", "ruban=0"});
    Scene("a1n01x21.img", "a1n01x21.smb", 21, Etiquette());
    const std::string avant = Lit(folder.file("wvorn.ini"));
    const Execution e = Lance({"a1n01x21.img", "/cp=661,603", "/dc+"});
    EXPECT_EQ(e.status, 0) << e.erreurs;
    const std::vector<std::string> rapport = Rapport();
    ASSERT_EQ(rapport.size(), 4u) << Lit(folder.file("report.txt"));
    EXPECT_TRUE(std::regex_match(rapport[0], std::regex("[0-9]+/[0-9]+/[0-9]+ .*"))) << rapport[0];
    EXPECT_EQ(rapport[1], "Lgn:part=8,ZC=1,Lapl=4,//=25,L=65,Coins=128,Chaîn=4,noyau=3,recal=R,Tex=Y");
    EXPECT_EQ(rapport[2], "Lec:redress=N,suppH=Y,parité= ");
    EXPECT_TRUE(std::regex_match(rapport[3], LIGNE_LUE)) << rapport[3];
    // The corners were handed over; the options of the run stayed out of the INI file.
    const std::string ini = Lit(folder.file("wvorn.ini"));
    for (const char* key : {"ABCD.A=", "ABCD.B=", "ABCD.C=", "ABCD.D="}) {
        const std::size_t at = ini.find(key);
        ASSERT_NE(at, std::string::npos) << key;
        EXPECT_NE(ini.substr(at + 7, 5), "32767") << key;
    }
    EXPECT_EQ(ini.find("commandes prédéfinies"), std::string::npos);
    EXPECT_EQ(ini.find("démarrage commande"), std::string::npos);
    EXPECT_EQ(ini.find("[options]\r\nruban=0\r\n"), avant.find("[options]\r\nruban=0\r\n"));
}

TEST_F(Wvorn, ReadsEveryBundledSample)
{
    for (const symbol_test::Sample& sample : symbol_test::kSamples) {
        SCOPED_TRACE(sample.name);
        const std::string nom = sample.name;
        for (const char* extension : {".img", ".smb"})
            std::filesystem::copy_file(std::string(SUITE_SAMPLES_DIR) + "/" + nom + extension,
                                       folder.file(nom + extension), std::filesystem::copy_options::overwrite_existing);
        Ini({"[options]", "ruban=0", "sauvegarde automatique=0"});
        const Execution e = Lance({nom + ".img", "/cp=661,603", "/dc+"});
        EXPECT_EQ(e.status, 0) << e.erreurs;
        const std::vector<std::string> rapport = Rapport();
        ASSERT_EQ(rapport.size(), 4u);
        const std::string compte = nom.substr(6);
        EXPECT_TRUE(
            std::regex_match(rapport[3], std::regex("Img\\. " + nom + "  f= +" + std::to_string(std::stoi(compte)) +
                                                    "  t= *[0-9]+\\.[0-9] smb\\. " + nom +
                                                    "\\. Symboles identiques\\. Durée [0-9.e-]+\xA0s")))
            << rapport[3];
        const std::string ini = Lit(folder.file("wvorn.ini"));
        EXPECT_EQ(ini.find("ABCD.A=32767"), std::string::npos);
        EXPECT_NE(ini.find("ABCD.D="), std::string::npos);
        EXPECT_EQ(ini.find("commandes prédéfinies"), std::string::npos);
    }
}

TEST_F(Wvorn, ABlankImageGivesTheFailureLineAndEnds)
{
    std::vector<unsigned char> plane(65536, 200);
    ASSERT_EQ(WMN(folder.file("blanc.img").c_str(), plane.data()), 1);
    const Execution e = Lance({"blanc.img", "/cp=661,603", "/dc+"});
    EXPECT_EQ(e.status, 0) << e.erreurs;
    const std::vector<std::string> rapport = Rapport();
    ASSERT_EQ(rapport.size(), 4u);
    EXPECT_TRUE(std::regex_match(rapport[3], std::regex("Img\\. blanc    XXXXXXXXXXXXXX smb\\. \\.         Durée .*")))
        << rapport[3];
    const std::string ini = Lit(folder.file("wvorn.ini"));
    EXPECT_NE(ini.find("ABCD.A=32767,32767"), std::string::npos);
}

TEST_F(Wvorn, ACodedNameGivesTheCountWhenItCannotBeMeasured)
{
    // Without its clock track the count cannot be measured; the name's last two digits give it.
    Scene("b2n07q21.img", "", 21, Etiquette(), true);
    const Execution e = Lance({"b2n07q21.img", "/cp=661,603", "/dc+"});
    EXPECT_EQ(e.status, 0) << e.erreurs;
    const std::vector<std::string> rapport = Rapport();
    ASSERT_EQ(rapport.size(), 4u);
    EXPECT_TRUE(std::regex_match(rapport[3], std::regex("Img\\. b2n07q21 \\(f= 21\\) t= *[0-9]+\\.[0-9] smb\\. .*")))
        << rapport[3];
}

TEST_F(Wvorn, WithAutomaticSavingTheOptionsOfTheRunReachTheIniFile)
{
    std::vector<unsigned char> plane(65536, 90);
    ASSERT_EQ(WMN(folder.file("gris.img").c_str(), plane.data()), 1);
    Ini({"[options]", "sauvegarde automatique=1"});
    const Execution e = Lance({"gris.img", "/cp=644,603", "/dc+"});
    EXPECT_EQ(e.status, 0) << e.erreurs;
    const std::string ini = Lit(folder.file("wvorn.ini"));
    EXPECT_NE(ini.find("commandes prédéfinies=644, 603\r\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("démarrage commande=1\r\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("ruban=0\r\n"), std::string::npos) << ini;
}

TEST_F(Wvorn, ReplayingTheReplayEndsWithoutHarm)
{
    std::vector<unsigned char> plane(65536, 90);
    ASSERT_EQ(WMN(folder.file("gris.img").c_str(), plane.data()), 1);
    // Nothing in the list closes the program: it ends once it has nothing left to do.
    const Execution e = Lance({"gris.img", "/cp=630", "/dc+"}, {"SUITE_EXIT_WHEN_IDLE=1"});
    EXPECT_EQ(e.status, 0) << e.erreurs;
}

TEST_F(Wvorn, AReportNamedLikeAnInputIsRefusedAndTheInputStays)
{
    for (const char* rapport : {"a1n01x21.img", "a1n01x21.smb", "wvorn.ini"}) {
        SCOPED_TRACE(rapport);
        Scene("a1n01x21.img", "a1n01x21.smb", 21, Etiquette());
        Ini({"[options]", "ruban=0", "[localisations]", std::string("rapports=") + rapport});
        const std::string avant = Lit(folder.file(rapport));
        // Were the image gone, nothing would close the program: it ends once idle.
        const Execution e = Lance({"a1n01x21.img", "/cp=661,603", "/dc+"}, {"SUITE_EXIT_WHEN_IDLE=1"});
        EXPECT_EQ(e.status, 1) << e.erreurs;
        if (std::string(rapport) != "wvorn.ini") {
            EXPECT_EQ(Lit(folder.file(rapport)), avant);
        }
        EXPECT_NE(e.erreurs.find(std::string(" : ") + rapport + " (Ref. 1"), std::string::npos) << e.erreurs;
    }
    // The INI file was written during the run, never emptied or given a report.
    EXPECT_EQ(Lit(folder.file("wvorn.ini")).find("[options]\r\nruban=0\r\n"), 0u);
    EXPECT_EQ(Lit(folder.file("wvorn.ini")).find("Lec:redress"), std::string::npos);
    // A report of an earlier run, and only that, makes way for the new one.
    Ini({"[options]", "ruban=0"});
    for (int run = 0; run < 2; ++run) {
        const Execution e = Lance({"a1n01x21.img", "/cp=661,603", "/dc+"});
        EXPECT_EQ(e.status, 0) << e.erreurs;
        EXPECT_EQ(Rapport().size(), 4u);
    }
}

TEST_F(Wvorn, AnImageThatCannotBeReadEndsTheJobWithAFailure)
{
    Scene("a1n01x21.img", "a1n01x21.smb", 21, Etiquette());
    ASSERT_EQ(Ecr_bmp(folder.file("a1n01x21.bmp").c_str(), symbol_test::ImagePlane()), 1);
    const std::string bmp = Lit(folder.file("a1n01x21.bmp"));
    const std::string img = Lit(folder.file("a1n01x21.img"));
    ASSERT_EQ(bmp.size(), 66614u);
    const auto modifie = [&](std::size_t at, std::initializer_list<unsigned char> values) {
        std::string bytes = bmp;
        for (unsigned char v : values)
            bytes[at++] = static_cast<char>(v);
        return bytes;
    };
    ASSERT_EQ(::mkfifo(folder.file("tube.img").c_str(), 0600), 0);
    std::filesystem::create_directory(folder.file("dossier.img"));
    std::filesystem::create_symlink("/dev/zero", folder.file("zero.img"));
    const std::string refus = "box \"Erreur sur lecture fichier :\" \"";
    // The plane holds no image: the line names none.
    const std::string vide = " {9}XXXXXXXXXXXXXX smb\\. .*";
    const struct {
        std::string image;
        std::optional<std::string> contenu;  // none: made above, or missing
        int status;
        std::string message;
        std::optional<std::string> ligne;  // the report's line after "Img. "; none: no report
    } cas[] = {
        {"a1n01x21.bmp", bmp, 0, "", "a1n01x21  f= 21  t= .*Symboles identiques.*"},
        // Refused by the BMP reader: the box says so, the reading of the empty plane is reported.
        {"couleur.bmp", modifie(28, {24}), 1, refus + "couleur.bmp\"", vide},
        {"petit.bmp", modifie(18, {128, 0, 0, 0, 128, 0, 0, 0}), 1, refus + "petit.bmp\"", vide},
        {"renverse.bmp", modifie(22, {0x00, 0xFF, 0xFF, 0xFF}), 1, refus + "renverse.bmp\"", vide},
        {"signe.bmp", modifie(0, {'M', 'B'}), 1, refus + "signe.bmp\"", vide},
        {"coupe.bmp", bmp.substr(0, 40000), 1, refus + "coupe.bmp\"", vide},
        {"entete.bmp", bmp.substr(0, 30), 1, refus + "entete.bmp\"", vide},
        {"vide.bmp", "", 1, refus + "vide.bmp\"", vide},
        // An extension that no reader takes is passed over without a word.
        {"a1n01x21.png", img, 1, "", vide},
        // A raw plane is read as far as it goes: what a short file leaves stays as it was, bytes past the
        // plane are not read.
        {"court.img", img.substr(0, 30000), 0, "", "court    .*"},
        {"long.img", img + std::string(5000, '\x7F'), 0, "", "long      f= 21  t= .*"},
        // No file to read: said, and the job does not run.
        {"absent.img", std::nullopt, 1, "Impossible d'ouvrir en lecture : absent.img (Ref. 1319).", std::nullopt},
        {"tube.img", std::nullopt, 1, "Impossible d'ouvrir en lecture : tube.img (Ref. 1319).", std::nullopt},
        {"dossier.img", std::nullopt, 1, "Impossible d'ouvrir en lecture : dossier.img (Ref. 1319).", std::nullopt},
        {"zero.img", std::nullopt, 1, "Impossible d'ouvrir en lecture : zero.img (Ref. 1319).", std::nullopt},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.image);
        if (c.contenu)
            std::ofstream(folder.file(c.image), std::ios::binary) << *c.contenu;
        // Were the image gone, nothing would close the program: it ends once idle.
        const Execution e = Lance({c.image, "/cp=661,603", "/dc+"}, {"SUITE_EXIT_WHEN_IDLE=1"});
        EXPECT_EQ(e.status, c.status) << e.erreurs;
        if (!c.message.empty()) {
            EXPECT_NE(e.erreurs.find(c.message), std::string::npos) << e.erreurs;
        }
        if (!c.ligne) {
            EXPECT_FALSE(std::filesystem::exists(folder.file("report.txt")));
            continue;
        }
        const std::vector<std::string> rapport = Rapport();
        ASSERT_EQ(rapport.size(), 4u) << e.erreurs;
        EXPECT_TRUE(std::regex_match(rapport[3], std::regex("Img\\. " + *c.ligne))) << rapport[3];
    }
}

TEST_F(Wvorn, AReferenceThatCannotBeReadGivesALineThatSaysSo)
{
    Scene("a1n01x21.img", "", 21, Etiquette());
    Ini({"[options]", "ruban=0"});
    std::ofstream(folder.file("a1n01x21.smb")) << "Ceci n'est pas un symbole.\n";
    const Execution illisible = Lance({"a1n01x21.img", "/cp=661,603", "/dc+"});
    EXPECT_EQ(illisible.status, 0) << illisible.erreurs;
    ASSERT_EQ(Rapport().size(), 4u);
    EXPECT_TRUE(std::regex_match(Rapport()[3], std::regex("Img\\. a1n01x21  f= 21 .* smb\\. a1n01x21\\. "
                                                           "Référence illisible\\. Durée .*")))
        << Rapport()[3];
    // A device or a pipe under the reference's name is no symbol file: none is associated, and the run ends.
    std::filesystem::remove(folder.file("a1n01x21.smb"));
    std::filesystem::create_symlink("/dev/zero", folder.file("a1n01x21.smb"));
    ASSERT_EQ(::mkfifo(folder.file("tube.smb").c_str(), 0600), 0);
    for (const char* image : {"a1n01x21.img", "tube.img"}) {
        if (std::string(image) == "tube.img")
            std::filesystem::copy_file(folder.file("a1n01x21.img"), folder.file(image));
        const Execution e = Lance({image, "/cp=661,603", "/dc+"});
        EXPECT_EQ(e.status, 0) << e.erreurs;
        ASSERT_EQ(Rapport().size(), 4u);
        EXPECT_NE(Rapport()[3].find(" smb. «none».   Durée"), std::string::npos) << Rapport()[3];
    }
}

TEST_F(Wvorn, AnIniFileThatIsNoFileIsSaidTheDefaultsUsedAndTheLinkKept)
{
    Scene("a1n01x21.img", "a1n01x21.smb", 21, Etiquette());
    // With the second, the options are saved (646) before the reading: that fails, and the link stays.
    const struct {
        const char* appareil;
        const char* commandes;
    } cas[] = {{"/dev/zero", "/cp=661,603"}, {"/dev/null", "/cp=646,661,603"}};
    for (const auto& [appareil, commandes] : cas) {
        SCOPED_TRACE(appareil);
        std::filesystem::remove(folder.file("wvorn.ini"));
        std::filesystem::create_symlink(appareil, folder.file("wvorn.ini"));
        const Execution e = Lance({"a1n01x21.img", commandes, "/dc+"});
        EXPECT_EQ(e.status, 1) << e.erreurs;
        EXPECT_NE(e.erreurs.find("Impossible d'ouvrir en lecture : " + folder.file("wvorn.ini") + " (Ref. 1319)."),
                  std::string::npos)
            << e.erreurs;
        // The defaults: the report under its default name.
        EXPECT_EQ(Rapport().size(), 4u);
        ASSERT_TRUE(std::filesystem::is_symlink(folder.file("wvorn.ini")));
        EXPECT_EQ(std::filesystem::read_symlink(folder.file("wvorn.ini")), appareil);
    }
}

TEST_F(Wvorn, AnUnusableTraceNameIsRefusedAndTheJobGoesOn)
{
    // The boxes saying so come once the main window keeps its timer: they must not wait for an answer.
    Scene("a1n01x21.img", "a1n01x21.smb", 21, Etiquette());
    ASSERT_EQ(::mkfifo(folder.file("tube").c_str(), 0600), 0);
    const struct {
        std::string nom;
        std::string message;
    } cas[] = {
        {std::string(1000, 't') + ".tmp",
         "Entr\xC3\xA9" "e trop longue, valeur par d\xC3\xA9" "faut gard\xC3\xA9" "e : nom traceur"},
        // A pipe would hold the program until something read it.
        {"tube", "Ouverture impossible du fichier de tra\xC3\xA7" "age"},
    };
    for (const auto& c : cas) {
        Ini({"[options]", "ruban=0", "traçage=1", "[localisations]", "nom traceur=" + c.nom});
        const Execution e = Lance({"a1n01x21.img", "/cp=661,603", "/dc+"});
        EXPECT_EQ(e.status, 0) << e.erreurs;
        EXPECT_NE(e.erreurs.find(c.message), std::string::npos) << e.erreurs;
        ASSERT_EQ(Rapport().size(), 4u);
        EXPECT_TRUE(std::regex_match(Rapport()[3], LIGNE_LUE)) << Rapport()[3];
    }
}

TEST_F(Wvorn, ATraceOrHardCopyNamedLikeAnInputIsRefusedAndTheInputKept)
{
    // Tracing empties its file at start and the hard copy writes a plane over its own: named like the
    // image or the INI file, either destroyed it.
    Scene("a1n01x21.img", "a1n01x21.smb", 21, Etiquette());
    const std::string image = Lit(folder.file("a1n01x21.img"));
    const struct {
        const char* options;
        const char* entree;
    } cas[] = {
        {"traçage=1", "nom traceur=a1n01x21.img"},
        {"traçage=1", "nom traceur=wvorn.ini"},
        {"copie physique=1", "nom copie physique=a1n01x21.img"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.entree);
        Ini({"[options]", "ruban=0", "sauvegarde automatique=0", c.options, "[localisations]", c.entree});
        const std::string ini = Lit(folder.file("wvorn.ini"));
        const Execution e = Lance({"a1n01x21.img", "/cp=661,603", "/dc+"});
        EXPECT_EQ(e.status, 0) << e.erreurs;
        EXPECT_NE(e.erreurs.find("Output file is also an input file : "), std::string::npos) << e.erreurs;
        EXPECT_EQ(Lit(folder.file("a1n01x21.img")), image);
        // The run adds its hand-over of the corners after the lines it was given.
        EXPECT_EQ(Lit(folder.file("wvorn.ini")).rfind(ini, 0), 0u);
        ASSERT_FALSE(Rapport().empty());
        EXPECT_TRUE(std::regex_match(Rapport().back(), LIGNE_LUE)) << Rapport().back();
    }
}

TEST_F(Wvorn, AReportThatCannotBeWrittenIsAFailure)
{
    Scene("a1n01x21.img", "a1n01x21.smb", 21, Etiquette());
    Ini({"[options]", "ruban=0", "[localisations]", "rapports=absent/report.txt"});
    const Execution e = Lance({"a1n01x21.img", "/cp=661,603", "/dc+"});
    EXPECT_EQ(e.status, 1) << e.erreurs;
    EXPECT_NE(e.erreurs.find("Erreur sur \xC3\xA9" "criture du rapport : absent/report.txt (Ref. 1317)."),
              std::string::npos)
        << e.erreurs;
}

TEST_F(Wvorn, AReadOnlyReportIsLeftAsItWasAndWritingToItIsAFailure)
{
    Scene("a1n01x21.img", "a1n01x21.smb", 21, Etiquette());
    Ini({"[options]", "ruban=0", "sauvegarde automatique=0"});
    ASSERT_EQ(Lance({"a1n01x21.img", "/cp=661,603", "/dc+"}).status, 0);
    const std::string rapport = Lit(folder.file("report.txt"));
    ASSERT_FALSE(rapport.empty());
    // The last run's report made read-only: the new run neither deletes it nor writes to it.
    ASSERT_EQ(::chmod(folder.file("report.txt").c_str(), 0444), 0);
    const Execution e = Lance({"a1n01x21.img", "/cp=661,603", "/dc+"});
    EXPECT_EQ(e.status, 1) << e.erreurs;
    EXPECT_NE(e.erreurs.find("Erreur sur \xC3\xA9" "criture du rapport : report.txt (Ref. 1317)."), std::string::npos)
        << e.erreurs;
    EXPECT_EQ(Lit(folder.file("report.txt")), rapport);
    struct stat info;
    ASSERT_EQ(::stat(folder.file("report.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0444u);
}

TEST_F(Wvorn, OptionsThatCannotBeSavedAreAFailure)
{
    std::vector<unsigned char> plane(65536, 90);
    ASSERT_EQ(WMN(folder.file("gris.img").c_str(), plane.data()), 1);
    Ini({"[options]", "sauvegarde automatique=1"});
    const std::string avant = Lit(folder.file("wvorn.ini"));
    Execution e;
    {
        // The disk fills up before the options are all written.
        const test_support::FileSizeLimit disque(400);
        e = Lance({"gris.img", "/cp=644,603", "/dc+"});
    }
    EXPECT_EQ(e.status, 1) << e.erreurs;
    EXPECT_NE(e.erreurs.find("Echec \xC3\xA0 la sauvegarde des options : "), std::string::npos) << e.erreurs;
    // The options are saved whole or not at all.
    EXPECT_EQ(Lit(folder.file("wvorn.ini")), avant);
}

TEST_F(Wvorn, TheOverwriteQuestionIsAnsweredNoWithNobodyThere)
{
    std::vector<unsigned char> plane(65536, 90);
    ASSERT_EQ(WMN(folder.file("gris.img").c_str(), plane.data()), 1);
    const std::string avant = Lit(folder.file("gris.img"));
    // Asked once the main window keeps its memory timer.
    const Execution e = Lance({"gris.img", "/cp=604,603", "/dc+"});
    EXPECT_EQ(e.status, 0) << e.erreurs;
    EXPECT_NE(e.erreurs.find("Le remplacer ?\" \"gris.img\": No"), std::string::npos) << e.erreurs;
    EXPECT_EQ(Lit(folder.file("gris.img")), avant);
}

}  // namespace
