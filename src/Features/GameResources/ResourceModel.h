#pragma once

#include "Core/GameData/ResourceDataModel.h"
#include "Core/Repositories/BaseBalance.h"
#include "Core/Repositories/BaseModel.h"
#include "Features/GameResources/ResourceStaticData.h"

namespace Orvane::Features::GameResources {

class ResourceBalance final : public Core::BaseBalance {};

// The player's amount of one resource, over its save entry.
class ResourceModel final
    : public Core::BaseModel<Core::ResourceDataModel, ResourceStaticData, ResourceBalance> {
public:
    // Adds to the amount and to everything ever added, telling their listeners; the first addition
    // discovers the resource for good. Sums saturate at the largest finite amount.
    void Add(double amount);
    // The same sums written without telling the amount's or the total's listeners (the progression
    // simulation adds in bulk); discovering is still told.
    void AddWithoutNotify(double amount);
    // Nothing stops the amount from going below zero: callers check first.
    void Remove(double amount);
    bool IsEnough(double amount) const { return amount <= Amount(); }

    double Amount() const { return data->value->Value(); }
    double CollectedAmount() const { return data->totalAmount->Value(); }

    // The nearest finite amount: infinities become the largest amounts, what is not a number 0.
    static double Finite(double amount);

private:
    void Discover();
};

}  // namespace Orvane::Features::GameResources
