// Frames per second of the sequence windows on the headless screen: playing
// .SEQ and .SNB files (each image read, decoded and shown in the source view)
// and recording from the simulated camera (acquired, shown, coded, written).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "headless_screen.h"
#include "imaging/board.h"
#include "imaging/planes.h"
#include "imaging/seq_file.h"
#include "imaging/seq_runlength.h"
#include "imaging/snb_file.h"
#include "platform/board/board.h"
#include "platform/board/clock.h"
#include "platform/owl/frame_window.h"
#include "platform/windows/resources.h"
#include "temp_folder.h"
#include "workbench/creaseq.h"
#include "workbench/fenetre.h"
#include "workbench/ressources.h"
#include "workbench/sequence.h"
#include "workbench/sequencenb.h"

namespace {

// Length of each test film. Play also wraps on it, so the files written and the playback have to
// agree.
constexpr int kImages = 32;

// A camera-like frame: uneven light, a blurred dark disc moving across, noise.
std::vector<unsigned char> Image(int k)
{
    std::vector<unsigned char> plane(65536);
    // The noise depends only on k: frames differ from one another, but each run produces the same
    // film.
    unsigned seed = 99u + static_cast<unsigned>(k);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            seed = seed * 1103515245u + 12345u;
            // The disc moves 6 pixels an image, its centre going from x = 30 at k = 0 to x = 216
            // at k = 31, so it stays in the plane for all 32 images. A film longer than that would
            // carry it out on the right.
            const double r = std::hypot(x - 30.0 - 6.0 * k, y - 128.0);
            // The exponential gives the disc a soft edge: about 120 grey levels are taken off at
            // the centre, 60 at a radius of 35, and almost none a dozen pixels further out.
            const double v = 150.0 + 0.2 * x + 0.1 * y - 120.0 / (1.0 + std::exp((r - 35.0) / 2.5));
            plane[y * 256 + x] = static_cast<unsigned char>(std::clamp(static_cast<int>(v) + int((seed >> 16) % 11) - 5, 0, 255));
        }
    return plane;
}

// The workbench's main window in its frame, with a board on channel 0.
struct Atelier {
    test_support::TempFolder folder;
    test_support::HeadlessScreen screen;
    TFen* fen = nullptr;

    // The board settings and the virtual clock are in place before the board is started, and the
    // resources are defined before the frame asks for its menu by name. The films are written
    // last, once the window is up.
    Atelier()
    {
        board::reset(board::Settings{true, 0x1, true});
        board::use_virtual_clock(12 * 360000L, 1);
        DemarrageCarte(8);
        DefinitRessourcesAtelier(platform::application_instance());
        fen = new TFen(nullptr);
        auto* frame = new TFrameWindow(nullptr, "Atelier", fen);
        frame->AssignMenu("COMMANDS");
        frame->Attr.W = 640;
        frame->Attr.H = 480;
        frame->Create();
        frame->Show(SW_SHOWNORMAL);
        screen.run_until_idle();
        write_seq();
        write_snb("brut.snb", 0);
        write_snb("dct.snb", 1);
    }

    // Writes a chain of images, each preceded by a link holding the size of the record before it
    // and of the one after, both counting 4 bytes more than the code. If the first two codes take
    // 1000 and 900 bytes, the links are (0, 1004), (1004, 904) and so on; a link with a next size
    // of 0 ends the chain.
    void write_seq()
    {
        std::FILE* f = std::fopen(folder.file("film.seq").c_str(), "wb");
        std::vector<unsigned char> code(taille_max_codbin);
        unsigned previous = 0;
        for (int k = 0; k < kImages; ++k) {
            const int n = Codbin(code.data(), Image(k).data(), 0, 255, 0, 255, 128, nullptr);
            Ecr_lienbin(f, previous, static_cast<unsigned>(n) + 4);
            std::fwrite(code.data(), 1, static_cast<std::size_t>(n), f);
            previous = static_cast<unsigned>(n) + 4;
        }
        Ecr_lienbin(f, previous, 0);
        std::fclose(f);
    }

