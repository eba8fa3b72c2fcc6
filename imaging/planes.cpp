/*
 * Keeps the image planes and the ring that walks through them: `plan` is the current index,
 * `source` the plane it names and `destin` the next one. Iniimage must run first, because it
 * allocates the planes and sets `nbplan`, which the stepping and lookup functions depend on. When
 * fewer than eight planes are allocated, the remaining names are aliases, so two names can lead to
 * the same memory. Calsuiv moves the ring through Calplans, which brings `plan` into range before
 * it derives the two pointers.
 */
#include "imaging/planes.h"

#include <cstring>
#include <memory>
#include <new>
#include <vector>

#if SUITE_DOS
#include "imaging/station_services.h"
#endif

unsigned char* image0 = nullptr;
unsigned char* image1 = nullptr;
unsigned char* image2 = nullptr;
unsigned char* image3 = nullptr;
unsigned char* image4 = nullptr;
unsigned char* image5 = nullptr;
unsigned char* image6 = nullptr;
unsigned char* image7 = nullptr;

int nbplan = 0;
int plan = 0;
unsigned char* source = nullptr;
unsigned char* destin = nullptr;
long timage = 65536;
int timage_2 = 32768;
int modcoul = 0;
int presacq = 0;
int connex = 0;
int modvis = 0;
int modsor = 0;
int modseq = 0;

namespace {

// Holds the addresses of the global pointers, not their values, so a later change of
// image0..image7 is seen here at once.
unsigned char** const slots[8] = {&image0, &image1, &image2, &image3, &image4, &image5, &image6, &image7};

// Planes live until the program ends; the owner only keeps them from showing as leaks.
unsigned char* allocate_plane()
{
    static std::vector<std::unique_ptr<unsigned char[]>> owner;
    std::unique_ptr<unsigned char[]> p(new (std::nothrow) unsigned char[imaging::kPlaneBytes]);
    if (!p)
        return nullptr;
    owner.push_back(std::move(p));
    return owner.back().get();
}

// One step of the ring: the plane after p, or null when p is no plane.
unsigned char* next_plane(unsigned char* p)
{
    if (nbplan != 4 && nbplan != 8)
        return nullptr;
    for (int k = 0; k < nbplan; ++k) {
        if (*slots[k] == p)
            return *slots[(k + 1) % nbplan];
    }
    return nullptr;
}

int step_count(signed char n)
{
    // The shift by 128 keeps the dividend from going negative and, being a multiple of 4 and 8,
    // leaves the ring position unchanged. A step of -1 among 4 planes gives 127 % 4 = 3 steps
    // forward, the same as one back. `nbplan` must not be 0.
    return (static_cast<int>(n) + 128) % nbplan;
}

}  // namespace

unsigned char* imaging::plane_at(int k)
{
    return *slots[k & 7];
}

#if SUITE_DOS

int Iniimage(int n)
{
    static const char* const names[4] = {"image0", "image1", "image2", "image3"};
    nbplan = n;
    const int distinct = n >= 4 ? 4 : (n == 2 ? 2 : 1);
    // Planes fill from image3 downwards. With n = 2, image3 and image2 are allocated, then image1
    // becomes image3 and image0 becomes image2.
    for (int k = 3; k > 3 - distinct; --k) {
        *slots[k] = allocate_plane();
        if (*slots[k] == nullptr)
            Err_alloc(names[k]);
    }
    // With fewer planes the lower names designate the upper planes.
    for (int k = 3 - distinct; k >= 0; --k)
        *slots[k] = *slots[k + distinct];
    for (int k = 4; k < 8; ++k)
        *slots[k] = *slots[k - 4];
    return 0;
}

void Calplans()
{
    // In a mosaic display mode image3 holds the mosaic, so the ring stops at plan 2.
    const int wrap = modvis != 0 ? 3 : 4;
    if (plan < 0 || plan >= wrap)
        plan = 0;
    source = *slots[plan];
    destin = *slots[(plan + 1) % 4];
    if (plan == 2 && modvis != 0)
        destin = image0;
}

#else

int Iniimage(int n)
{
    if (n != 4 && n != 8)
        return 1;
    for (int k = n - 1; k >= 0; --k) {
        *slots[k] = allocate_plane();
        if (*slots[k] == nullptr)
            return 1;
    }
    if (n == 4) {
        for (int k = 4; k < 8; ++k)
            *slots[k] = *slots[k - 4];
    }
    // Starting on the last plane makes the first Calsuiv land on plan 0. `source` and `destin` are
    // not set before Calplans runs.
    plan = n - 1;
    nbplan = n;
    return 0;
}

void Calplans()
{
    if (nbplan <= 0)
        return;
    // A negative `plan` stays negative or becomes 0 here; the test below then leaves both pointers
    // as they were.
    plan %= nbplan;
    if (plan < 0 || plan > 7)
        return;
    source = *slots[plan];
    destin = *slots[(plan + 1) & 7];
}

#endif

void Calsuiv()
{
    ++plan;
    Calplans();
}

void Calsuiv(signed char n)
{
    if (nbplan <= 0)
        return;
    for (int s = step_count(n); s > 0; --s)
        Calsuiv();
}

unsigned char* PlanSuiv(unsigned char* p, signed char n)
{
    // This test also ensures that `nbplan` is 4 or 8 before step_count divides by it.
    if (next_plane(p) == nullptr)
        return nullptr;
    for (int s = step_count(n); s > 0; --s)
        p = next_plane(p);
    return p;
}

char Numeroplan(unsigned char* p)
{
    if (p == nullptr)
        return 0;
    for (int k = 0; k < nbplan && k < 8; ++k) {
        if (*slots[k] == p)
            return static_cast<char>('0' + k);
    }
    return 0;
}

unsigned char* Adresseplan(char c)
{
    if (c < '0' || c > '7' || c - '0' >= nbplan)
        return nullptr;
    return *slots[c - '0'];
}

void Eff(unsigned char* p)
{
    std::memset(p, 0, imaging::kPlaneBytes);
}

void Copie_plan(unsigned char* from, unsigned char* to)
{
    if (from != to)
        std::memcpy(to, from, imaging::kPlaneBytes);
}

void Mirexy(char c, unsigned char* p)
{
    for (int y = 0; y < imaging::kSide; ++y) {
        for (int x = 0; x < imaging::kSide; ++x)
            *p++ = static_cast<unsigned char>(c == '0' ? x : y);
    }
}
