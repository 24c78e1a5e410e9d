#pragma once

#include "Core/Context/Var.h"

namespace Orvane::Game {

// The mailbox's answer to its badge, so that the badges need not know the mailbox: a saved mail is
// unread, and a flag that flips whenever a mail arrives or is claimed.
class IMailBoxBadge {
public:
    virtual ~IMailBoxBadge() = default;
    virtual bool HasUnread() const = 0;
    virtual Core::Var<bool>& Changed() = 0;
};

}  // namespace Orvane::Game