    void write_snb(const char* name, int type)
    {
        std::FILE* f = std::fopen(folder.file(name).c_str(), "wb");
        std::vector<unsigned char> code(taille_code_max);
        std::int32_t previous = 0;
        for (int k = 0; k < kImages; ++k) {
            en_tete_image header{};
            header.taille = taille_en_tete_image;
            header.type = static_cast<unsigned char>(type);
            header.xmax = header.ymax = 255;
            // The image is coded before its record is written because the record is made from this
            // header and code. The value returned by each write is handed to the next one, and the
            // last to the end mark, which keeps the records linked.
            Code_nb(&header, Image(k).data(), code.data(), 128, nullptr);
            previous = Ecr_enreg_nb(f, previous, &header, code.data());
        }
        Ecr_fin_nb(f, previous);
        std::fclose(f);
    }
};

// Built on the first call and kept for all the benchmarks here, so the board, the window and the
// three films are set up once. The callers ask for it before their loops, which leaves this work
// out of the timings.
Atelier& atelier()
{
    static Atelier a;
    return a;
}

template <typename Player>
void Play(benchmark::State& state, Player* player)
{
    // With a step of 1 the player goes through every image. After image 31 the index is put back
    // to -1, so that the next step lands on image 0 and the loop can run longer than the film.
    player->iPas = 1;
    for (auto _ : state) {
        player->Calimsuiv();
        player->Affim();
        if (player->lImage == kImages - 1)
            player->lImage = -1;
    }
    state.SetItemsProcessed(state.iterations());
    // The window is closed and its messages are run after the loop, so the next benchmark does not
    // find this player still open.
    player->ShutDownWindow();
    atelier().screen.run_until_idle();
}

void BM_LectureSeq(benchmark::State& state)
{
    Atelier& a = atelier();
    a.fen->Charge_image(a.folder.file("film.seq").c_str());
    a.screen.run_until_idle();
    // The global pointer is read here, after the file has been loaded and the messages have run,
    // because opening the file is what creates the player.
    Play(state, TSequencePtr);
}
BENCHMARK(BM_LectureSeq)->Unit(benchmark::kMillisecond);

void LectureSnb(benchmark::State& state, const char* name)
{
    Atelier& a = atelier();
    a.fen->Charge_image(a.folder.file(name).c_str());
    a.screen.run_until_idle();
    Play(state, TSequencenbPtr);
}

void BM_LectureSnbBrute(benchmark::State& state)
{
    LectureSnb(state, "brut.snb");
}
BENCHMARK(BM_LectureSnbBrute)->Unit(benchmark::kMillisecond);

void BM_LectureSnbDct(benchmark::State& state)
{
    LectureSnb(state, "dct.snb");
}
BENCHMARK(BM_LectureSnbDct)->Unit(benchmark::kMillisecond);

// Recording in a mode: 2 raw, 3 DCT, 5 binary run length; each image acquired, shown, coded and written.
void BM_Enregistrement(benchmark::State& state)
{
    Atelier& a = atelier();
    a.fen->SendMessage(WM_COMMAND, CM_CREASEQ);
    a.screen.run_until_idle();
    TCreaseq* rec = TCreaseqPtr;
    rec->iMode = static_cast<std::int16_t>(state.range(0));
    // The header type is the mode less 2: mode 2 gives type 0 and mode 3 gives type 1, the raw and
    // DCT types that write_snb uses, and mode 5 gives type 3. Mode, type and file name are all set
    // before the '0' event.
    rec->EnTete.type = static_cast<unsigned char>(state.range(0) - 2);
    DonneNom(rec->DataFichier, a.folder.file("enregistrement.snb").c_str());
    rec->fArme = 1;
    rec->EvCommun('0');
    int taken = 0;
    for (auto _ : state) {
        rec->Enregim();
        // Files are kept small: a new one every 64 images.
        if (++taken % 64 == 0)
            rec->lPris = 0;
    }
    state.SetItemsProcessed(state.iterations());
    rec->ShutDownWindow();
    a.screen.run_until_idle();
}
BENCHMARK(BM_Enregistrement)->Arg(2)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace
