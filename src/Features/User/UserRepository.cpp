/*
 * Keeps the user record: the saved session figures in data, and the in-memory counters and
 * starting values of the current minute in model. StartNewSession rolls the saved figures over and
 * then calls ResetMinuteSnapshot, which takes the health and balances that later snapshots
 * subtract. The free functions supply the clock, resource amounts and install time, and report a
 * death.
 */
#include "Features/User/UserRepository.h"

#include <cmath>
#include <stdexcept>

#include "Core/Commands/Command.h"
#include "Core/Context/GameContext.h"
#include "Engine/Clock.h"
#include "Features/GameData/PlayerDataModel.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Game/Keys/CurrencyKeys.h"
#include "Features/User/UserCommands.h"
#include "Features/User/UserSnapshotSources.h"

namespace Orvane::Features::User {

using Keys::CurrencyKeys;

double Amount(Core::GameContext& ctx, std::string_view key) {
    GameResources::ResourcesRepository* resources = ctx.Find<GameResources::ResourcesRepository>();
    return resources != nullptr ? resources->ModelOf(key).Amount() : 0.0;
}

Engine::Task<void> UserConfigDataProvider::Provide(Core::GameContext& ctx) {
    // The context receives the addresses of this provider's own members, so the provider has to
    // stay alive until Dispose has taken them out.
    ctx.Set<UserConfig>(&config);
    ctx.Set<Core::BaseBalance>(&balance);
    return Engine::CompletedTask();
}

void UserConfigDataProvider::Dispose(Core::GameContext& ctx) {
    ctx.Unset<UserConfig>(&config);
    ctx.Unset<Core::BaseBalance>(&balance);
}

void UserRepository::Init(Core::GameContext& ctx) {
    SingleRepository::Init(ctx);
    // Publishes this object under its own type, which is how Of and the other lookups find it.
    self_.Slot<UserRepository>(ctx, this);
    model->timer = SNAPSHOT_INTERVAL;
}

UserRepository& UserRepository::Of(Core::GameContext& ctx) {
    UserRepository* repository = ctx.Find<UserRepository>();
    if (repository == nullptr)
        throw std::logic_error("The game has no user repository");
    return *repository;
}

void UserRepository::StartNewSession(Core::GameContext& ctx) {
    model->deathCntSession = 0;
    const int64_t now = UnixNow();
    // A session without play time is not rolled over, so previousSessionPlaytime keeps the last
    // value above 0.
    if (data->currentSessionPlaytime->Value() > 0.0f) {
        data->previousSessionPlaytime->Value(data->currentSessionPlaytime->Value());
        data->currentSessionPlaytime->Value(0.0f);
    }
    data->sessionCnt->Value(data->sessionCnt->Value() + 1);
    // Has to come before lastSessionTime is overwritten below; afterwards the difference would be
    // 0.
    data->hoursSinceLastGame->Value(CalculateHoursSinceLastGame(data->lastSessionTime->Value(), now));
    const IUserSnapshotSources* sources = ctx.Find<IUserSnapshotSources>();
    // The ad total is a lifetime figure, so the snapshot subtracts this start value: 7 now and 9
    // later send 2.
    model->adCntSessionStart = sources != nullptr ? sources->WatchedRewardedAds() : 0;
    data->lastSessionTime->Value(now);
    model->timer = SNAPSHOT_INTERVAL;
    // The first session of a player is as good an install time as the game has.
    if (GameData::PlayerDataModel* player = ctx.Find<GameData::PlayerDataModel>())
        StampInstallTime(*player, now);
    ResetMinuteSnapshot(ctx);
}

int32_t UserRepository::CalculateHoursSinceLastGame(int64_t lastSessionTime, int64_t now) {
    if (lastSessionTime == 0)
        return 0;
    // 9000 seconds are 2.5 hours and give 2. A clock set back makes the difference negative, which
    // the next line turns into 0.
    const float hours = std::floor(static_cast<float>(now - lastSessionTime) / 3600.0f);
    return hours < 0.0f ? 0 : static_cast<int32_t>(hours);
}

void UserRepository::ResetMinuteSnapshot(Core::GameContext& ctx) {
    model->killsLastMinute = 0;
    model->bossKillsLastMinute = 0;
    model->shopActivityLastMinute = 0;
    model->healthSpentLastMinute = 0.0;
    model->upgradeActivityLastMinute = 0;
    model->timer = SNAPSHOT_INTERVAL;
    const GameData::PlayerDataModel* player = ctx.Find<GameData::PlayerDataModel>();
    // The snapshot sends the current health minus this value, so a loss during the minute shows up
    // as a negative number.
    model->healthLastMinute = player != nullptr ? player->health->Value() : 0.0;
    UpdateCurrencyValues(ctx);
}

void UserRepository::UpdateCurrencyValues(Core::GameContext& ctx) {
    // These four have to cover the same currencies that CreateSnapshotEvent subtracts; one left
    // out would report its change since an older minute.
    model->moneyBalancePrevMinuteValue = Amount(ctx, CurrencyKeys::MONEY);
    model->hardBalancePrevMinuteValue = Amount(ctx, CurrencyKeys::HARD);
    model->itemtokenBalancePrevMinuteValue = Amount(ctx, CurrencyKeys::ITEMTOKEN);
    model->sharpeningstoneBalancePrevMinuteValue = Amount(ctx, CurrencyKeys::SHARPENINGSTONE);
}

int64_t UnixNow() {
    // Clock ticks count from an earlier origin than Unix time, so the epoch's ticks come off
    // before the conversion to whole seconds.
    return (Engine::Clock::UtcNow().ticks - Engine::DateTime::UnixEpochTicks) /
           Engine::DateTime::TicksPerSecond;
}

void StampInstallTime(GameData::PlayerDataModel& player, int64_t now) {
    // 0 marks a time not yet stamped, so later sessions leave the first stamp alone.
    if (player.installTime->Value() == 0)
        player.installTime->Value(now);
}

int32_t DaysSinceInstall(const GameData::PlayerDataModel& player, int64_t now) {
    const int64_t installed = player.installTime->Value();
    if (installed == 0 || now < installed)
        return 0;
    // 86,400 seconds make a day: 100,000 seconds after the install give 1.
    return static_cast<int32_t>((now - installed) / 86'400);
}

void OnCharacterDeath(Core::GameContext& ctx) {
    // The session's death count goes up before the snapshot below, which sends it.
    if (UserRepository* users = ctx.Find<UserRepository>(); users != nullptr && users->model)
        ++users->model->deathCntSession;
    if (GameData::PlayerDataModel* player = ctx.Find<GameData::PlayerDataModel>())
        player->deaths->Value(player->deaths->Value() + 1);
    Core::ExecuteImmediate(ctx, UserSnapshotAnalyticsCommand{});
}

}  // namespace Orvane::Features::User
