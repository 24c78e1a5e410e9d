/*
 * Lays out the saved progress of the crime goals as a tree: the root holds a list of district
 * groups, and a group holds its list of goals next to its own claim fields. Each constructor
 * passes its pointers to Create with the key of the saved node.
 */
#pragma once

#include <cstdint>

#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/DataVar.h"
#include "Core/SaveTree/ListDataModel.h"

namespace Orvane::Features::CrimeGoals {

class CrimeDistrictGoalData final : public Core::DataModel {
public:
    CrimeDistrictGoalData() { Create(claimed, "claimed"); }

    Core::DataVar<bool>* claimed = nullptr;
};

using CrimeDistrictGoalListData = Core::ListDataModel<CrimeDistrictGoalData>;

// One district group: its goals and its group reward's claim.
class CrimeDistrictGoalsData final : public Core::DataModel {
public:
    CrimeDistrictGoalsData() {
        // The saved key differs from the member's name; changing it would no longer match existing
        // saves.
        Create(goalList, "goal_data");
        Create(claimed, "claimed");
        Create(claimedAmount, "claimed_amount");
    }

    CrimeDistrictGoalListData* goalList = nullptr;
    Core::DataVar<bool>* claimed = nullptr;
    Core::DataVar<int32_t>* claimedAmount = nullptr;
};

using CrimeDistrictGoalsListData = Core::ListDataModel<CrimeDistrictGoalsData>;

class CrimeGoalsData final : public Core::DataModel {
public:
    CrimeGoalsData() { Create(goalsData, "goals_data"); }

    CrimeDistrictGoalsListData* goalsData = nullptr;
};

}  // namespace Orvane::Features::CrimeGoals
