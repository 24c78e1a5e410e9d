#pragma once

#include <cstdint>

namespace Orvane::Features::GunSmith {

// The gun smith, as far as the inventory badge reads it: upgrades are offered once it has a level.
class GunSmithModel {
public:
    int32_t level = 0;
    bool isUnlocked = false;
};

}  // namespace Orvane::Features::GunSmith
