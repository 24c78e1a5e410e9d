/*
 * Connects the house to the shared registries: its configuration provider, its create-command
 * subsystem, its window and the template of one reward cell, which the window's Items container
 * looks up by the same key.
 */
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Features/House/HouseCreateCommand.h"
#include "Features/House/HouseRepository.h"
#include "Features/House/Private/HousePresenter.h"
#include "Engine/Scene/Templates.h"
#include "Game/UI/WindowRegistry.h"

namespace Orvane::Features::House {

void RegisterHouse() {
    Core::TypeRegistry<Core::DataProvider>::Register<HouseConfigProvider>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<HouseCreateCommandRunner>();
    UI::RegisterWindow<HousePresenter>(&BuildHouseWindow);
    Engine::Templates::RegisterBuiltIn(HousePresenter::RewardItemKey, &BuildHouseReward);
}

}  // namespace Orvane::Features::House
