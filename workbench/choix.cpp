/*
 * Splits a choice text into button lines, lays those buttons out in a window, and reads typed
 * thresholds. The count found by DecoupeChoix is meant for DisposeBoutons, which centres that many
 * buttons in the client size given by ClientChoix. The functions keep no state between calls.
 */
#include "workbench/choix.h"

#include <algorithm>
#include <cstring>

#include "platform/windows/metrics.h"

char CaractereChoix(const std::string& line)
{
    const auto amp = line.rfind('&');
    // A final "&" has nothing after it, so "AB&" falls back to 'A'.
    if (amp != std::string::npos && amp + 1 < line.size())
        return line[amp + 1];
    return line.empty() ? '\0' : line[0];
}

TexteChoix DecoupeChoix(const char* choices)
{
    TexteChoix texte;
    if (!choices || !*choices)
        return texte;
    const char* p = choices;
    while (texte.n < MAX_CHOIX) {
        const char* end = std::strchr(p, '\n');
        std::string line = end ? std::string(p, end) : std::string(p);
        texte.acChoix[texte.n] = CaractereChoix(line);
        texte.lignes[texte.n++] = std::move(line);
        // A closing newline adds no button: "A\n" gives one line, but "A\n\nB" gives three, the
        // middle one empty with choice '\0'.
        if (!end || !end[1])
            break;
        p = end + 1;
    }
    return texte;
}

DispositionChoix DisposeBoutons(int cw, int ch, int n, int marge)
{
    DispositionChoix d;
    if (n <= 0)
        return d;
    // n must not exceed MAX_CHOIX, the size of d.boutons. With cw 638, n 7 and marge 10, b is 89
    // and x0 is 7.
    const int b = std::min((cw - marge) / n, 160);
    const int x0 = (cw - n * b) / 2;
    const int y0 = (ch - 2 * 25) / 2;
    for (int i = 0; i < n; ++i)
        d.boutons[i] = {x0 + i * b, y0, x0 + i * b + b - 1, y0 + 24};
    d.fermer = {x0, y0 + 25, x0 + n * b - 1, y0 + 25 + 24};
    return d;
}

void ClientChoix(const RECT& rect, int& cw, int& ch)
{
    cw = rect.right - rect.left - 2 * GetSystemMetrics(SM_CXBORDER);
    ch = rect.bottom - rect.top - 2 * GetSystemMetrics(SM_CYBORDER) - GetSystemMetrics(SM_CYMENU);
}

int LitSeuil(const char* text, int min, int max)
{
    long value = 0;
    if (text) {
        char buffer[13] = {};
        // Copying at most 12 characters leaves the last byte 0, so the text stays terminated.
        std::strncpy(buffer, text, 12);
        const char* p = buffer;
        while (*p == ' ')
            ++p;
        const bool negative = *p == '-';
        if (*p == '-' || *p == '+')
            ++p;
        // Saturates long before a long could wrap: the range is a 16-bit one.
        while (*p >= '0' && *p <= '9' && value < 100000)
            value = value * 10 + (*p++ - '0');
        if (negative)
            value = -value;
    }
    return static_cast<int>(std::clamp<long>(value, min, max));
}
