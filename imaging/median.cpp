/*
 * Replaces each pixel by the median of its neighbourhood: all nine pixels for '0', three along the
 * row for '1' or the column for '2'. Median gathers the values and select_median sorts just far
 * enough; any other character leaves the destination untouched.
 */
#include "imaging/filters.h"
#include "imaging/neighbourhood.h"

namespace {

// The partial selection sort of the first (count + 1) / 2 places; the last value found is the median.
int select_median(int* v, int count)
{
    int found = 0;
    for (int i = 0; i <= (count - 1) / 2; ++i) {
        int at = i;
        for (int j = i + 1; j < count; ++j)
            if (v[j] < v[at])
                at = j;
        found = v[at];
        // The value found is not put in place, since only the last one is returned; the copy just
        // keeps v[i] in play for later passes.
        if (i < (count - 1) / 2)
            v[at] = v[i];
    }
    return found;
}

}  // namespace

void Median(char c, unsigned char* src, unsigned char* dst)
{
    if (c < '0' || c > '2')
        return;
    imaging::each_neighbourhood(imaging::or_source(src), imaging::or_destin(dst), imaging::Border::Clamped,
                                [c](const int* n) {
                                    int v[9];
                                    if (c == '0') {
                                        for (int i = 0; i < 9; ++i)
                                            v[i] = n[i];
                                        return select_median(v, 9);
                                    }
                                    // '1' along the row, '2' along the column.
                                    const int step = c == '1' ? 1 : 3;
                                    for (int i = 0; i < 3; ++i)
                                        v[i] = n[4 + (i - 1) * step];
                                    return select_median(v, 3);
                                });
}
