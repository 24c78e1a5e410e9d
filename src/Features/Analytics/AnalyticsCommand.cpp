/*
 * Builds analytics events by filling JSON templates with positional arguments. The public
 * factories pick an event name and a template, gather the arguments in slot order and pass them to
 * Make, which formats the text. Factories that need saved progress read it from the player data in
 * the game context during the call, so the event holds a snapshot that later changes don't reach.
 */
#include "Features/Analytics/AnalyticsCommand.h"

#include <array>
#include <cmath>
#include <string>

#include "Core/Context/GameContext.h"
#include "Engine/Text/NumberFormat.h"
#include "Features/Analytics/AnalyticsConsts.h"
#include "Features/Analytics/IAnalyticsPlayerData.h"

namespace Orvane::Features::Analytics {
namespace {

using C = AnalyticsConsts;

// N is written out at each call because it can't be deduced from a braced list. It has to match
// the list, where one argument too many doesn't compile, and the order must follow the template's
// slots.
template <size_t N>
AnalyticsCommand Make(std::string_view event, std::string_view format,
                      const std::array<AnalyticsArg, N>& args) {
    AnalyticsCommand command;
    command.event = std::string(event);
    command.parameters = FormatTemplate(format, args);
    return command;
}

const IAnalyticsPlayerData& Player(Core::GameContext& ctx) {
    const IAnalyticsPlayerData* player = ctx.Get<IAnalyticsPlayerData>();
    // Callers get a reference they needn't check; a context without player data ends the factory
    // with an exception before any command exists.
    if (player == nullptr)
        throw Core::MissingInstanceError("The game context holds no analytics player data");
    return *player;
}

// Whole minutes of the saved play time, truncated toward zero.
int64_t Minutes(Core::GameContext& ctx) {
    // 119 seconds give 1.98 and so 1 minute; 59 seconds still give 0.
    return static_cast<int64_t>(std::trunc(Player(ctx).PlayTimeSeconds() / 60.0));
}

}  // namespace

AnalyticsCommand AnalyticsCommand::Create(std::string_view event, const AnalyticsArg& a,
                                          const AnalyticsArg& b) {
    return Make<2>(event, C::EVENT_TEMPLATE2, {a, b});
}

AnalyticsCommand AnalyticsCommand::CreateWithPlaytime(std::string_view event, const AnalyticsArg& a,
                                                      const AnalyticsArg& b, Core::GameContext& ctx) {
    return Make<3>(event, C::EVENT_TEMPLATE_WRAPPED3, {a, b, Minutes(ctx)});
}

AnalyticsCommand AnalyticsCommand::CreateWithPlaytime(std::string_view event, const AnalyticsArg& a,
                                                      const AnalyticsArg& b, const AnalyticsArg& c,
                                                      Core::GameContext& ctx) {
    return Make<4>(event, C::EVENT_TEMPLATE_WRAPPED4, {a, b, c, Minutes(ctx)});
}

AnalyticsCommand AnalyticsCommand::CreateWithSnapshot(std::string_view event, const AnalyticsArg& a,
                                                      Core::GameContext& ctx) {
    // Names and values take separate slots here: counted from 0, the name constants fill slots 1
    // and 3 and their values slots 2 and 4.
    return Make<5>(event, C::EVENT_TEMPLATE_2,
                   {a, C::MINUTES, Minutes(ctx), C::DAYS, Player(ctx).DaysSinceInstall()});
}

AnalyticsCommand AnalyticsCommand::CreateWithSnapshot(std::string_view event, const AnalyticsArg& a,
                                                      const AnalyticsArg& b, Core::GameContext& ctx) {
    const IAnalyticsPlayerData& player = Player(ctx);
    // The two unlock flags go in as the numbers 1 or 0. From slot 6 on, counted from 0, the
    // arguments are bare values, so their names have to come from the template.
    return Make<11>(
        event, C::EVENT_TEMPLATE2_3,
        {a, b, C::MINUTES, Minutes(ctx), C::DAYS, player.DaysSinceInstall(), player.LabUnlocked() ? 1 : 0,
         player.LabLevel(), player.HeistUnlocked() ? 1 : 0, player.HeistLevel(), player.District()});
}

AnalyticsCommand AnalyticsCommand::CreateQuestStep(std::string_view questKey, int32_t step,
                                                   Core::GameContext& ctx) {
    // Play time is taken straight from Playtime() here, not turned into whole minutes from
    // PlayTimeSeconds() as CreateWithPlaytime does.
    const std::string outer = "Complete_Step_" + std::string(questKey);
    const std::string inner = std::string(questKey) + "_Step_" + std::to_string(step);
    return Make<3>(C::QUESTS, C::EVENT_TEMPLATE_WRAPPED3, {outer, inner, Player(ctx).Playtime()});
}

AnalyticsCommand AnalyticsCommand::CreateItemLevelUp(std::string_view itemSlot, std::string_view itemKey,
                                                     int32_t lvl, Core::GameContext& ctx) {
    // The level becomes the innermost key, under the slot and the item: lvl 7 is sent as "lvl_7".
    const std::string level = "lvl_" + std::to_string(lvl);
    return Make<4>(C::EQUIPMENT_LEVELS, C::EVENT_TEMPLATE_WRAPPED4,
                   {itemSlot, itemKey, level, Player(ctx).Playtime()});
}

AnalyticsCommand AnalyticsCommand::CreateItemMerge(std::string_view itemSlot, std::string_view itemKey,
                                                   int32_t tier, Core::GameContext& ctx) {
    const std::string tierText = "tier_" + std::to_string(tier);
    return Make<4>(C::EQUIPMENT_MERGES, C::EVENT_TEMPLATE_WRAPPED4,
                   {itemSlot, itemKey, tierText, Player(ctx).Playtime()});
}

AnalyticsCommand AnalyticsCommand::CreateLootCaseAction(std::string_view caseKey, std::string_view action,
                                                        Core::GameContext& ctx) {
    // The action is part of the outer key, so events group by action first and by case second.
    const std::string outer = "loot_case_" + std::string(action);
    return Make<3>(C::LOOT_CASES, C::EVENT_TEMPLATE_WRAPPED3, {outer, caseKey, Player(ctx).Playtime()});
}

AnalyticsCommand AnalyticsCommand::CreateItemsDropGroupAnalytics(std::string_view dropSource,
                                                                 int32_t playtime, float commonCount,
                                                                 Core::GameContext& ctx) {
    (void)ctx;
    std::string inner = std::string(dropSource) + "_Step_";
    Engine::NumberFormat::AppendGeneral(inner, commonCount, 0);
    return Make<3>(C::ITEMS_DROP_EMISSION, C::EVENT_TEMPLATE_WRAPPED3, {playtime, inner, playtime});
}

AnalyticsCommand AnalyticsCommand::CreateBoot(std::string_view arg, int32_t index, double time,
                                              double total) {
    // After arg come three label and value pairs, so each label must stay right before its value.
    return Make<7>(C::BOOT, C::EVENT_TEMPLATE_WRAPPED2_3_BOOT,
                   {arg, "index", index, "elapsed", time, "total", total});
}

AnalyticsCommand AnalyticsCommand::CreateBootTimeSeconds(int32_t seconds) {
    // Doubled braces stand for literal ones and F0 prints no decimals, so 12 seconds give
    // {"12":""}.
    static constexpr std::string_view format = R"({{"{0:F0}":""}})";
    return Make<1>(C::BOOT_SECONDS, format, {seconds});
}

AnalyticsCommand AnalyticsCommand::CreateFps(const AnalyticsArg& fps, const AnalyticsArg& stability99,
                                             const AnalyticsArg& stability75) {
    return Make<3>(C::QUESTS, C::EVENT_TEMPLATE_FPS, {fps, stability75, stability99});
}

AnalyticsCommand AnalyticsCommand::CreateMachineLearningAdsEvent(const AnalyticsArg& adId, double adDuration,
                                                                 Core::GameContext& ctx) {
    const IAnalyticsPlayerData& player = Player(ctx);
    const std::string rewardKey = player.LastAdRewardKey();
    // Six name and value pairs fill the twelve slots; a new field needs its pair here, a larger N
    // and a matching change to the template.
    return Make<12>(
        C::USER_DATA_ML, C::EVENT_TEMPLATE_ML_ADS,
        {C::MINUTES, Minutes(ctx), C::DAYS, player.DaysSinceInstall(), C::ADS_ID, adId, C::ADS_REWARD,
         rewardKey, C::ADS_DURATION, adDuration, "reward_amount", player.LastAdRewardAmount()});
}

}  // namespace Orvane::Features::Analytics
