#pragma once

#include "Features/Notifications/ANotification.h"

namespace Orvane::Features::Notifications {

// On when an equipped item or a fitted modification can be upgraded, or an empty modification slot has
// a modification to fit, once the gun smith has a level. Also sets the items' and slots' own flags.
class InventoryNotification final : public ANotification {
public:
    void Init(Core::GameContext& ctx) override;
    void Update(Core::GameContext& ctx) override;
};

// On when an item that is not equipped is still marked new.
class NewItemNotification final : public ANotification {
public:
    void Init(Core::GameContext& ctx) override;
    void Update(Core::GameContext& ctx) override;
};

// On when the store has a free pack ready (it answers through Game::IStoreBadge); none before it exists.
class StoreNotification final : public ANotification {
public:
    void Init(Core::GameContext& ctx) override;
    void Update(Core::GameContext& ctx) override;
};

// Always on.
class SpecialOfferNotification final : public ANotification {
public:
    void Init(Core::GameContext& ctx) override;
    void Update(Core::GameContext&) override {}
};

// On while a mail is unread.
class MailBoxNotification final : public ANotification {
public:
    void Init(Core::GameContext& ctx) override;
    void Update(Core::GameContext& ctx) override;
};

// On when an unlocked training has an upgrade the player can afford now.
class GymNotification final : public ANotification {
public:
    void Init(Core::GameContext& ctx) override;
    void Update(Core::GameContext& ctx) override;
};

// On while a boss of the map is not killed, or killed and its reward not claimed.
class BossesNotification final : public ANotification {
public:
    void Init(Core::GameContext& ctx) override;
    void Update(Core::GameContext& ctx) override;
};

// Always on.
class QuestsNotification final : public ANotification {
public:
    void Init(Core::GameContext& ctx) override;
    void Update(Core::GameContext&) override {}
};

}  // namespace Orvane::Features::Notifications
