#pragma once

#include <string>

#include "Engine/Scene/Handle.h"
#include "Game/UI/UIModule.h"
#include "StatefulUI/StatefulComponent.h"

namespace Orvane::Engine {
class GameObject;
}

namespace Orvane::Features::Training {
class TrainingView;
}

namespace Orvane::Features::Gym {

class GymModel;
struct GymSetReward;

namespace Perks {
class GymPerkModel;
}

// The lines of the set-reward window for a reward and the stats it was granted under.
std::string SetRewardText(const GymSetReward& reward, GymModel& model);

// "GymExerciseReward": what the exercise just ended gave. The reward was granted when the exercise
// ended; the window only shows it, so an exercise that ends while it is open loses nothing.
class GymExerciseRewardPresenter final : public UI::BasePresenter {
public:
    static constexpr const char* WindowKey = "GymExerciseReward";
    static constexpr const char* WindowTemplate = "Gym/GymExerciseReward";

    void Bind(Core::GameContext& context, UI::UIView& root) override;
};

// "LevelUp": one row per level-up perk; a choice spends one waiting level point. No way out but a choice.
class LevelUpPerkPresenter final : public UI::BasePresenter {
public:
    static constexpr const char* WindowKey = "LevelUp";
    static constexpr const char* WindowTemplate = "Gym/LevelUp";
    static constexpr const char* ItemKey = "Gym/LevelUpPerk";

    void Bind(Core::GameContext& context, UI::UIView& root) override;
};

// "PerkDescription": the perk's label and what its next level gives.
class GymPerkDescriptionPresenter final : public UI::BasePresenter {
public:
    static constexpr const char* WindowKey = "PerkDescription";
    static constexpr const char* WindowTemplate = "Gym/PerkDescription";

    Perks::GymPerkModel* model = nullptr;
    void SetData(Perks::GymPerkModel* perk) { model = perk; }
    void Bind(Core::GameContext& context, UI::UIView& root) override;
};

// "GymAchievements": the achievements by weight; the designers' table holds none.
class GymAchievementsPresenter final : public UI::BasePresenter {
public:
    static constexpr const char* WindowKey = "GymAchievements";
    static constexpr const char* WindowTemplate = "Gym/GymAchievements";
    static constexpr const char* ItemKey = "Gym/GymAchievement";

    void Bind(Core::GameContext& context, UI::UIView& root) override;
};

// "GymHud": the exercise screen over a gym visit. Its tap target and bar view belong to this visit
// only: the tap handler is replaced at every binding and the bar view leaves the gym's bin when the HUD
// closes, so a second visit neither taps twice nor moves a bar no one sees.
class GymPresenter final : public UI::BasePresenter {
public:
    static constexpr const char* WindowKey = "GymHud";
    static constexpr const char* WindowTemplate = "Gym/GymHud";

    // The station of the visit; the close button ends the visit there.
    Engine::Handle<Training::TrainingView> training;
    void SetData(Engine::Handle<Training::TrainingView> station) { training = station; }
    void Bind(Core::GameContext& context, UI::UIView& root) override;

private:
    StatefulUI::StatefulComponent* hud_ = nullptr;
};

// "GymUpgrades": the upgrades page (state Active) and the perks page (state Inactive), one row each per
// upgrade or perk, refreshed with every change of the resources.
class GymUpgradesPresenter final : public UI::BasePresenter {
public:
    static constexpr const char* WindowKey = "GymUpgrades";
    static constexpr const char* WindowTemplate = "Gym/GymUpgrades";
    static constexpr const char* ItemKey = "Gym/GymUpgrade";

    void Bind(Core::GameContext& context, UI::UIView& root) override;

private:
    void Refresh();
};

// Buttons Upgrades, Perks, Close; containers Upgrades and Perks of GymUpgrade rows.
void BuildGymUpgradesWindow(Engine::GameObject& root);
// Image Icon; texts Level, Value, UpgradeCost; buttons Upgrade and Info.
void BuildGymUpgrade(Engine::GameObject& root);

// "WEIGHT: 50KG (x9.0)".
std::string WeightText(double weight);

// Objects Bar (GymBarView with its four zones), ClickArea (GymClickArea), Start (GymTapToStart), Quality
// (GymQualityView) and RepeatsBar (GymRepeatsBarView); texts Weight, Power, MaxWeight, Energy and
// EnergyRegen over image Energy; slider Weight; inner views StaminaBar, LevelWidget, EnergyPotion,
// StaminaPotion, AdrenalineRush, PumpRage, ProxyResource and AchievementsNotif; buttons Stop, Close,
// Upgrades and Achievements; states Exercise and Default.
void BuildGymHudWindow(Engine::GameObject& root);
// Texts Value; button Close.
void BuildGymExerciseRewardWindow(Engine::GameObject& root);
// Container Upgrades of LevelUpPerk rows.
void BuildLevelUpWindow(Engine::GameObject& root);
// Text Title, button Upgrade.
void BuildLevelUpPerk(Engine::GameObject& root);
// Texts Title and Value; button Close.
void BuildPerkDescriptionWindow(Engine::GameObject& root);
// Container Upgrades of GymAchievement rows; button Close.
void BuildGymAchievementsWindow(Engine::GameObject& root);
// Texts Title and Value, button Upgrade; states Active, Inactive.
void BuildGymAchievement(Engine::GameObject& root);

}  // namespace Orvane::Features::Gym
