#pragma once

namespace Orvane::Core {

// Base of a feature's balance formulas (costs, rates, rewards). A balance is taken from the game context
// by type: published by a provider, or else made with its default constructor on first request.
class BaseBalance {
public:
    virtual ~BaseBalance() = default;
};

}  // namespace Orvane::Core
