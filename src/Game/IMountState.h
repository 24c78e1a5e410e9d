#pragma once

#include <cstdint>

namespace Orvane::Game {

// What the inventory and the big goal read and mark of the player's bike, so that they need not know the
// bike's feature: published by the bike's repository.
class IMountState {
public:
    virtual ~IMountState() = default;
    // The garage is renovated: the bike's upgrades can be bought.
    virtual bool IsGarageRenovated() const = 0;
    // The saved tier, as last computed.
    virtual int32_t MountTier() const = 0;
    // The bike came with the bike offer.
    virtual void MarkGotFromOffer() = 0;
};

}  // namespace Orvane::Game
