/*
 * Texts live here apart from their gadgets, so writing and reading back work while a gadget
 * pointer is still null.
 */
#include "workbench/zones.h"

#include <string>

#include "platform/owl/gadgets.h"

TTextGadget *pZ0 = nullptr, *pZ1 = nullptr, *pZ2 = nullptr, *pZ3 = nullptr;

static std::string textes[4];

void EcritZone(int zone, const char* text)
{
    if (zone < 0 || zone > 3)
        return;
    textes[zone] = text ? text : "";
    TTextGadget* gadgets[4] = {pZ0, pZ1, pZ2, pZ3};
    if (gadgets[zone])
        gadgets[zone]->SetText(textes[zone].c_str());
}

// For zones 0 to 3, the next EcritZone on that zone can invalidate the returned pointer.
const char* TexteZone(int zone)
{
    return zone >= 0 && zone <= 3 ? textes[zone].c_str() : "";
}
