#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Commands/Command.h"
#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"
#include "Core/Context/KeyBin.h"
#include "Core/Repositories/IModelRepository.h"
#include "Core/SaveTree/DicDataModel.h"
#include "Features/LootCase/LootCaseDataModel.h"
#include "Features/LootCase/LootCaseModel.h"

namespace Orvane::Features::LootCase {

// Its save node under "main"; it stays empty, as nothing about a case is saved.
inline constexpr std::string_view LootCasesKey = "loot_cases";

// The loot cases, by case key, in the key bin of LootCaseModel under the hash of the key. Switched off:
// IsEnabled stays false and nothing creates a model in play.
class LootCaseRepository final : public Core::IModelRepository<LootCaseModel> {
public:
    Core::DicDataModel<LootCaseDataModel>* itemDataModels = nullptr;
    Core::KeyBin<LootCaseModel*>* itemsBin = nullptr;
    bool IsEnabled = false;

    LootCaseRepository();
    ~LootCaseRepository() override;

    void Setup(Core::DataModel& root) override;
    void Init(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext& ctx) override;

    // The model of the key (made over a run-time entry, never saved), initialised and published.
    LootCaseModel& CreateOrGet(const std::string& key, LootCaseConfig& config);

private:
    Core::KeyBin<Game::ILootCaseGrant*>* grants_ = nullptr;
    std::map<std::string, std::unique_ptr<LootCaseDataModel>, std::less<>> liveEntries_;
    std::vector<std::unique_ptr<LootCaseBalance>> balances_;
    std::vector<std::unique_ptr<LootCaseModel>> models_;
};

// Makes the loot case models of every config; nothing in the game queues it.
struct CreateAndInitializeLootCasesCommand : Core::ICommand {};

class LootCaseCreateSystem final : public Core::CommandRunnerSubsystem<CreateAndInitializeLootCasesCommand> {
public:
    void Run(CreateAndInitializeLootCasesCommand command, Core::GameContext& ctx) override;
};

// Every frame while the gun smith is open and no case lies in the world: the drop timers count down.
class LootCaseTimerUpdateSystem final : public Core::Subsystem<>, public Core::IAwake, public Core::IUpdate {
public:
    Core::KeyBin<LootCaseModel*>* cases = nullptr;

    void OnAwake(Core::GameContext& ctx) override;
    void OnUpdate(const Core::UpdateVars& vars) override;
    // One frame over these cases.
    static void Tick(const std::vector<LootCaseModel*>& cases, bool gunSmithOpen, float dt);
};

}  // namespace Orvane::Features::LootCase
