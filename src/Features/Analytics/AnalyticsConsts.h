/*
 * Supplies the fixed texts that analytics events are put together from: names and keys first, then
 * the templates that AppendTemplate fills from an argument list. A placeholder's number is the
 * position of its argument, so a template and the argument order of its callers must change
 * together. The placeholders stand inside quotes, so numbers go out as JSON strings. The "F<k>"
 * part acts on double and float arguments alone; texts and integers ignore it, which is why a key
 * can stand under "{0:F0}".
 */
#pragma once

#include <string_view>

namespace Orvane::Features::Analytics {

// Event names, parameter keys and parameter templates of the analytics events. The templates are
// composite format texts: "{{" and "}}" write braces, "{n:fmt}" writes argument n.
struct AnalyticsConsts {
    using sv = std::string_view;

    // Play time and boot.
    static constexpr sv MINUTES = "PlayTimeMinutes";
    static constexpr sv SECONDS = "PlayTimeSeconds";
    static constexpr sv AFK_SECONDS = "PlayTimeAfkSeconds";
    static constexpr sv AFK_MINUTES = "PlayTimeAfkMinutes";
    static constexpr sv DAYS = "DaySinceInstall";
    static constexpr sv GAME_LOADED = "Game loaded";
    static constexpr sv BOOT = "BOOT_TIME";
    static constexpr sv BOOT_SECONDS = "BOOT_TIME_SECONDS";
    static constexpr sv SYSTEM_FIRST_UPDATE = "SystemFirstUpdate";
    static constexpr sv SYSTEM_INITIALIZING = "SystemInitializing";
    static constexpr sv SYSTEM_INITIALIZED = "SystemInitialized";
    static constexpr sv PUSH = "PUSH";

    // Ads.
    static constexpr sv ADS_ID = "ads_id";
    static constexpr sv ADS_REWARD = "reward";
    static constexpr sv ADS_DURATION = "ads_duration";
    static constexpr sv REWARD = "REWARD";
    static constexpr sv REWARD_TOTAL = "TOTAL REWARDS";
    static constexpr sv REWARD_CLICKED = "CLICKED";
    static constexpr sv REWARD_DISPLAYED = "DISPLAYED";
    static constexpr sv REWARD_BUTTON_SHOWN = "ButtonShown";
    static constexpr sv REWARD_DISPLAY_FAILED = "DISPLAY FAILED";
    static constexpr sv REWARD_PAID = "PAID";
    static constexpr sv REWARD_WATCHED = "WATCHED";
    static constexpr sv REWARD_LOAD_FAILED = "LOAD FAILED";
    static constexpr sv REWARD_LOADED = "LOADED";
    static constexpr sv REWARD_HIDDEN = "HIDDEN";
    static constexpr sv ADS = "ADS";
    static constexpr sv USER_DATA_ML = "machine_learning";
    // The same text as the outer key inside EVENT_TEMPLATE_SNAPSHOT. They are separate literals
    // and stay equal only if both are changed.
    static constexpr sv USER_SNAPSHOT_ACTIVE_STATE = "user_snapshot_active_state";

    // Features.
    static constexpr sv RATE_US = "RateUs";
    static constexpr sv STORE = "Store";
    static constexpr sv STORE_PURCHASED = "Purchased";
    static constexpr sv HOUSE = "House";
    static constexpr sv LEVEL_UP = "LevelUp";
    static constexpr sv HOUSE_TIER_UP = "TierUp";
    static constexpr sv HOUSE_ROLL = "Roll";
    static constexpr sv HOUSE_ROLL_10 = "Roll 10";
    static constexpr sv GUN_STORE = "Gun Store";
    // Equal to LEVEL_UP above, just as the tier and roll texts below equal those of the house. The
    // text alone does not tell the two features apart; that takes the feature's name beside it.
    static constexpr sv GUN_STORE_LEVEL_UP = "LevelUp";
    static constexpr sv GUN_STORE_TIER_UP = "TierUp";
    static constexpr sv GUN_STORE_ROLL = "Roll";
    static constexpr sv GUN_STORE_ROLL_10 = "Roll 10";
    static constexpr sv MOUNT_GARAGE = "Mount Garage";
    static constexpr sv GATE = "Gate";
    static constexpr sv GATE_UNLOCKED = "Gate unlocked";
    static constexpr sv BOSS = "Boss";
    static constexpr sv BOSS_START_FIGHT = "StartFight";
    static constexpr sv BUSINESS = "Business";
    static constexpr sv BUSINESS_UNLOCKED = "Business unlocked";
    static constexpr sv TRAINING = "Training";
    static constexpr sv MERGED = "MERGED";
    static constexpr sv HEIST = "Heist";
    static constexpr sv HEIST_COMPLETED = "Stage completed";
    static constexpr sv HEIST_RAID = "Stage raided";
    static constexpr sv LAB = "Lab";
    static constexpr sv LAB_DUNGEON = "Lab dungeon";
    static constexpr sv LAB_COMPLETED = "Lab completed";
    static constexpr sv LAB_RAID = "Lab raid";
    static constexpr sv LAB_UPGRADE = "Upgrade";
    static constexpr sv EQUIPMENT_LEVELS = "Equipment levels";
    static constexpr sv EQUIPMENT_MERGES = "Equipment merges";
    static constexpr sv LOOT_CASES = "Loot cases";
    static constexpr sv QUESTS = "Quests";
    static constexpr sv ITEMS_DROP_EMISSION = "itemsDropEmission";
    static constexpr sv BIKER_QUEST = "Biker quest";
    static constexpr sv MANSION_QUEST = "Mansion quest";
    static constexpr sv TAXI_QUEST = "Taxi quest";
    static constexpr sv HEIST_QUEST = "Heist quest";
    static constexpr sv LAB_QUEST = "Lab quest";
    static constexpr sv MINI_QUEST = "MiniQuest";
    static constexpr sv MANSION = "Mansion";
    static constexpr sv DECOR = "Decor";
    static constexpr sv WORKSHOP = "Workshop";
    static constexpr sv ITEM_MERGE = "Item merge";
    static constexpr sv UNLOCKED = "Unlocked";
    static constexpr sv COFFEE = "Coffee";

