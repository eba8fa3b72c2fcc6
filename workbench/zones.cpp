#include "workbench/zones.h"

#include <string>

void (*pfnAfficheZone)(int zone, const char* text) = nullptr;

static std::string textes[4];

void EcritZone(int zone, const char* text)
{
    if (zone < 0 || zone > 3) return;
    textes[zone] = text ? text : "";
    if (pfnAfficheZone) pfnAfficheZone(zone, textes[zone].c_str());
}

const char* TexteZone(int zone)
{
    return zone >= 0 && zone <= 3 ? textes[zone].c_str() : "";
}
