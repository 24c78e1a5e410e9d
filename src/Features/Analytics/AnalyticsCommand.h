/*
 * Carries one finished analytics event and offers static factories that build it. A factory taking
 * the game context may read player progress from it; the ones without it depend just on their
 * arguments. The result owns both strings, so it can outlive the texts passed in.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Core/Commands/Command.h"
#include "Features/Analytics/AnalyticsFormat.h"

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::Analytics {

// One analytics event: its name and its parameters as the text of one JSON object. Never queued: every
// sender runs it at once with ExecuteImmediate. The factories escape every text they put in.
struct AnalyticsCommand : Core::ICommand {
    std::string event;
    std::string parameters;

    // {"a":"b"}
    static AnalyticsCommand Create(std::string_view event, const AnalyticsArg& a, const AnalyticsArg& b);
    // {"a":{"b":"<minutes>"}}
    static AnalyticsCommand CreateWithPlaytime(std::string_view event, const AnalyticsArg& a,
                                               const AnalyticsArg& b, Core::GameContext& ctx);
    // {"a":{"b":{"c":"<minutes>"}}}
    static AnalyticsCommand CreateWithPlaytime(std::string_view event, const AnalyticsArg& a,
                                               const AnalyticsArg& b, const AnalyticsArg& c,
                                               Core::GameContext& ctx);
    // {"a":"","PlayTimeMinutes":"<minutes>","DaySinceInstall":"<days>"}
    static AnalyticsCommand CreateWithSnapshot(std::string_view event, const AnalyticsArg& a,
                                               Core::GameContext& ctx);
    // {"a":"b","PlayTimeMinutes":..,"DaySinceInstall":..,"State":{"LabUnlocked":..,..,"GateLevel":..}}
    static AnalyticsCommand CreateWithSnapshot(std::string_view event, const AnalyticsArg& a,
                                               const AnalyticsArg& b, Core::GameContext& ctx);
    // Key "intro" and step 3 give the outer key "Complete_Step_intro" and the inner key
    // "intro_Step_3", with the player's play time as the value.
    static AnalyticsCommand CreateQuestStep(std::string_view questKey, int32_t step, Core::GameContext& ctx);
    // itemSlot is the name of the item type ("Weapon", "Helmet", ...).
    static AnalyticsCommand CreateItemLevelUp(std::string_view itemSlot, std::string_view itemKey,
                                              int32_t lvl, Core::GameContext& ctx);
    // Same nesting as CreateItemLevelUp, with the innermost key "tier_2" for tier 2.
    static AnalyticsCommand CreateItemMerge(std::string_view itemSlot, std::string_view itemKey, int32_t tier,
                                            Core::GameContext& ctx);
    // Action "open" on case "gold" gives the outer key "loot_case_open" and the inner key "gold",
    // with the play time as the value.
    static AnalyticsCommand CreateLootCaseAction(std::string_view caseKey, std::string_view action,
                                                 Core::GameContext& ctx);
    // The play time comes from the caller, not from the player data, so none has to be in the
    // context.
    static AnalyticsCommand CreateItemsDropGroupAnalytics(std::string_view dropSource, int32_t playtime,
                                                          float commonCount, Core::GameContext& ctx);
    // Needs no game context, so it can be built before there is one.
    static AnalyticsCommand CreateBoot(std::string_view arg, int32_t index, double time, double total);
    // Puts the seconds in as the key, with an empty text as the value.
    static AnalyticsCommand CreateBootTimeSeconds(int32_t seconds);
    static AnalyticsCommand CreateFps(const AnalyticsArg& fps, const AnalyticsArg& stability99,
                                      const AnalyticsArg& stability75);
    // Adds the last ad's reward key and amount from the player data, so those have to be up to
    // date before the call.
    static AnalyticsCommand CreateMachineLearningAdsEvent(const AnalyticsArg& adId, double adDuration,
                                                          Core::GameContext& ctx);
};

}  // namespace Orvane::Features::Analytics
