#pragma once

// Windows of which one instance at most exists, kept in a global pointer that
// their destructor clears when it holds them.

#include "platform/windows/window.h"

// The open window is given the focus and activated; otherwise `cree` makes it, it is kept and shown.
template <typename T, typename Cree>
void OuvreUnique(T*& instance, Cree cree)
{
    if (instance) {
        instance->SetFocus();
        ::SetActiveWindow(*instance);
        return;
    }
    instance = cree();
    instance->Create();
    instance->Show(SW_SHOWNORMAL);
}

// Clears the single-instance pointer when it designates the window going away,
// so that a window replaced in the meantime is never forgotten by mistake.
template <typename T>
void LibereInstance(T*& instance, const T* self)
{
    if (instance == self)
        instance = nullptr;
}
