/*
 * Builds the mansion's branch of the save tree, one Create call for each field. MansionData's
 * constructor makes the room records and lists with the same call as its plain values, and each
 * record names its own fields in turn. Equal names such as "level" do not clash, since they lie
 * under different parents. The strings are the save format and do not always match the member
 * names, so a member can be renamed freely but its string cannot.
 */
#include "Features/Mansion/MansionData.h"

namespace Orvane::Features::Mansion {

MansionMainData::MansionMainData() {
    Create(level, "level");
    Create(isBuilding, "is_building");
    Create(ready, "ready");
    Create(unlocked, "unlocked");
    Create(canClaim, "can_claim");
    Create(elapsedPath, "elapsed_path");
    // Saved as "building_path", where the other records with this member use "building_time"; the
    // stored name has to stay for existing saves to load.
    Create(buildingTime, "building_path");
}

MansionRestRoomData::MansionRestRoomData() {
    Create(level, "level");
    Create(isBuilding, "is_building");
    Create(building, "building");
    Create(ready, "ready");
    Create(canClaim, "can_claim");
    Create(elapsedPath, "elapsed_path");
    Create(buildingTime, "building_time");
    Create(unlocked, "unlocked");
    Create(lastResourceProduced, "last_resource_produced");
    Create(started, "started");
    Create(productionTime, "production_time");
}

// Runs for the crew-coins room as well, which is an alias of this type, so a name added here
// appears under both "workshop_data" and "crewCoins_data".
MansionWorkshopData::MansionWorkshopData() {
    Create(level, "level");
    Create(buildingTime, "building_time");
    Create(isBuilding, "is_building");
    Create(ready, "ready");
    // The rest room saves its member of this name as "last_resource_produced".
    Create(lastResourceProduced, "last_resource");
    Create(canClaim, "can_claim");
    Create(elapsedPath, "elapsed_path");
    Create(unlocked, "unlocked");
    Create(started, "started");
    Create(productionTime, "production_time");
}

MansionRecruitmentData::MansionRecruitmentData() {
    Create(level, "level");
    Create(buildingTime, "building_time");
    Create(isBuilding, "is_building");
    Create(ready, "ready");
    Create(lastResourceProduced, "last_resource");
    Create(unlocked, "unlocked");
    Create(elapsedPath, "elapsed_path");
    Create(canClaim, "can_claim");
    Create(started, "started");
    Create(productionTime, "production_time");
}

MansionCompanionData::MansionCompanionData() {
    Create(level, "level");
    Create(buildingTime, "building_time");
    Create(isBuilding, "is_building");
    Create(ready, "ready");
    Create(unlocked, "unlocked");
}

MansionDecorData::MansionDecorData() {
    Create(level, "level");
    Create(isBuilding, "is_building");
    Create(ready, "ready");
    Create(buildingTime, "building_time");
    Create(unlocked, "unlocked");
}

MansionPartData::MansionPartData() {
    Create(level, "level");
    Create(buildingTime, "building_time");
    Create(isBuilding, "is_building");
    Create(ready, "ready");
}

MansionOfficeUpgradeData::MansionOfficeUpgradeData() {
    Create(level, "level");
}

MansionOfficeData::MansionOfficeData() {
    // A list node: its entries are records of their own, each with a "level" apart from the
    // office's below.
    Create(upgradesData, "upgrades_data");
    Create(level, "level");
    Create(unlocked, "unlocked");
}

MansionQuesterData::MansionQuesterData() {
    Create(unlocked, "unlocked");
    Create(completed, "completed");
}

MansionData::MansionData() {
    Create(amount, "amount");
    Create(officeData, "office_data");
    Create(workshopData, "workshop_data");
    Create(recruitmentData, "recruitment_data");
    Create(crewCoinsProductionData, "crewCoins_data");
    Create(companionData, "companions_data");
    Create(partsData, "parts_data");
    Create(decorsData, "decors_data");
    Create(isUnlocked, "is_unlocked");
    Create(available, "available");
    Create(restRoomData, "rest_data");
    Create(mainData, "main_data");
    Create(state, "state");
    // The short name "first" is what saves hold for firstTimeOpened.
    Create(firstTimeOpened, "first");
    Create(questerData, "quester_data");
    Create(completed, "completed");
    Create(tutorialStep, "tutorial_step");
}

}  // namespace Orvane::Features::Mansion
