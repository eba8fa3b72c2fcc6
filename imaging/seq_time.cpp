/*
 * Dates the images of a sequence by counting back from the time its file was last written.
 * Lect_ftime supplies that time in packed DOS form, Cal_vitesse the images per second, and
 * Cal_datim combines both with the image number into another packed time, whose day Texte_date can
 * print. The functions share no state, so the caller carries the results from one to the next.
 */
#include "imaging/seq_time.h"

#include <sys/stat.h>

#include <cmath>
#include <ctime>

#include "imaging/seq_file.h"
#include "platform/runtime/dos_file.h"

namespace {

// 15 rates per table: field rates (parity 0, 1), frame rates (parity 2, 3).
constexpr float field_rates[15] = {25.0f, 12.5f, 8.33f, 6.25f, 5.0f,  4.15f,  3.12f, 2.5f,
                                   1.25f, 0.83f, 0.62f, 0.5f,  0.25f, 0.125f, 0.1f};
constexpr float frame_rates[15] = {50.0f, 25.0f, 16.6f, 12.5f, 10.0f, 8.33f, 6.25f, 5.0f,
                                   2.5f,  1.66f, 1.25f, 1.0f,  0.5f,  0.25f, 0.2f};

int days_in_month(int month, int yearSince1980)
{
    switch (month) {
    case 4:
    case 6:
    case 9:
    case 11: return 30;
    // 1980 was a leap year, so from then to 2099 the leap years are the offsets divisible by 4.
    case 2: return yearSince1980 % 4 == 0 ? 29 : 28;
    default: return 31;
    }
}

}  // namespace

int Lect_ftime(FILE* f, ftime* out)
{
    struct stat info;
    std::tm local{};
    if (fstat(dos_fileno(f), &info) != 0 || localtime_r(&info.st_mtime, &local) == nullptr)
        return 1;
    // Five bits cannot hold 59, so seconds are stored halved and an odd second is lost.
    out->ft_tsec = static_cast<unsigned>(local.tm_sec / 2);
    out->ft_min = static_cast<unsigned>(local.tm_min);
    out->ft_hour = static_cast<unsigned>(local.tm_hour);
    out->ft_day = static_cast<unsigned>(local.tm_mday);
    out->ft_month = static_cast<unsigned>(local.tm_mon + 1);
    out->ft_year = static_cast<unsigned>(local.tm_year + 1900 - 1980);
    return 0;
}

float Cal_vitesse(const identseq* id)
{
    // The index counts from 1: vitesse 3 with parite 2 gives 16.6, with parite 0 it gives 8.33.
    int index = id->vitesse;
    if (index < 1 || index > 15 || id->parite > 3)
        return 25.0f;
    return id->parite <= 1 ? field_rates[index - 1] : frame_rates[index - 1];
}

void Cal_datim(const ftime* fileTime, ftime* imageTime, long n, float rate, long count)
{
    int year = fileTime->ft_year, month = fileTime->ft_month, day = fileTime->ft_day;
    // A rate of 0 would give no finite offset; the image is then dated at the file's time.
    float offset = rate > 0.0f ? static_cast<float>(n - count) / rate : 0.0f;
    // The bound also keeps the conversion to long below within range.
    if (!std::isfinite(offset) || std::fabs(offset) > 1e9f)
        offset = 0.0f;
    // Image 0 of 250 at 25 per second lies 10 s back: a file time of 00:00:04 gives -6, then
    // 86394, which is 23:59:54 of the day before. All of fileTime is read by this point, so
    // imageTime may be the same object.
    long s = 2L * fileTime->ft_tsec + 60L * fileTime->ft_min + 3600L * fileTime->ft_hour + static_cast<long>(offset);
    if (s < 0) {
        // The day before: counted from its midnight, so that -3600 s is 23:00:00 (not 22:60).
        s += 86400;
        if (--day < 1) {
            if (--month < 1) {
                month = 12;
                --year;
            }
            day = days_in_month(month, year);
        }
    }
    int hour = static_cast<int>(s / 3600);
    int minute = static_cast<int>(s % 3600 / 60);
    int twoSeconds = static_cast<int>(s % 60 / 2);
    imageTime->ft_tsec = static_cast<unsigned>(twoSeconds) & 31;
    imageTime->ft_min = static_cast<unsigned>(minute) & 63;
    imageTime->ft_hour = static_cast<unsigned>(hour) & 31;
    imageTime->ft_day = static_cast<unsigned>(day) & 31;
    imageTime->ft_month = static_cast<unsigned>(month) & 15;
    imageTime->ft_year = static_cast<unsigned>(year) & 127;
}

std::string Texte_date(const ftime* time)
{
    char text[16];
    // For 2026 the field holds 46, and (46 + 80) % 100 prints 26.
    std::snprintf(text, sizeof text, "%u/%u/%02u", time->ft_day, time->ft_month, (time->ft_year + 80) % 100);
    return text;
}
