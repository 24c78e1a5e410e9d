#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Core/Commands/Command.h"
#include "Game/IReward.h"
#include "Game/UI/UIModule.h"

namespace Orvane::Engine {
class GameObject;
}

namespace Orvane::Features::LootCase {

class LootCaseModel;

// Asks the store to sell the loot-case offer of `offerKey`; the store grants the case when paid.
struct LootCasePurchaseCommand : Core::ICommand {
    std::string offerKey;
};

// What the world bar previews of a case's rewards: positions in the list, the highest tiers first
// (items by their tier, anything else 0; ties keep their order), three when there are at most three, else
// two and the "and more" item.
struct LootCaseBarPreview {
    std::vector<int32_t> shown;
    bool andMore = false;
};
LootCaseBarPreview PreviewRewards(const GameReward::RewardList& rewards);
// The order of a reward on the bar.
int32_t GetOrder(const GameReward::IReward& reward);
// The delay of the pop-up of the reward at `index` in the window.
inline float RewardPopUpDelay(int32_t index) {
    return static_cast<float>(index) * 0.25f + 0.7f;
}

// The "LootCasesView" window: a dropped case's rewards, opened by advertisement or by buying its offer.
// The case is to be removed from the world only once it was granted (the advertisement paid out or the
// offer bought), never merely because the window was used.
class LootCasePresenter final : public UI::BasePresenter {
public:
    static constexpr const char* WindowKey = "LootCasesView";
    static constexpr const char* WindowTemplate = "LootCase/LootCasesView";
    static constexpr const char* ItemKey = "UI/RewardsItem";

    LootCaseModel* lootCaseModel = nullptr;

    LootCasePresenter* OpenWithParams(LootCaseModel* model) {
        lootCaseModel = model;
        return this;
    }
    void SetData(LootCaseModel* model) { lootCaseModel = model; }
    void Bind(Core::GameContext& context, UI::UIView& root) override;
    // True once the case shown was granted since the window opened.
    bool RemoveCase() const;
    void OpenWatchAd();
    void Purchase();
    void CloseWithoutOpen();

private:
    int32_t grantsAtOpen_ = 0;
};

void BuildLootCaseWindow(Engine::GameObject& root);

}  // namespace Orvane::Features::LootCase
