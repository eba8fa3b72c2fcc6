/*
 * Builds the inputs and scripted answers that the sequence tests share. ImageFilm makes repeatable
 * grey planes, Binarise and CodeBinaire give the two-level image and the run-length code of a
 * plane, and EcritSeq and EcritSnb chain such data into files on disk. The fixture's methods drive
 * dialogs through the simulated screen by keys alone, and TearDown drops the dialog script and the
 * open input file, so that neither reaches the next test.
 */
#include "sequences_atelier.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "imaging/planes.h"
#include "imaging/seq_file.h"
#include "imaging/seq_runlength.h"
#include "platform/windows/input.h"

// The seed depends only on k, so a frame has the same noise on each run. At the disc's centre in
// frame 0, (40, 120), the light is 170 and the disc takes off nearly 120, which leaves about 50
// before noise, well under the binary threshold of 128.
Plan ImageFilm(int k)
{
    Plan plane(65536);
    unsigned seed = 1234u + static_cast<unsigned>(k) * 977u;
    const double cx = 40.0 + 9.0 * k, cy = 120.0 + 3.0 * k;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            // Unsigned arithmetic wraps without undefined behaviour, which this generator relies
            // on.
            seed = seed * 1103515245u + 12345u;
            const double light = 150.0 + 0.2 * x + 0.1 * y;
            const double r = std::hypot(x - cx, y - cy);
            const double disc = 120.0 / (1.0 + std::exp((r - 35.0) / 2.5));
            // The remainder, 0 to 10, is cast to int before 5 is taken off. Left unsigned, a
            // remainder under 5 would wrap to a huge value instead of giving noise of -5 to 5.
            const int v = static_cast<int>(light - disc) + static_cast<int>((seed >> 16) % 11) - 5;
            plane[y * 256 + x] = static_cast<unsigned char>(std::clamp(v, 0, 255));
        }
    return plane;
}

// A sample of 127 becomes 0 and one of 128 becomes 255, the same threshold as CodeBinaire passes
// to Codbin.
Plan Binarise(const Plan& plane)
{
    Plan b(plane.size());
    std::transform(plane.begin(), plane.end(), b.begin(), [](unsigned char v) { return v >= 128 ? 255 : 0; });
    return b;
}

Octets CodeBinaire(const Plan& plane)
{
    Octets code(taille_max_codbin);
    // The buffer starts at the maximum size and is then cut to the length Codbin returns. The
    // bounds 0 and 255 are inclusive and cover the whole plane.
    code.resize(Codbin(code.data(), plane.data(), 0, 255, 0, 255, 128, nullptr));
    return code;
}

// Each link holds the length of the record before and of the one that follows, with 4 added to the
// code's size. Codes of 100 and 60 bytes give the links (0, 104), (104, 64) and (64, 0), the last
// being the end link.
void EcritSeq(const std::string& path, const std::vector<Octets>& codes, const identseq* trailer)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_NE(f, nullptr);
    unsigned previous = 0;
    for (const Octets& code : codes) {
        const unsigned length = static_cast<unsigned>(code.size()) + 4;
        Ecr_lienbin(f, previous, length);
        std::fwrite(code.data(), 1, code.size(), f);
        previous = length;
    }
    Ecr_lienbin(f, previous, 0);
    if (trailer)
        Ecr_identseq(trailer, f);
    std::fclose(f);
}

// The value returned for one record is handed to the next and at last to Ecr_fin_nb, so planes
// must be written in order. A return of 0 counts as a failed write.
void EcritSnb(const std::string& path, const std::vector<Plan>& planes, int type)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    Octets code(taille_code_max);
    std::int32_t previous = 0;
    for (const Plan& plane : planes) {
        en_tete_image header{};
        header.taille = taille_en_tete_image;
        header.type = static_cast<unsigned char>(type);
        header.xmax = header.ymax = 255;
        Code_nb(&header, plane.data(), code.data(), 128, nullptr);
        previous = Ecr_enreg_nb(f, previous, &header, code.data());
        ASSERT_NE(previous, 0);
    }
    Ecr_fin_nb(f, previous);
    std::fclose(f);
}

// Clearing the pointer after the close keeps a later TearDown from closing the same file twice.
void Sequences::TearDown()
{
    platform::clear_dialog_script();
    Atelier::TearDown();
    if (in) {
        std::fclose(in);
        in = nullptr;
    }
}

void Sequences::choisit(int k)
{
    // The focus starts on the first item: Tab moves it on, Space presses.
    for (int i = 0; i < k; ++i)
        screen.key(VK_TAB);
    // With k at 0 no Tab is sent, and Space takes the first item.
    screen.type(" ");
}

void Sequences::repond(const std::string& text)
{
    // The field may hold a name in this folder, however deep the folder lies.
    const std::size_t preset = folder.path().string().size() + 128;
    // The count only has to reach the length of the preset text, since Backspace in an empty field
    // removes nothing.
    for (std::size_t i = 0; i < preset; ++i)
        screen.key(VK_BACK);
    screen.type(text + "\r");
}

std::vector<std::string> Sequences::boites() const
{
    std::vector<std::string> captions;
    for (const auto& box : screen.boxes())
        captions.push_back(box.caption);
    return captions;
}

// The text is measured as a single line, and at most 255 characters of it are read.
bool TexteEntier(HWND window)
{
    char text[256] = {};
    const int length = GetWindowText(window, text, sizeof text);
    HDC dc = GetDC(window);
    // WM_GETFONT gives null for a window that uses the system font; the device context then keeps
    // its default font.
    if (HFONT font = handle_from_number<HFONT>(static_cast<std::uintptr_t>(SendMessage(window, WM_GETFONT, 0, 0))))
        SelectObject(dc, font);
    SIZE extent{};
    GetTextExtentPoint(dc, text, length, &extent);
    ReleaseDC(window, dc);
    RECT client;
    GetClientRect(window, &client);
    // A client rectangle starts at (0, 0), so right and bottom are its width and height.
    return extent.cx <= client.right && extent.cy <= client.bottom;
}

// Returns a copy, which a test can keep and compare after the program has changed the source.
Plan Sequences::source_plane() const
{
    return Plan(source, source + 65536);
}
