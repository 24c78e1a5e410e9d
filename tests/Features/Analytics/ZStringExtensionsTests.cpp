/*
 * Checks how FormatSnapshot fills a template with the 32 values of a user snapshot. Both tests go
 * through one helper with fixed values and vary only the template.
 */
#include "Features/Analytics/Private/ZStringExtensions.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Features/Analytics/AnalyticsConsts.h"

namespace Orvane::Features::Analytics {
namespace {

std::string Snapshot(std::string_view format) {
    // After the format, the position of an argument is its placeholder index, counted from 0:
    // 1234.567 is number 3 and -0.5 is number 31.
    return ZStringExtensions::FormatSnapshot(format, 12, 3, 1, 1234.567, 0.75f, 9, 1, 250.0, 2, 40, 123.456f,
                                             1500.0f, 2.5, 1, 2, 3, 4, 5, 6, 3, 0.3f, 100.0, 5.0, 0.125, 7.0,
                                             0.0, 1.0, -2.0, 4, 99.999, 8.0, -0.5);
}

TEST(ZStringExtensions, FormatsTheUserSnapshot) {
    const std::string text = Snapshot(AnalyticsConsts::EVENT_TEMPLATE_SNAPSHOT);
    // Halves round away from zero, so 0.125 becomes 0.13, and 99.999 carries over to 100.00.
    // Numbers are written as quoted strings.
    EXPECT_EQ(text,
              R"({"user_snapshot_active_state":{"game_minute":"12","ad_cnt":"3","death_cnt":"1",)"
              R"("money_balance":"1234.57","health_ratio":"0.750","kills_last_minute":"9",)"
              R"("boss_kills_last_minute":"1","money_revenue_last_minute":"250.00",)"
              R"("shop_activity_last_minute":"2","health_spent_last_minute":"40","damage":"123.456",)"
              R"("health":"1500","regen":"2.50","damage_lvl":"1","health_lvl":"2","regen_lvl":"3",)"
              R"("speed_lvl":"4","critical_chance_lvl":"5","critical_mult_lvl":"6","last_boss":"3",)"
              R"("hardness_calculate":"0.3","money_ad_reward_calculate":"100.00","hard_balance":"5.00",)"
              R"("hard_revenue_last_minute":"0.13","itemtoken_balance":"7.00",)"
              R"("itemtoken_revenue_last_minute":"0.00","sharpeningstone_balance":"1.00",)"
              R"("sharpeningstone_revenue_last_minute":"-2.00","upgrade_activity_last_minute":"4",)"
              R"("player_dps":"100.00","itemtoken_ad_reward_calculate":"8.00",)"
              R"("health_change_last_minute":"-0.50"}})");
    EXPECT_EQ(nlohmann::json::parse(text).at("user_snapshot_active_state").size(), 32u);
}

TEST(ZStringExtensions, OnlyIndexedPlaceholdersWithAFormatAreSubstituted) {
    // {3} has no format and {x:F0} no index, so both stay as they are. Indexes 40 and -1 lie
    // outside the 32 values and leave nothing, while doubled braces become single ones.
    EXPECT_EQ(Snapshot(R"({{"a":"{3}","b":"{3:F1}","c":"{40:F0}","d":"{x:F0}","e":"{-1:F0}"}})"),
              R"({"a":"{3}","b":"1234.6","c":"","d":"{x:F0}","e":""})");
}

}  // namespace
}  // namespace Orvane::Features::Analytics
