/*
 * Builds the two user analytics events and runs the commands that start a session and send them.
 * The figures come from the user repository, the player data model and the sources other features
 * publish; a missing player or missing sources gives zeros, whereas a missing repository throws.
 * The session command has to run before the init event, which reads the session count and the
 * hours away that it writes. Building a snapshot also stores the player's predicted damage per
 * second in the published sources.
 */
#include "Features/User/UserCommands.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "Core/Context/GameContext.h"
#include "Features/Analytics/AnalyticsConsts.h"
#include "Features/Analytics/AnalyticsFormat.h"
#include "Features/GameData/PlayerDataModel.h"
#include "Game/Keys/CurrencyKeys.h"
#include "Features/User/UserPredictions.h"
#include "Features/User/UserRepository.h"
#include "Features/User/UserSnapshotSources.h"

namespace Orvane::Features::User {

namespace {

using Analytics::AnalyticsArg;
using Analytics::AnalyticsCommand;
using Analytics::AnalyticsConsts;
using Core::StatType;
using Keys::CurrencyKeys;

// The defaults of every figure from a feature that has not published its sources.
const IUserSnapshotSources& Sources(Core::GameContext& ctx) {
    // Has static storage, so the reference handed out stays valid after the call. It keeps no
    // state, which lets contexts without sources share it.
    static const IUserSnapshotSources none;
    const IUserSnapshotSources* sources = ctx.Find<IUserSnapshotSources>();
    return sources != nullptr ? *sources : none;
}

// Returns null instead of the shared defaults, so a write happens just where a feature has
// published its sources.
IUserSnapshotSources* MutableSources(Core::GameContext& ctx) {
    return ctx.Find<IUserSnapshotSources>();
}

// The cast drops the started minute: 119 seconds give 1.
int64_t WholeMinutes(float seconds) {
    return static_cast<int64_t>(seconds / 60.0f);
}

// An empty weapon slot and a weapon the player model has no multiplier for both end up as nullopt,
// so GetPredictedDps sees one case for the two.
std::optional<double> Multiplier(const IUserSnapshotSources& sources, const std::string& weaponKey) {
    if (weaponKey.empty())
        return std::nullopt;
    return sources.WeaponDamageMultiplier(weaponKey);
}

// The next boss's hardness for the player; 0 when there is no next boss.
float PredictedHardness(Core::GameContext& ctx, const IUserSnapshotSources& sources,
                        const StatValues& player) {
    const double playerDps = GetPredictedDps(player, Multiplier(sources, sources.EquippedWeaponKey()));
    // Stored before the boss is looked up, so the player model gets its prediction even when there
    // is no next boss and the hardness is 0.
    if (IUserSnapshotSources* target = MutableSources(ctx))
        target->SetPredictedDps(playerDps);
    const std::optional<BossSnapshot> boss = sources.NextBoss();
    if (!boss)
        return 0.0f;
    const double bossDps = GetPredictedDps(boss->stats, Multiplier(sources, boss->weaponKey));
    return GetPredictedHardness(player, playerDps, boss->stats, bossDps);
}

// N has to be spelled out by the caller, because it cannot be deduced from a braced list. Both
// events share one event name and differ in their template and arguments.
template <size_t N>
AnalyticsCommand Make(std::string_view format, const std::array<AnalyticsArg, N>& args) {
    AnalyticsCommand command;
    command.event = std::string(AnalyticsConsts::USER_DATA_ML);
    command.parameters = Analytics::FormatTemplate(format, args);
    return command;
}

}  // namespace

AnalyticsCommand CreateInitEvent(Core::GameContext& ctx) {
    const UserData& user = *UserRepository::Of(ctx).data;
    const IUserSnapshotSources& sources = Sources(ctx);
    const GameData::PlayerDataModel* player = ctx.Find<GameData::PlayerDataModel>();
    const float playTime = player != nullptr ? player->playTime->Value() : 0.0f;
    // The play time is cut to whole minutes before the division: 1000 seconds over 4 sessions are
    // 16 / 4 = 4.0 minutes. The zero check covers a call before the first session was counted.
    const int32_t sessions = user.sessionCnt->Value();
    const float average =
        sessions == 0 ? 0.0f : static_cast<float>(WholeMinutes(playTime)) / static_cast<float>(sessions);
    // The arguments carry no names, so their order has to follow the template's. A new figure
    // needs a change to the template, the list and the 9.
    return Make<9>(AnalyticsConsts::EVENT_TEMPLATE_INIT_EVENT,
                   {sessions, average, user.hoursSinceLastGame->Value(),
                    player != nullptr ? DaysSinceInstall(*player, UnixNow()) : 0, sources.PurchaseCount(),
                    sources.WatchedRewardedAds(), WholeMinutes(playTime),
                    WholeMinutes(user.previousSessionPlaytime->Value()),
                    player != nullptr ? player->deaths->Value() : 0});
}

// Reads the minute's counters without clearing them; that is left to ResetMinuteSnapshot. Two
// snapshots with no reset between them, such as one sent on a death, therefore measure from the
// same starting values.
AnalyticsCommand CreateSnapshotEvent(Core::GameContext& ctx) {
    const UserRepository& repository = UserRepository::Of(ctx);
    const UserModel& user = *repository.model;
    const IUserSnapshotSources& sources = Sources(ctx);
    const GameData::PlayerDataModel* player = ctx.Find<GameData::PlayerDataModel>();
    // Without a player stat map all stats read 0, which also makes the health fraction below 0.
    // With health 30 and a Health stat of 120 the fraction is 0.25.
    const StatValues stats = sources.PlayerStats().value_or(StatValues{});
    const double health = player != nullptr ? player->health->Value() : 0.0;
    const double healthStat = stats[StatType::Health];
    // Each balance is read once, so the amount and its change in the same event agree: 150 now and
    // 120 at the minute's start send 150 and 30.
    const double money = Amount(ctx, CurrencyKeys::MONEY);
    const double hard = Amount(ctx, CurrencyKeys::HARD);
    const double itemToken = Amount(ctx, CurrencyKeys::ITEMTOKEN);
    const double sharpeningStone = Amount(ctx, CurrencyKeys::SHARPENINGSTONE);
    // A braced list is evaluated from left to right, so PredictedHardness has already called
    // SetPredictedDps when PlayerDps is read further down. Keep that in mind when moving entries,
    // besides matching the template's order.
    return Make<32>(AnalyticsConsts::EVENT_TEMPLATE_SNAPSHOT,
                    {WholeMinutes(user.data->currentSessionPlaytime->Value()),
                     sources.WatchedRewardedAds() - user.adCntSessionStart,
                     user.deathCntSession,
                     money,
                     healthStat > 0.0 ? health / healthStat : 0.0,
                     user.killsLastMinute,
                     user.bossKillsLastMinute,
                     money - user.moneyBalancePrevMinuteValue,
                     user.shopActivityLastMinute,
                     static_cast<int64_t>(user.healthSpentLastMinute),
                     stats[StatType::Damage],
                     healthStat,
                     stats[StatType::Regen],
                     sources.TrainingLevel(StatType::Damage),
                     sources.TrainingLevel(StatType::Health),
                     sources.TrainingLevel(StatType::Regen),
                     sources.TrainingLevel(StatType::Speed),
                     sources.TrainingLevel(StatType::CritChance),
                     sources.TrainingLevel(StatType::CritMult),
                     sources.LastBossDistrict(),
                     PredictedHardness(ctx, sources, stats),
                     sources.AdRewardAmount(CurrencyKeys::MONEY),
                     hard,
                     hard - user.hardBalancePrevMinuteValue,
                     itemToken,
                     itemToken - user.itemtokenBalancePrevMinuteValue,
                     sharpeningStone,
                     sharpeningStone - user.sharpeningstoneBalancePrevMinuteValue,
                     static_cast<double>(user.upgradeActivityLastMinute),
                     sources.PlayerDps(),
                     sources.AdRewardAmount(CurrencyKeys::ITEMTOKEN),
                     health - user.healthLastMinute});
}

void UserSessionUpdateCommandRunner::Run(UserSessionUpdateCommand, Core::GameContext& ctx) {
    UserRepository::Of(ctx).StartNewSession(ctx);
}

void UserInitAnalyticsEventCommandRunner::Run(UserInitAnalyticsEventCommand, Core::GameContext& ctx) {
    Core::ExecuteImmediate(ctx, CreateInitEvent(ctx));
}

void UserSnapshotAnalyticsCommandRunner::Run(UserSnapshotAnalyticsCommand, Core::GameContext& ctx) {
    Core::ExecuteImmediate(ctx, CreateSnapshotEvent(ctx));
}

}  // namespace Orvane::Features::User
