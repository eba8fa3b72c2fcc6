#pragma once

// Response tables: each class lists the messages and command ids it answers;
// a lookup tries the derived class's table first, then its bases' (each
// override of Find ends by calling its base's Find).

#include "platform/windows/windows.h"

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class TEventHandler;

// What is looked up (a message, and for WM_COMMAND the command id) and, once
// found, the handler to call with the message's parameters.
struct TEventInfo {
    UINT message = 0;
    UINT id = 0;
    std::function<LRESULT(WPARAM, LPARAM)> handler;
};

class TResponseTable {
public:
    struct Entry {
        UINT message;
        UINT id;
        std::function<LRESULT(TEventHandler&, WPARAM, LPARAM)> call;
    };

    TResponseTable(std::initializer_list<Entry> entries) : entries_(entries) {}
    // Entries built in a loop, for ranges of ids.
    explicit TResponseTable(std::vector<Entry> entries) : entries_(std::move(entries)) {}

    // Fills info.handler, bound to `self`, when the table answers the message.
    bool Find(TEventHandler& self, TEventInfo& info) const;

private:
    std::vector<Entry> entries_;
};

class TEventHandler {
public:
    virtual ~TEventHandler() = default;
    // The response-table lookup; the base answers nothing.
    virtual bool Find(TEventInfo& info) { return false; }
    // Whether a command id has a handler here.
    bool HandlesCommand(UINT id);
};

// Command `id` (menu, accelerator, button) calls handler().
template <class T>
TResponseTable::Entry OnCommand(UINT id, void (T::*handler)())
{
    return {WM_COMMAND, id, [handler](TEventHandler& self, WPARAM, LPARAM) -> LRESULT {
                (static_cast<T&>(self).*handler)();
                return 0;
            }};
}

// Command `id` calls handler(id): one handler for a range of ids.
template <class T>
TResponseTable::Entry OnCommandAndId(UINT id, void (T::*handler)(UINT))
{
    return {WM_COMMAND, id, [handler, id](TEventHandler& self, WPARAM, LPARAM) -> LRESULT {
                (static_cast<T&>(self).*handler)(id);
                return 0;
            }};
}

// Any notification of the child control `id` (scroll-bar codes, edit and
// button codes): handler(code).
constexpr UINT kChildNotification = 0x10000;
template <class T>
TResponseTable::Entry OnChildNotify(UINT id, void (T::*handler)(UINT))
{
    return {kChildNotification, id, [handler](TEventHandler& self, WPARAM code, LPARAM) -> LRESULT {
                (static_cast<T&>(self).*handler)(static_cast<UINT>(code));
                return 0;
            }};
}

// Any notification of the child control `id`, handler(id, code): one handler for a range of controls.
template <class T>
TResponseTable::Entry OnChildNotifyAndId(UINT id, void (T::*handler)(UINT, UINT))
{
    return {kChildNotification, id, [handler, id](TEventHandler& self, WPARAM code, LPARAM) -> LRESULT {
                (static_cast<T&>(self).*handler)(id, static_cast<UINT>(code));
                return 0;
            }};
}

// Any message: handler(wParam, lParam) gives the message's result.
template <class T>
TResponseTable::Entry OnMessage(UINT message, LRESULT (T::*handler)(WPARAM, LPARAM))
{
    return {message, 0, [handler](TEventHandler& self, WPARAM w, LPARAM l) -> LRESULT {
                return (static_cast<T&>(self).*handler)(w, l);
            }};
}
