/*
 * Builds the player's save node: the constructor passes every field pointer with its stored key to
 * Create. Some keys differ from the field names, so renaming a field is harmless to saved games
 * while changing its string is not.
 */
#include "Features/GameData/PlayerDataModel.h"

namespace Orvane::Features::GameData {

PlayerDataModel::PlayerDataModel() {
    Create(level, "level");
    Create(exp, "exp");
    Create(health, "health");
    Create(lastPosition, "lastPosition");
    Create(itemsData, "weaponsData");
    Create(skinsData, "skinsData");
    Create(currentSkin, "currentSkin");
    Create(itemsSlots, "itemSlots");
    Create(firstSession, "firstSession");
    Create(companions, "companions");
    Create(companionSlots, "companionSlots");
    Create(playTime, "playTime");
    Create(impressions, "impressions");
    Create(ecpm, "ecpm");
    Create(adRevenue, "adRevenue");
    Create(fbAchievements, "fbAchievements");
    Create(inDungeon, "inDungeon");
    Create(district, "district");
    Create(dead, "dead");
    Create(playTimeAfk, "playTimeAfk");
    Create(mounted, "mounted");
    Create(installTime, "installTime");
    Create(modsData, "modsData");
    Create(modSlots, "modSlots");
    Create(deaths, "deaths");
    // This key and the next are spelled with underscores, unlike the others; respelling them to
    // match would lose the entries already saved.
    Create(itemDropGroups, "item_drop_groups");
    Create(lastItemSendTime, "last_item_send_time");
}

}  // namespace Orvane::Features::GameData
