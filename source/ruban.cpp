#include "source/ruban.h"

#include "source/erreur.h"

#include <cstdio>

#if SUITE_DOS
#include "platform/runtime/console.h"
#endif
#include <cstring>

#if !SUITE_DOS
#include "source/wsysutil.h"
#endif

std::uint16_t fRuban = 1;
std::uint16_t uAvancement = 101;

namespace {

bool ruban_ouvert = false;

}  // namespace

std::uint16_t ActiveRuban(const char* title)
{
    if (fRuban == 0)
        return 1;
    // A tape left open is closed first, and the new one paints its first percentage.
    if (ruban_ouvert)
        FermeRubanLocal();
    uAvancement = 101;
    ruban_ouvert = true;
    return ActiveRubanLocal(title);
}

std::uint16_t AvanceRuban(std::uint8_t percentage)
{
    if (fRuban == 0 || percentage == uAvancement)
        return 1;
    uAvancement = percentage;
    return AvanceRubanLocal(percentage);
}

std::uint16_t FermeRuban()
{
    if (fRuban == 0)
        return 1;
    ruban_ouvert = false;
    return FermeRubanLocal();
}

#if SUITE_DOS

std::uint8_t uRubanPosition = 0;
std::uint8_t uRubanWidth = 81;

std::uint16_t ActiveRubanLocal(const char* title)
{
    const char* text = title != nullptr ? title : "";
    std::fprintf(runtime::console(), "\n%s", text);
    std::size_t length = std::strlen(text);
    uRubanWidth = static_cast<std::uint8_t>(length < 81 ? 81 - length : 0);
    uRubanPosition = 0;
    std::fflush(runtime::console());
    return 1;
}

std::uint16_t AvanceRubanLocal(std::uint8_t percentage)
{
    while (uRubanPosition + 2 <= percentage / 100.0 * uRubanWidth) {
        std::fputc('.', runtime::console());
        ++uRubanPosition;
    }
    std::fflush(runtime::console());
    return 1;
}

std::uint16_t FermeRubanLocal()
{
    std::fputc('\n', runtime::console());
    std::fflush(runtime::console());
    uRubanPosition = 0;
    uRubanWidth = 81;
    return 1;
}

#else

TRuban* pRuban = nullptr;

TRuban::TRuban(TWindow*, const char* title) : title_(title != nullptr ? title : "")
{
}

void TRuban::Maj(std::uint8_t percentage)
{
    percentage_ = percentage;
    ++paints_;
}

std::uint16_t ActiveRubanLocal(const char* title)
{
    pRuban = new TRuban(pFenetreControle, title);
    return 1;
}

std::uint16_t AvanceRubanLocal(std::uint8_t percentage)
{
    if (pRuban == nullptr)
        return 0;
    pRuban->Maj(percentage);
    return 1;
}

std::uint16_t FermeRubanLocal()
{
    if (pRuban == nullptr)
        return Erreur("Ruban déja fermé. (131)");
    delete pRuban;
    pRuban = nullptr;
    return 1;
}

#endif
