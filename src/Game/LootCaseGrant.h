#pragma once

#include <string_view>

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Game {

// What the store asks of a loot case whose offer it sold: to be granted. A case that can be granted sits
// in the context's KeyBin<ILootCaseGrant*> under the string hash of its case key.
class ILootCaseGrant {
public:
    virtual ~ILootCaseGrant() = default;
    virtual void GiveRewards(Core::GameContext& ctx) = 0;
};

// The "Loot cases" analytics action of a bought case.
inline constexpr std::string_view LootCaseBoughtAction = "buy`";

}  // namespace Orvane::Game
