#pragma once

#include <cstdint>
#include <string>

#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/DataVar.h"
#include "Core/SaveTree/DicDataModel.h"
#include "Core/SaveTree/ListDataModel.h"
#include "Features/Companions/CompanionDataModel.h"
#include "Features/GameData/ItemDropGroupData.h"
#include "Features/GameData/ItemSlotDataModel.h"
#include "Features/GameData/LastPositionDataModel.h"
#include "Features/GameData/SkinDataModel.h"
#include "Game/ItemDataModel.h"
#include "Game/WeaponModData.h"

namespace Orvane::Features::GameData {

// The player's save record, the node "PlayerDataModel" under "main". Its 27 children are created, and
// so written, in this order; the order and the keys are the stored layout, also of the values that
// nothing uses ("level", "exp", "currentSkin", "installTime").
class PlayerDataModel final : public Core::DataModel {
public:
    PlayerDataModel();

    Core::DataVar<int32_t>* level = nullptr;
    Core::DataVar<int32_t>* exp = nullptr;
    // The character counts as dead at 0 or below.
    Core::DataVar<double>* health = nullptr;
    LastPositionDataModel* lastPosition = nullptr;
    // Saved under "weaponsData".
    Inventory::ItemsDataModel* itemsData = nullptr;
    // One per skin, in skin static-data order.
    Core::ListDataModel<SkinDataModel>* skinsData = nullptr;
    SkinDataModel* currentSkin = nullptr;
    // By slot key; saved under "itemSlots".
    Core::DicDataModel<ItemSlotDataModel>* itemsSlots = nullptr;
    // Set by the player repository's first initialisation, never cleared.
    Core::DataVar<bool>* firstSession = nullptr;
    Core::DicDataModel<Companions::CompanionDataModel>* companions = nullptr;
    Core::DicDataModel<Companions::CompanionSlotDataModel>* companionSlots = nullptr;
    // Seconds of play.
    Core::DataVar<float>* playTime = nullptr;
    // Paid rewarded-advertisement impressions.
    Core::DataVar<int32_t>* impressions = nullptr;
    // adRevenue / impressions * 1000.
    Core::DataVar<float>* ecpm = nullptr;
    Core::DataVar<float>* adRevenue = nullptr;
    // Achievement event names already sent, each followed by ";".
    Core::DataVar<std::string>* fbAchievements = nullptr;
    // Inside a run or the mansion interior.
    Core::DataVar<bool>* inDungeon = nullptr;
    Core::DataVar<int32_t>* district = nullptr;
    // Waiting for revival.
    Core::DataVar<bool>* dead = nullptr;
    // Seconds of play without input, counted once a minute has passed without any.
    Core::DataVar<float>* playTimeAfk = nullptr;
    // Riding the bike.
    Core::DataVar<bool>* mounted = nullptr;
    Core::DataVar<int64_t>* installTime = nullptr;
    WeaponMods::WeaponModsData* modsData = nullptr;
    Core::DicDataModel<WeaponMods::WeaponModSlotData>* modSlots = nullptr;
    Core::DataVar<int32_t>* deaths = nullptr;
    // By item source key; saved under "item_drop_groups".
    Core::DicDataModel<GameData::ItemDropGroupData>* itemDropGroups = nullptr;
    // Engine::DateTime ticks (100 ns since 0001-01-01 00:00 UTC) of the last grant of item groups;
    // saved under "last_item_send_time".
    Core::DataVar<int64_t>* lastItemSendTime = nullptr;
};

}  // namespace Orvane::Features::GameData
