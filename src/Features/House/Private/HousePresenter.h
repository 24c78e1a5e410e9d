#pragma once

#include "Features/UI/SmallWindows.h"
#include "Game/UI/UIModule.h"

namespace Orvane::Engine {
class GameObject;
}

namespace Orvane::Features::House {

class HouseModel;

// The house window: the house level with its ten level rewards and the level-up, the companion roll for
// one and for ten tokens with the roll level and its experience, and the chances of the roll. Without a
// model given it shows the house of the repository.
class HousePresenter final : public UI::BasePresenter {
public:
    static constexpr const char* WindowKey = "HouseView";
    static constexpr const char* WindowTemplate = "House/HouseView";
    static constexpr const char* RewardItemKey = "House/HouseReward";

    HouseModel* model = nullptr;

    HousePresenter& OpenWithParams(HouseModel& house) {
        model = &house;
        return *this;
    }
    void Bind(Core::GameContext& ctx, UI::UIView& root) override;
};

// The chances window's record for the house: the row the roll draws from (the house level's, a house
// never renovated rolling as at level 1) and, below the last level, the next level's.
UI::ChancesData ChancesOf(const HouseModel& house);

void BuildHouseWindow(Engine::GameObject& root);
// A level reward: Icon, Level, Title; states Active (granted) and Inactive.
void BuildHouseReward(Engine::GameObject& root);

}  // namespace Orvane::Features::House
