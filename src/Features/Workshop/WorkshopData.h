/*
 * Holds the workshop's saved state, which is whether it is unlocked.
 */
#pragma once

#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/DataVar.h"

namespace Orvane::Features::Workshop {

class WorkshopData final : public Core::DataModel {
public:
    WorkshopData();

    // Set by Create in the constructor.
    Core::DataVar<bool>* isUnlocked = nullptr;
};

}  // namespace Orvane::Features::Workshop
