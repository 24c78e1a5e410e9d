#pragma once

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Game {

// The store's answer to its badge, so that the badges need not know the store: a free pack can be
// taken now (a token pack only while its currency has an income).
class IStoreBadge {
public:
    virtual ~IStoreBadge() = default;
    virtual bool AnyFreePackReady(Core::GameContext& ctx) const = 0;
};

}  // namespace Orvane::Game
