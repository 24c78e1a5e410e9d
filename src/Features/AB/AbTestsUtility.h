#pragma once

#include <string_view>

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::AB {

class AbTestsUtility {
public:
    // Whether the test is on its "A" variant; true for a test that is not configured, and while the
    // tests have not been read yet.
    static bool IsAbEnabled(Core::GameContext& ctx, std::string_view key);
    // The multiplier of rewarded-advertisement rewards, by the variant of the "WithAdRewardMultiplier"
    // test; 1 while the player is in no such test. Variant "G" grows with the player's district.
    static float GetAdRewardMultiplierByAB(Core::GameContext& ctx);
};

}  // namespace Orvane::Features::AB
