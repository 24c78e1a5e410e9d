/*
 * Answers the analytics' questions from the saved record at the moment of each call, except for
 * the days since install, which the player model worked out in its Init. Both are held by
 * reference, so they must outlive this object.
 */
#include "Features/Inventory/PlayerAnalyticsData.h"

#include <utility>

#include "Features/GameData/PlayerDataModel.h"
#include "Features/Inventory/PlayerModel.h"

namespace Orvane::Features::Inventory {

double PlayerAnalyticsData::PlayTimeSeconds() const {
    return data_.playTime->Value();
}

int32_t PlayerAnalyticsData::DaysSinceInstall() const {
    return model_.daysSinceInstall;
}

int32_t PlayerAnalyticsData::Playtime() const {
    // Whole minutes, with the rest cut off: 150 seconds give 2.
    return static_cast<int32_t>(data_.playTime->Value() / 60.0f);
}

int32_t PlayerAnalyticsData::District() const {
    return data_.district->Value();
}

int32_t PlayerAnalyticsData::Impressions() const {
    return data_.impressions->Value();
}

float PlayerAnalyticsData::AdRevenue() const {
    return data_.adRevenue->Value();
}

float PlayerAnalyticsData::Ecpm() const {
    return data_.ecpm->Value();
}

std::string PlayerAnalyticsData::FbAchievements() const {
    // A value that was never saved reads as an empty string.
    return data_.fbAchievements->Value().value_or(std::string());
}

void PlayerAnalyticsData::SetFbAchievements(std::string value) {
    data_.fbAchievements->Value(std::move(value));
}

}  // namespace Orvane::Features::Inventory
