#pragma once

#include <string_view>

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::LootCase {

// A loot case the player holds, registered in the context's KeyBin<LootCaseModel*> under the string hash
// of its case key. While loot cases are off nothing registers one.
class LootCaseModel {
public:
    virtual ~LootCaseModel() = default;
    // Applies and shows the case's rewards.
    virtual void GiveRewards(Core::GameContext& ctx) = 0;
};

// What the "Loot cases" analytics event says happened to a case.
namespace LootCaseAnalyticsActions {
inline constexpr std::string_view BUY = "buy`";
}

}  // namespace Orvane::Features::LootCase
