/*
 * Describes the saved part of the biker goal as a small tree. BigGoalData is the root, with
 * per-requirement progress and the offer flags as child nodes, and each constructor builds its own
 * level through Create, which ties a member pointer to a key.
 */
#pragma once

#include <cstdint>

#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/DataVar.h"
#include "Core/SaveTree/ListDataModel.h"

namespace Orvane::Features::BigGoal {

// Delivered so far towards one requirement.
class MiniGoalData final : public Core::DataModel {
public:
    MiniGoalData() { Create(amount, "amount"); }

    Core::DataVar<double>* amount = nullptr;
};

using MiniGoalsData = Core::ListDataModel<MiniGoalData>;

// Purchase flags of the bike offers.
class BigGoalOfferData final : public Core::DataModel {
public:
    // The flags are independent: BigGoalOfferModel sets one per product and adds them up as its
    // purchase count.
    BigGoalOfferData() {
        Create(bought, "bought");
        Create(boughtTierUp2, "bought_tier_up_2");
        Create(boughtTierUp3, "bought_tier_up_3");
    }

    Core::DataVar<bool>* bought = nullptr;
    Core::DataVar<bool>* boughtTierUp2 = nullptr;
    Core::DataVar<bool>* boughtTierUp3 = nullptr;
};

class BigGoalData final : public Core::DataModel {
public:
    BigGoalData() {
        Create(goalsData, "goals_data");
        Create(offerData, "offer_data");
        Create(state, "state");
        Create(completed, "completed");
    }

    // One element per requirement, created on first access.
    MiniGoalsData* goalsData = nullptr;
    // BigGoalRepository::Init hands this node to the offer model as its data.
    BigGoalOfferData* offerData = nullptr;
    // 0 talk, 1 collect, 2 after-dialogue.
    Core::DataVar<int32_t>* state = nullptr;
    Core::DataVar<bool>* completed = nullptr;
};

}  // namespace Orvane::Features::BigGoal
