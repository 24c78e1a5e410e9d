/*
 * Creates the loot case models, publishes them and counts down the time to their next drop. The
 * create system asks the repository for one model per config and starts its cooldown; the timer
 * system then works on the same models through the shared key bin. The repository owns the models,
 * while the bins hold plain pointers to them. Init must run before CreateOrGet, which finds and
 * publishes models through the bins that Init stores.
 */
#include "Features/LootCase/LootCaseRepository.h"

#include <algorithm>

#include "Core/Context/GameContext.h"
#include "Core/Utils/StringHash.h"
#include "Features/GunSmith/GunSmithModel.h"

namespace Orvane::Features::LootCase {

LootCaseRepository::LootCaseRepository() = default;

LootCaseRepository::~LootCaseRepository() = default;

void LootCaseRepository::Setup(Core::DataModel& root) {
    root.Create(itemDataModels, LootCasesKey);
}

void LootCaseRepository::Init(Core::GameContext& ctx) {
    itemsBin = &ctx.GetKeyBin<LootCaseModel*>();
    grants_ = &ctx.GetKeyBin<Game::ILootCaseGrant*>();
    IsEnabled = false;
}

void LootCaseRepository::Dispose(Core::GameContext& ctx) {
    Core::Dispose(ctx.GetKeyBin<LootCaseModel*>());
    // The store's view of the same cases.
    Core::Dispose(ctx.GetKeyBin<Game::ILootCaseGrant*>());
}

// Returns the model already published under the key, or builds one. The model keeps using
// `config`, so the config must outlive it.
LootCaseModel& LootCaseRepository::CreateOrGet(const std::string& key, LootCaseConfig& config) {
    LootCaseModel* existing = nullptr;
    if (itemsBin != nullptr && Core::TryGet(*itemsBin, Core::StringHash(key), existing) && existing != nullptr)
        return *existing;
    auto& entry = liveEntries_[key];
    if (entry == nullptr)
        entry = std::make_unique<LootCaseDataModel>();
    auto& balance = balances_.emplace_back(std::make_unique<LootCaseBalance>());
    // Held by unique_ptr so that a model's address, which the bins keep, survives growth of the
    // vector.
    auto& model = models_.emplace_back(std::make_unique<LootCaseModel>());
    model->Init(entry.get(), &config, balance.get());
    if (itemsBin != nullptr)
        Core::Add(*itemsBin, Core::StringHash(key), model.get());
    // The same model under the same key, seen through the grant interface, so a payout needs no
    // knowledge of the model's type.
    if (grants_ != nullptr)
        Core::Add(*grants_, Core::StringHash(key), static_cast<Game::ILootCaseGrant*>(model.get()));
    return *model;
}

void LootCaseCreateSystem::Run(CreateAndInitializeLootCasesCommand, Core::GameContext& ctx) {
    auto* repository = ctx.Find<LootCaseRepository>();
    if (repository == nullptr)
        return;
    Core::KeyBin<LootCaseConfig*>& configs = ctx.GetKeyBin<LootCaseConfig*>();
    for (int32_t i = 0; i < configs.iteration.length; ++i) {
        LootCaseConfig& config = *Core::GetByIndex(configs, i);
        LootCaseModel& model = repository->CreateOrGet(config.key, config);
        // Also restarts the cooldown of models that existed before, so running the command again
        // sets every configured case back to its full delay.
        model.UpdateDropTime();
        model.HasLootCasePreview = false;
    }
    repository->IsEnabled = false;
}

void LootCaseTimerUpdateSystem::OnAwake(Core::GameContext& ctx) {
    gameContext = &ctx;
    cases = &ctx.GetKeyBin<LootCaseModel*>();
}

void LootCaseTimerUpdateSystem::OnUpdate(const Core::UpdateVars& vars) {
    if (cases == nullptr || gameContext == nullptr || cases->iteration.length == 0)
        return;
    const Core::Bin<GunSmith::GunSmithModel*>& smiths = gameContext->GetBin<GunSmith::GunSmithModel*>();
    // Only the first gun smith in the bin counts; with none, the timers stand still.
    const bool open = smiths.elems.length > 0 && smiths.elems.data[0]->IsUnlocked();
    std::vector<LootCaseModel*> all;
    for (int32_t i = 0; i < cases->iteration.length; ++i)
        all.push_back(Core::GetByIndex(*cases, i));
    Tick(all, open, vars.dt);
}

// Counts all cases down together or not at all. The first loop finishes before any timer changes,
// so one case that is dropped or ready holds up the rest until FinishDrop restarts its cooldown.
void LootCaseTimerUpdateSystem::Tick(const std::vector<LootCaseModel*>& cases, bool gunSmithOpen, float dt) {
    if (!gunSmithOpen)
        return;
    for (const LootCaseModel* lootCase : cases)
        if (lootCase->IsDropped || lootCase->SecondsToNextDrop.Value() <= 0.0)
            return;
    // A long frame counts for at most 2 seconds: with timers at 1 and 5, a frame of 10 seconds
    // leaves 0 and 3, and the 3 then waits for the ready case.
    const double step = std::min(dt, 2.0f);
    for (LootCaseModel* lootCase : cases)
        lootCase->SecondsToNextDrop.Value(std::max(0.0, lootCase->SecondsToNextDrop.Value() - step));
}

}  // namespace Orvane::Features::LootCase
