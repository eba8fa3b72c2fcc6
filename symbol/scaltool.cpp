/*
 * Converts reals to 16-bit integers without stopping the caller, and adds matrix, random and
 * power-of-two helpers. The rounding functions test the range, report a value outside it, then all
 * pass through Tronque16, so an out-of-range input still yields its low 16 bits. The text of those
 * reports is looked up at the time of the report, so setting szTexteHorsChamp takes effect at
 * once.
 */
#include "symbol/scaltool.h"

#include <cmath>

#include "platform/runtime/dos_rand.h"
#include "symbol/report.h"

float epsilon = 0.01f;
const char* szTexteHorsChamp = nullptr;

namespace {

constexpr double kMinEntier = -32768.0;
constexpr double kMaxEntier = 32767.0;
constexpr char kHorsChamp[] = "Conversion hors champ from SCALTOOL.";
constexpr char kHorsChampSansPoint[] = "Conversion hors champ from SCALTOOL";

// The low 16 bits of the truncated value, as the 32-bit truncating conversion gives them,
// computed without a cast that could overflow (NaN and infinities give 0).
std::int16_t Tronque16(double v)
{
    if (!std::isfinite(v))
        return 0;
    // Within 64 bits the conversion itself truncates and its low 16 bits are the same.
    if (std::fabs(v) < 9.0e18)
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::int64_t>(v)));
    // fmod is exact, and adding 65536 to a negative remainder gives the same low bits as two's
    // complement.
    double reste = std::fmod(std::trunc(v), 65536.0);
    if (reste < 0)
        reste += 65536.0;
    auto bas = static_cast<std::uint16_t>(reste);
    return static_cast<std::int16_t>(bas);
}

bool DansChamp(double v)
{
    // Both comparisons fail for NaN, so it is reported as out of range.
    return v >= kMinEntier && v <= kMaxEntier;
}

}  // namespace

const char* TexteHorsChamp(const char* texte)
{
    return szTexteHorsChamp ? szTexteHorsChamp : texte;
}

std::int16_t ArrondiEntier(double v, const char* module)
{
    // The range is tested before rounding, so 32767.4 is reported although it rounds to 32767.
    // After its report, 40000 becomes 40000 - 65536 = -25536.
    if (!DansChamp(v))
        symbol_report::SignaleErreur(module, TexteHorsChamp(kHorsChamp), 291);
    return Tronque16(v > 0 ? v + 0.5 : v - 0.5);
}

std::int16_t PlancherEntier(double v, const char* module)
{
    // The negated form makes NaN count as out of range.
    if (!(v >= kMinEntier && v < kMaxEntier))
        symbol_report::SignaleErreur(module, TexteHorsChamp(kHorsChampSansPoint), 268);
    return Tronque16(std::floor(v));
}

std::int16_t PlafondEntier(double v, const char* module)
{
    if (!DansChamp(v))
        symbol_report::SignaleErreur(module, TexteHorsChamp(kHorsChamp), 279);
    return Tronque16(std::ceil(v));
}

std::uint8_t ArrondiOctet(double v, const char* module)
{
    std::int16_t r = ArrondiEntier(v, module);
    // 300 fits 16 bits, so it gives this report alone and returns 44; 70000 is reported twice, as
    // its low 16 bits are 4464.
    if (r < 0 || r > 255)
        symbol_report::SignaleErreur(module, TexteHorsChamp(kHorsChamp), 343);
    return static_cast<std::uint8_t>(r & 0xFF);
}

int MultMatrice(const double* p, int rp, int cp, const double* q, int rq, int cq, double* r, int rr, int cr)
{
    constexpr char kTailles[] = "Matrix sizes do not match for multiplication";
    // Null pointers fail silently, unlike size mismatches.
    if (!p || !q || !r)
        return 0;
    if (cp != rq)
        return symbol_report::SignaleErreur("scaltool", kTailles, 564);
    if (rr != 0 && rp != rr)
        return symbol_report::SignaleErreur("scaltool", kTailles, 567);
    if (cr != 0 && cq != cr)
        return symbol_report::SignaleErreur("scaltool", kTailles, 380);
    // Entries of r are written while p and q are still being read, so r must not overlap either.
    // Its rows are cq values apart.
    for (int i = 0; i < rp; ++i)
        for (int j = 0; j < cq; ++j) {
            double somme = 0.0;
            for (int k = 0; k < cp; ++k)
                somme += p[i * cp + k] * q[k * cq + j];
            r[i * cq + j] = somme;
        }
    return 1;
}

namespace {

unsigned long Tirage15()
{
    return static_cast<unsigned long>(dos_rand());
}

}  // namespace

unsigned long long_random(unsigned long n)
{
    if (n <= 65535UL)
        return static_cast<unsigned long>((std::uint64_t{n} * Tirage15()) / 32768);
    // A single draw is too coarse for large n, so two draws form the digits of a number in base s.
    // For n = 100000, s is 316 and the largest result is 315 * 316 + 315 = 99855.
    auto s = static_cast<unsigned long>(std::sqrt(static_cast<double>(n)));
    unsigned long a = (s * Tirage15()) / 32768;
    unsigned long b = (s * Tirage15()) / 32768;
    return b * s + a;
}

int EstUnePuissanceDe2(unsigned n)
{
    // 1 and 32768 lie outside the tested powers and give 0.
    for (unsigned p = 2; p <= 16384; p <<= 1)
        if (n == p)
            return 1;
    return 0;
}

std::uint16_t PlusProchePuissanceDe2(unsigned n)
{
    if (n == 0)
        return 0;
    // The division gives the base-2 logarithm: 5 has 2.32 and yields 4, 6 has 2.58 and yields 8.
    // Zero was returned earlier because its logarithm is infinite.
    std::int16_t k = ArrondiEntier(std::log(static_cast<double>(n)) / 0.6931471805599453, "scaltool");
    // 2^16 and above do not fit the 16-bit result: the largest power that does is given.
    if (k > 15)
        k = 15;
    return static_cast<std::uint16_t>(1u << k);
}
