#pragma once

#include <cstdint>

namespace Orvane::Game {

// The gun smith's level as the badges read it, so that they need not know the smith: item upgrades are
// offered once it has one.
class IGunSmithLevel {
public:
    virtual ~IGunSmithLevel() = default;
    virtual int32_t Level() const = 0;
};

}  // namespace Orvane::Game
