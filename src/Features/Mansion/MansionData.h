/*
 * Declares the mansion's saved state as a tree, with MansionData at the top, a record for each
 * single room and lists for what comes in numbers. The records only hold values; no rule about how
 * flags and times may combine is kept here. Each pointer starts null and is filled by a Create
 * call in its class's constructor, so a new member needs its own call there. Values are bound by
 * name, so the order of members does not matter, while list entries have no names and depend on
 * their position.
 */
#pragma once

#include <cstdint>

#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/DataVar.h"
#include "Core/SaveTree/ListDataModel.h"

namespace Orvane::Features::Mansion {

// The mansion's level.
class MansionMainData final : public Core::DataModel {
public:
    MansionMainData();

    Core::DataVar<int32_t>* level = nullptr;
    Core::DataVar<bool>* isBuilding = nullptr;
    Core::DataVar<bool>* ready = nullptr;
    Core::DataVar<bool>* unlocked = nullptr;
    Core::DataVar<bool>* canClaim = nullptr;
    // Fractional, unlike the times, which are whole numbers.
    Core::DataVar<double>* elapsedPath = nullptr;
    Core::DataVar<int64_t>* buildingTime = nullptr;
};

class MansionRestRoomData final : public Core::DataModel {
public:
    MansionRestRoomData();

    Core::DataVar<int32_t>* level = nullptr;
    // Independent of `building` below: they are saved as "is_building" and "building", and setting
    // one leaves the other as it was.
    Core::DataVar<bool>* isBuilding = nullptr;
    // Saved, never read.
    Core::DataVar<bool>* building = nullptr;
    Core::DataVar<bool>* ready = nullptr;
    Core::DataVar<bool>* canClaim = nullptr;
    Core::DataVar<double>* elapsedPath = nullptr;
    Core::DataVar<int64_t>* buildingTime = nullptr;
    Core::DataVar<bool>* unlocked = nullptr;
    Core::DataVar<int64_t>* lastResourceProduced = nullptr;
    Core::DataVar<bool>* started = nullptr;
    Core::DataVar<int64_t>* productionTime = nullptr;
};

// Also the record of the crew-coins room through the alias below, so a field added here enters
// both rooms' saves. Their values stay apart, as each room has its own node.
class MansionWorkshopData final : public Core::DataModel {
public:
    MansionWorkshopData();

    Core::DataVar<int32_t>* level = nullptr;
    Core::DataVar<int64_t>* buildingTime = nullptr;
    Core::DataVar<bool>* isBuilding = nullptr;
    Core::DataVar<bool>* ready = nullptr;
    Core::DataVar<int64_t>* lastResourceProduced = nullptr;
    Core::DataVar<bool>* canClaim = nullptr;
    Core::DataVar<double>* elapsedPath = nullptr;
    Core::DataVar<bool>* unlocked = nullptr;
    Core::DataVar<bool>* started = nullptr;
    Core::DataVar<int64_t>* productionTime = nullptr;
};

// The crew-coins room saves what the workshop saves.
using MansionCrewCoinsProductionData = MansionWorkshopData;

// Has the same ten fields and save names as the workshop record but is a separate type, so a
// change to one does not reach the other.
class MansionRecruitmentData final : public Core::DataModel {
public:
    MansionRecruitmentData();

    Core::DataVar<int32_t>* level = nullptr;
    Core::DataVar<int64_t>* buildingTime = nullptr;
    Core::DataVar<bool>* isBuilding = nullptr;
    Core::DataVar<bool>* ready = nullptr;
    Core::DataVar<int64_t>* lastResourceProduced = nullptr;
    Core::DataVar<bool>* unlocked = nullptr;
    Core::DataVar<double>* elapsedPath = nullptr;
    Core::DataVar<bool>* canClaim = nullptr;
    Core::DataVar<bool>* started = nullptr;
    Core::DataVar<int64_t>* productionTime = nullptr;
};

// Carries no key of its own. As entries are matched to rooms by position, removing entry 0 would
// give the first room the level and flags of the second.
class MansionCompanionData final : public Core::DataModel {
public:
    MansionCompanionData();

