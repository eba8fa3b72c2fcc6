/*
 * Finds the handler for a message: the first entry that matches wins, and its call is bound to the
 * object asking.
 */
#include "platform/owl/event_handler.h"

bool TResponseTable::Find(TEventHandler& self, TEventInfo& info) const
{
    for (const Entry& entry : entries_) {
        // Ids count only for commands and child notifications.
        if (entry.message != info.message ||
            ((info.message == WM_COMMAND || info.message == kChildNotification) && entry.id != info.id))
            continue;
        auto call = entry.call;
        info.handler = [call, &self](WPARAM w, LPARAM l) { return call(self, w, l); };
        return true;
    }
    return false;
}

bool TEventHandler::HandlesCommand(UINT id)
{
    TEventInfo info{WM_COMMAND, id, {}};
    return Find(info);
}
