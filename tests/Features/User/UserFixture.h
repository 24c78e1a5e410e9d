/*
 * Gives tests a user repository in a small world of its own: a context with four currencies, a
 * player record, settable snapshot sources, a recorder of analytics events and a clock that stands
 * still. The constructor fills the context first and then calls Start, which builds the repository
 * over a save tree and initialises it. A test changes amounts or sources, acts, and reads the
 * data, the model or the recorded events. Calling Start again with saved bytes plays a restart of
 * the game.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Core/Commands/Command.h"
#include "Core/Context/GameContext.h"
#include "Core/SaveTree/DataModel.h"
#include "Engine/Clock.h"
#include "Features/Analytics/AnalyticsCommand.h"
#include "Features/GameData/PlayerDataModel.h"
#include "Features/GameResources/ResourcesFixture.h"
#include "Features/User/Private/UserSnapshotSources.h"
#include "Features/User/UserRepository.h"
#include "Support/MainSaveTree.h"

namespace Orvane::Tests {

// What the store, ads, player model, trainings and bosses map would report.
class FakeUserSnapshotSources final : public Features::User::IUserSnapshotSources {
public:
    // Tests write these fields directly and the overrides report them as they are at the moment of
    // the call, so a change shows on the next read.
    int32_t watchedAds = 0;
    int32_t purchases = 0;
    // The transparent comparator lets the lookups below take a string_view without building a
    // string.
    std::map<std::string, double, std::less<>> adRewards;
    std::optional<Features::User::StatValues> playerStats;
    std::string weaponKey;
    std::map<std::string, double, std::less<>> weaponMultipliers;
    double playerDps = 0.0;
    std::optional<double> predictedDps;
    std::map<Core::StatType, int32_t> trainingLevels;
    int32_t lastBoss = 0;
    std::optional<Features::User::BossSnapshot> nextBoss;

    int32_t WatchedRewardedAds() const override { return watchedAds; }
    int32_t PurchaseCount() const override { return purchases; }
    // A key that was not set counts as a reward of 0.
    double AdRewardAmount(std::string_view key) const override {
        const auto found = adRewards.find(key);
        return found != adRewards.end() ? found->second : 0.0;
    }
    std::optional<Features::User::StatValues> PlayerStats() const override { return playerStats; }
    std::string EquippedWeaponKey() const override { return weaponKey; }
    // Unlike the reward above, an unknown weapon gives no value at all, so a caller can tell it
    // from a multiplier of 0.
    std::optional<double> WeaponDamageMultiplier(std::string_view key) const override {
        const auto found = weaponMultipliers.find(key);
        return found != weaponMultipliers.end() ? std::optional(found->second) : std::nullopt;
    }
    double PlayerDps() const override { return playerDps; }
    // The one call that writes: the prediction is kept for the test to check, and stays empty
    // until one is made.
    void SetPredictedDps(double dps) override { predictedDps = dps; }
    int32_t TrainingLevel(Core::StatType type) const override {
        const auto found = trainingLevels.find(type);
        return found != trainingLevels.end() ? found->second : 0;
    }
    int32_t LastBossDistrict() const override { return lastBoss; }
    std::optional<Features::User::BossSnapshot> NextBoss() const override { return nextBoss; }
};

// Keeps every analytics event sent at once.
class AnalyticsEvents final : public Core::ICommandRunner<Features::Analytics::AnalyticsCommand> {
public:
    // In the order they were sent. The list is not emptied by Start, so events from before a
    // restart remain.
    std::vector<Features::Analytics::AnalyticsCommand> sent;
    void Run(Features::Analytics::AnalyticsCommand command, Core::GameContext&) override {
        sent.push_back(std::move(command));
    }
};

// The user repository over "main" of a save tree, with the player record, the four snapshot
// currencies, published snapshot sources and a fixed UTC clock (2026-03-01 09:00).
class UserFixture {
public:
    static constexpr int64_t Now = 1'772'355'600;  // 2026-03-01 09:00:00 UTC

    UserFixture() {
        // Set before anything else, so that no step of the set-up reads the real time. The former
        // clock is kept for the destructor.
        previousClock_ = Engine::Clock::SetUtc(&clock);
        resources.provider.data = {ResourcesFixture::Resource("Money", "Bucks_icon", true),
                                   ResourcesFixture::Resource("Hard", "Gem_icon", true),
                                   ResourcesFixture::Resource("ItemToken", "ItemToken", false),
                                   ResourcesFixture::Resource("SharpeningStone", "Stone", false)};
        // The currency data must be in place before it is provided, and the repository is set up
        // on its root before Init sees the context.
        resources.provider.Provide(ctx).GetResult();
        resources.repository.Setup(resources.root);
        resources.repository.Init(ctx);
        // Fills in `player`, which is null until then, so it has to come before the pointer is put
        // into the context.
        playerRoot.Create(player, "PlayerDataModel");
        ctx.Set<Features::GameData::PlayerDataModel>(player);
        ctx.Set<Features::User::IUserSnapshotSources>(&sources);
        Add(ctx.GetBin<Core::ICommandRunner<Features::Analytics::AnalyticsCommand>*>(), &events);
        provider.Provide(ctx).GetResult();
        // Comes last because Init may look up anything published above. The empty list means a
        // fresh record.
        Start({});
    }
    // The repository is disposed while the context and all it points to are alive. The global
    // clock is then put back, as it would otherwise point at a member about to be destroyed.
    ~UserFixture() {
        repository->Dispose(ctx);
        Engine::Clock::SetUtc(previousClock_);
    }

    // A new repository over `saved` (a fresh record when empty), as a new start of the game.
    void Start(const std::vector<uint8_t>& saved) {
        // The old repository leaves the context before a new one enters, so the two are never
        // active together. The first call finds none.
        if (repository)
            repository->Dispose(ctx);
        repository = std::make_unique<Features::User::UserRepository>();
        // The saved state is built into the repository before Init, so Init already works on the
        // restored data.
        tree.Build(*repository, saved);
        repository->Init(ctx);
    }

    // Writes the model's value directly instead of earning or spending. The key has to be one of
    // the four currencies provided above.
    void SetAmount(const char* key, double amount) {
        resources.repository.ModelOf(key).data->value->Value(amount);
    }

    // These references belong to the current repository, so fetch them again after each Start.
    Features::User::UserData& Data() { return *repository->data; }
    Features::User::UserModel& Model() { return *repository->model; }

    Engine::ManualUtcClock clock{Engine::DateTime::FromUnixSeconds(static_cast<double>(Now))};
    Core::GameContext ctx;
    struct {
        ResourcesFixture::Root root;
        Features::GameResources::ResourceStaticDataProvider provider;
        Features::GameResources::ResourcesRepository repository;
    } resources;
    ResourcesFixture::Root playerRoot;
    Features::GameData::PlayerDataModel* player = nullptr;
    FakeUserSnapshotSources sources;
    AnalyticsEvents events;
    Features::User::UserConfigDataProvider provider;
    MainSaveTree tree;
    // Declared after the tree and the context, so it is destroyed before them.
    std::unique_ptr<Features::User::UserRepository> repository;

private:
    const Engine::IUtcClock* previousClock_ = nullptr;
};

}  // namespace Orvane::Tests