    Core::DataVar<int32_t>* level = nullptr;
    Core::DataVar<int64_t>* buildingTime = nullptr;
    Core::DataVar<bool>* isBuilding = nullptr;
    Core::DataVar<bool>* ready = nullptr;
    Core::DataVar<bool>* unlocked = nullptr;
};

// Same five fields as a companion record, and the same rule: its place in the list is its
// identity, so entries must not be reordered.
class MansionDecorData final : public Core::DataModel {
public:
    MansionDecorData();

    Core::DataVar<int32_t>* level = nullptr;
    Core::DataVar<bool>* isBuilding = nullptr;
    Core::DataVar<bool>* ready = nullptr;
    Core::DataVar<int64_t>* buildingTime = nullptr;
    Core::DataVar<bool>* unlocked = nullptr;
};

// Has no unlocked flag, unlike the room and decor records, so these fields alone cannot tell
// whether a part is open.
class MansionPartData final : public Core::DataModel {
public:
    MansionPartData();

    Core::DataVar<int32_t>* level = nullptr;
    Core::DataVar<int64_t>* buildingTime = nullptr;
    Core::DataVar<bool>* isBuilding = nullptr;
    Core::DataVar<bool>* ready = nullptr;
};

// Holds a level and no key, so only its place in upgradesData tells one upgrade from another.
class MansionOfficeUpgradeData final : public Core::DataModel {
public:
    MansionOfficeUpgradeData();

    Core::DataVar<int32_t>* level = nullptr;
};

class MansionOfficeData final : public Core::DataModel {
public:
    MansionOfficeData();

    Core::ListDataModel<MansionOfficeUpgradeData>* upgradesData = nullptr;
    // The office's own level, separate from the level in each entry of upgradesData.
    Core::DataVar<int32_t>* level = nullptr;
    Core::DataVar<bool>* unlocked = nullptr;
};

class MansionQuesterData final : public Core::DataModel {
public:
    MansionQuesterData();

    Core::DataVar<bool>* unlocked = nullptr;
    // Not the `completed` of MansionData; the two are saved under different parents and set
    // separately.
    Core::DataVar<bool>* completed = nullptr;
};

// The mansion and its rooms. Times are whole seconds of the frame clock.
class MansionData final : public Core::DataModel {
public:
    MansionData();

    // The crew count.
    Core::DataVar<int32_t>* amount = nullptr;
    MansionOfficeData* officeData = nullptr;
    MansionWorkshopData* workshopData = nullptr;
    MansionRecruitmentData* recruitmentData = nullptr;
    MansionCrewCoinsProductionData* crewCoinsProductionData = nullptr;
    // One per companion room, matched by position.
    Core::ListDataModel<MansionCompanionData>* companionData = nullptr;
    Core::ListDataModel<MansionPartData>* partsData = nullptr;
    // One per decor item, matched by position.
    Core::ListDataModel<MansionDecorData>* decorsData = nullptr;
    // Concerns the mansion as a whole; setting it does not touch the `unlocked` flags of the
    // rooms.
    Core::DataVar<bool>* isUnlocked = nullptr;
    Core::DataVar<bool>* available = nullptr;
    MansionRestRoomData* restRoomData = nullptr;
    // The mansion's level is kept in here and not as a direct field of MansionData.
    MansionMainData* mainData = nullptr;
    // The step of the purchase quest.
    Core::DataVar<int32_t>* state = nullptr;
    Core::DataVar<bool>* firstTimeOpened = nullptr;
    MansionQuesterData* questerData = nullptr;
    Core::DataVar<bool>* completed = nullptr;
    // The step of the expansion quest.
    Core::DataVar<int32_t>* tutorialStep = nullptr;
};

}  // namespace Orvane::Features::Mansion