    // A/B tests.
    static constexpr sv AB = "AB";
    static constexpr sv ABFailedToInitialize = "AB failed to initialize";
    static constexpr sv StatSigAB = "StatSigAB";
    static constexpr sv StatSigABFailedToInitialize = "StatSig AB failed to initialize";
    static constexpr sv StatSigError = "StatSigAbError";

    // Parameter templates.
    static constexpr sv EVENT_TEMPLATE2 = R"({{"{0:F0}":"{1:F0}"}})";
    // Argument 0 is a key with an empty value, then come two pairs, 1 with 2 and 3 with 4. The
    // arguments a, b, 1, c, 2 give {"a":"","b":"1","c":"2"}.
    static constexpr sv EVENT_TEMPLATE_2 = R"({{"{0:F0}":"","{1:F0}":"{2:F0}","{3:F0}":"{4:F0}"}})";
    // Three pairs side by side in one object: even positions are keys, odd positions their values.
    static constexpr sv EVENT_TEMPLATE2_2 = R"({{"{0:F0}":"{1:F0}","{2:F0}":"{3:F0}","{4:F0}":"{5:F0}"}})";
    // Arguments 0 to 5 are three free pairs, 6 to 10 the values of the nested "State" object,
    // whose keys are fixed. A bool given for 6 is an integral argument and comes out as "1" or
    // "0". The final "}}}}" writes two braces, one for "State" and one for the whole object.
    static constexpr sv EVENT_TEMPLATE2_3 =
        R"({{"{0:F0}":"{1:F0}","{2:F0}":"{3:F0}","{4:F0}":"{5:F0}","State":{{"LabUnlocked":"{6:F0}",)"
        R"("LabLevel":"{7:F0}","HeistUnlocked":"{8:F0}","HeistLevel":"{9:F0}","GateLevel":"{10:F0}"}}}})";
    static constexpr sv EVENT_TEMPLATE_WRAPPED1 = R"({{"{0:F0}"}})";
    static constexpr sv EVENT_TEMPLATE_WRAPPED22 = R"({{"{0:F0}":{{"{1:F0}","{2:F0}"}}}})";
    // One pair under an outer key: ADS, ADS_ID and 7 give {"ADS":{"ads_id":"7"}}.
    static constexpr sv EVENT_TEMPLATE_WRAPPED3 = R"({{"{0:F0}":{{"{1:F0}":"{2:F0}"}}}})";
    // One level deeper than EVENT_TEMPLATE_WRAPPED3: three nested keys, then the value. The six
    // closing braces write the three that end the objects.
    static constexpr sv EVENT_TEMPLATE_WRAPPED4 = R"({{"{0:F0}":{{"{1:F0}":{{"{2:F0}":"{3:F0}"}}}}}})";
    // The outer key, then two pairs in the inner object, 1 with 2 and 3 with 4.
    static constexpr sv EVENT_TEMPLATE_WRAPPED2_2 = R"({{"{0:F0}":{{"{1:F0}":"{2:F0}","{3:F0}":"{4:F0}"}}}})";
    // The second and third values keep three decimals, so a double 1.23456 is written as "1.235".
    // An integer argument gets no decimals even under F3.
    static constexpr sv EVENT_TEMPLATE_WRAPPED2_3_BOOT =
        R"({{"{0:F0}":{{"{1:F0}":"{2:F0}","{3:F0}":"{4:F3}","{5:F0}":"{6:F3}"}}}})";
    // Chains of colon-separated values that no event sends.
    static constexpr sv EVENT_TEMPLATE3 = R"({{"{0:F0}":"{1:F0}":"{2:F0}"}})";
    static constexpr sv EVENT_TEMPLATE3_2 = R"({{"{0:F0}":"{1:F0}":"{2:F0}"}})";
    static constexpr sv EVENT_TEMPLATE4 = R"({{"{0:F0}":"{1:F0}":"{2:F0}":"{3:F0}"}})";
    static constexpr sv EVENT_TEMPLATE5 = R"({{"{0:F0}":"{1:F0}":"{2:F0}":"{3:F0}":"{4:F0}"}})";
    static constexpr sv EVENT_TEMPLATE_FPS = R"({{"FPS":"{0:F0}","stab_75":"{1:F0}","stab_99":"{2:F0}"}})";
    // Thirteen arguments: the outer key, then six pairs with their keys at odd positions. The
    // literal pieces are joined with nothing between them, so the comma ending the first piece is
    // needed by the JSON.
    static constexpr sv EVENT_TEMPLATE_ADS =
        R"({{"{0:F0}":{{"{1:F0}":"{2:F0}","{3:F0}":"{4:F0}","{5:F0}":"{6:F0}","{7:F0}":"{8:F0}",)"
        R"("{9:F0}":"{10:F0}","{11:F0}":"{12:F0}"}}}})";
    // The outer key is fixed here, so the pairs start at argument 0 and the keys stand at even
    // positions, the reverse of EVENT_TEMPLATE_ADS.
    static constexpr sv EVENT_TEMPLATE_ML_ADS =
        R"({{"rewarded_ad_finished":{{"{0:F0}":"{1:F0}","{2:F0}":"{3:F0}","{4:F0}":"{5:F0}",)"
        R"("{6:F0}":"{7:F0}","{8:F0}":"{9:F3}","{10:F0}":"{11:F3}"}}}})";
    // Arguments 0 and 2 have no format, so they are filled in only under BareIndex::Substitute,
    // the default. Six decimals keep small amounts visible: 0.001234 stays "0.001234", where two
    // decimals would write "0.00".
    static constexpr sv EVENT_TEMPLATE_AD_REVENUE =
        R"({{"user_ad_revenue":{{"ads_id":"{0}","revenue":"{1:F6}","currency":"{2}"}}}})";
    // Arguments 0 to 8 follow the order of the keys; only the average keeps decimals.
    static constexpr sv EVENT_TEMPLATE_INIT_EVENT =
        R"({{"init_event":{{"session_cnt":"{0:F0}","avg_playtime_lifetime":"{1:F3}",)"
        R"("hours_since_last_game":"{2:F0}","days_since_install":"{3:F0}","inapp_cnt":"{4:F0}",)"
        R"("ad_views_cnt":"{5:F0}","playtime":"{6:F0}","last_session_playtime":"{7:F0}",)"
        R"("global_death_count":"{8:F0}"}}}})";
    // Arguments 0 to 31 follow the order of the keys. A key added in the middle can take the next
    // free number, 32; otherwise the later numbers and the caller's arguments all shift. An
    // argument list that is too short leaves the missing values as empty strings.
    static constexpr sv EVENT_TEMPLATE_SNAPSHOT =
        R"({{"user_snapshot_active_state":{{"game_minute":"{0:F0}","ad_cnt":"{1:F0}","death_cnt":"{2:F0}",)"
        R"("money_balance":"{3:F2}","health_ratio":"{4:F3}","kills_last_minute":"{5:F0}",)"
        R"("boss_kills_last_minute":"{6:F0}","money_revenue_last_minute":"{7:F2}",)"
        R"("shop_activity_last_minute":"{8:F0}","health_spent_last_minute":"{9:F0}","damage":"{10:F0}",)"
        R"("health":"{11:F0}","regen":"{12:F2}","damage_lvl":"{13:F0}","health_lvl":"{14:F0}",)"
        R"("regen_lvl":"{15:F0}","speed_lvl":"{16:F0}","critical_chance_lvl":"{17:F0}",)"
        R"("critical_mult_lvl":"{18:F0}","last_boss":"{19:F0}","hardness_calculate":"{20:F0}",)"
        R"("money_ad_reward_calculate":"{21:F2}","hard_balance":"{22:F2}","hard_revenue_last_minute":"{23:F2}",)"
        R"("itemtoken_balance":"{24:F2}","itemtoken_revenue_last_minute":"{25:F2}",)"
        R"("sharpeningstone_balance":"{26:F2}","sharpeningstone_revenue_last_minute":"{27:F2}",)"
        R"("upgrade_activity_last_minute":"{28:F2}","player_dps":"{29:F2}",)"
        R"("itemtoken_ad_reward_calculate":"{30:F2}","health_change_last_minute":"{31:F2}"}}}})";
};

}  // namespace Orvane::Features::Analytics
