/*
 * Answers gameplay questions from the current A/B variants. Each call looks the model up in the
 * context afresh, so an answer follows a variant change, and a missing model counts the same as a
 * missing test.
 */
#include "Features/AB/AbTestsUtility.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include "Core/Context/GameContext.h"
#include "Features/AB/ABModel.h"
#include "Features/GameData/PlayerDataModel.h"
#include "Game/Keys/ABTests.h"

namespace Orvane::Features::AB {
namespace {

struct VariantMultiplier {
    std::string_view variant;
    float multiplier;
};

// Variants whose multiplier is a constant. G is absent because its value depends on the player, so
// it is handled after this table.
constexpr VariantMultiplier FixedMultipliers[] = {
    {"A", 0.5f}, {"B", 1.0f}, {"C", 0.7f}, {"D", 1.5f}, {"E", 2.5f}, {"F", 4.0f},
};

}  // namespace

bool AbTestsUtility::IsAbEnabled(Core::GameContext& ctx, std::string_view key) {
    const ABModel* ab = ctx.Find<ABModel>();
    ABTestModel* test = nullptr;
    if (ab == nullptr || !ab->TryGetAB(key, test))
        return true;
    return test->IsEnabled();
}

float AbTestsUtility::GetAdRewardMultiplierByAB(Core::GameContext& ctx) {
    const ABModel* ab = ctx.Find<ABModel>();
    ABTestModel* test = nullptr;
    // Ads may be shown before the tests are read at start-up; that is "no test" too.
    if (ab == nullptr || !ab->TryGetAB(Game::Keys::ABTests::WITHADREWARDMULTIPLIER, test))
        return 1.0f;
    const std::string variant = test->Variant();
    for (const auto& [letter, multiplier] : FixedMultipliers) {
        if (variant == letter)
            return multiplier;
    }
    if (variant == "G") {
        const auto* player = ctx.Find<GameData::PlayerDataModel>();
        if (player == nullptr)
            throw std::logic_error("The ad reward multiplier of variant G needs the player record");
        // District 0 gives 1.0, the same as no test, and district 5 gives 1.5.
        return 1.0f + 0.1f * static_cast<float>(player->district->Value());
    }
    // Reached by an empty variant or a letter without a rule, which leave the reward unchanged.
    return 1.0f;
}

}  // namespace Orvane::Features::AB
