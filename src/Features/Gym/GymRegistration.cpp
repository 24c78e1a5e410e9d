/*
 * Tells the game's registries which gym subsystems, windows and list item templates exist. It
 * hands over types and the addresses of build functions, without calling those functions or
 * creating a gym model here.
 */
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Engine/Scene/Templates.h"
#include "Features/Gym/GymBarView.h"
#include "Features/Gym/GymCommands.h"
#include "Features/Gym/Private/GymConsoleCommands.h"
#include "Features/Gym/Private/GymWindows.h"
#include "Game/UI/WindowRegistry.h"

namespace Orvane::Features::Gym {

// The gym's windows and runners are declared, but nothing in play starts a visit: only the testers'
// `gym start` does.
void RegisterGym() {
    Core::TypeRegistry<Core::Subsystem<>>::Register<GymProcessSubsystem>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<GymStartCommandRunner>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<GymStopCommandRunner>();
    // Adds the gym's console commands when it awakes; the gym's repositories are built from there,
    // on the first command that needs them.
    Core::TypeRegistry<Core::Subsystem<>>::Register<GymConsoleSubsystem>();
    // Ties each presenter type to the function that builds its window.
    UI::RegisterWindow<GymPresenter>(&BuildGymHudWindow);
    UI::RegisterWindow<GymExerciseRewardPresenter>(&BuildGymExerciseRewardWindow);
    UI::RegisterWindow<GymAchievementsPresenter>(&BuildGymAchievementsWindow);
    UI::RegisterWindow<LevelUpPerkPresenter>(&BuildLevelUpWindow);
    UI::RegisterWindow<GymPerkDescriptionPresenter>(&BuildPerkDescriptionWindow);
    UI::RegisterWindow<GymUpgradesPresenter>(&BuildGymUpgradesWindow);
    // Items repeated inside a window are registered under their presenter's ItemKey.
    Engine::Templates::RegisterBuiltIn(LevelUpPerkPresenter::ItemKey, &BuildLevelUpPerk);
    Engine::Templates::RegisterBuiltIn(GymAchievementsPresenter::ItemKey, &BuildGymAchievement);
    Engine::Templates::RegisterBuiltIn(GymUpgradesPresenter::ItemKey, &BuildGymUpgrade);
}

}  // namespace Orvane::Features::Gym
