#pragma once

#include <cstdint>
#include <string_view>

#include "Core/Context/Publications.h"
#include "Core/Providers/DataProvider.h"
#include "Core/Providers/IConfig.h"
#include "Core/Repositories/BaseBalance.h"
#include "Core/Repositories/BaseModel.h"
#include "Core/Repositories/SingleRepository.h"
#include "Features/User/UserData.h"

namespace Orvane::Features::GameData {
class PlayerDataModel;
}

namespace Orvane::Features::User {

inline constexpr std::string_view UserDataKey = "UserData";
// Seconds between two timed snapshots.
inline constexpr float SNAPSHOT_INTERVAL = 60.0f;
// Seconds away after which a regained focus starts a new session.
inline constexpr float NEW_SESSION_AFTER_SECONDS = 300.0f;

// Built in code: the user feature has no designer data.
class UserConfig final : public Core::IConfig {
public:
    std::string_view Key() const override { return "user"; }
};

// Publishes the one UserConfig and an empty balance at start-up.
class UserConfigDataProvider final : public Core::DataProvider {
public:
    UserConfig config;
    Core::BaseBalance balance;

    Engine::Task<void> Provide(Core::GameContext& ctx) override;
    // Providers may outlive the context, so they are taken out here and not on destruction.
    void Dispose(Core::GameContext& ctx) override;
};

// The saved sessions, and the in-memory counters of the minute being recorded.
class UserModel final : public Core::BaseModel<UserData, UserConfig, Core::BaseBalance> {
public:
    int32_t adCntSessionStart = 0;
    int32_t deathCntSession = 0;
    int32_t killsLastMinute = 0;
    int32_t bossKillsLastMinute = 0;
    int32_t shopActivityLastMinute = 0;
    double healthSpentLastMinute = 0.0;
    // Balances and the character's health at the start of the minute.
    double moneyBalancePrevMinuteValue = 0.0;
    double hardBalancePrevMinuteValue = 0.0;
    double itemtokenBalancePrevMinuteValue = 0.0;
    double sharpeningstoneBalancePrevMinuteValue = 0.0;
    double healthLastMinute = 0.0;
    int32_t upgradeActivityLastMinute = 0;
    // Seconds until the next timed snapshot.
    float timer = SNAPSHOT_INTERVAL;
};

class UserRepository final
    : public Core::SingleRepository<UserModel, UserData, UserConfig, Core::BaseBalance> {
public:
    // Publishes itself and sets the snapshot timer.
    void Init(Core::GameContext& ctx) override;
    // The game's repository; throws std::logic_error when the context has none.
    static UserRepository& Of(Core::GameContext& ctx);

    void StartNewSession(Core::GameContext& ctx);
    // Whole hours from `lastSessionTime` (Unix seconds) to `now`; 0 for no previous session or a clock
    // that went back.
    static int32_t CalculateHoursSinceLastGame(int64_t lastSessionTime, int64_t now);
    // Zeroes the minute's counters and takes the health and balances it starts with.
    void ResetMinuteSnapshot(Core::GameContext& ctx);
    void UpdateCurrencyValues(Core::GameContext& ctx);

private:
    Core::Publications self_;
};

// The held amount of a resource; 0 in a game without resources.
double Amount(Core::GameContext& ctx, std::string_view key);

// The current UTC time in Unix seconds.
int64_t UnixNow();

// Stamps the player's "installTime" with `now` (Unix seconds) unless it holds one already.
void StampInstallTime(GameData::PlayerDataModel& player, int64_t now);
// Whole days since "installTime"; 0 before it is stamped or when the clock is behind it.
int32_t DaysSinceInstall(const GameData::PlayerDataModel& player, int64_t now);

// What the character's death does to the user record: one more death in the session and in the
// player's "deaths", then a snapshot at once (the minute's counters go on).
void OnCharacterDeath(Core::GameContext& ctx);

}  // namespace Orvane::Features::User
