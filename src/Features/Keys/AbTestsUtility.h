#pragma once

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::Keys {

class AbTestsUtility {
public:
    // The multiplier of rewarded-advertisement rewards, by the variant of the "WithAdRewardMultiplier"
    // test; 1 while the player is in no such test. Variant "G" grows with the player's district.
    static float GetAdRewardMultiplierByAB(Core::GameContext& ctx);
};

}  // namespace Orvane::Features::Keys
