#pragma once

#include <string>

#include "Core/GameData/BusinessDataModel.h"
#include "Core/Repositories/BaseBalance.h"
#include "Core/Repositories/BaseModel.h"

namespace Orvane::Features::Business {

// A placed timed business as designers describe it; its key is the business key.
struct BusinessConfig {
    std::string businessType;

    const std::string& Key() const { return businessType; }
};

class BusinessBalance : public Core::BaseBalance {};

// One timed business over its save record. Locked until a reward unlocks it.
class BusinessModel final : public Core::BaseModel<Core::BusinessDataModel, BusinessConfig, BusinessBalance> {
public:
    // Sets the saved "opened" flag through its variable, so the building's dressing follows.
    void Unlock() { data->isUnlocked->Value(true); }
    bool IsUnlocked() const { return data->isUnlocked->Value(); }
};

}  // namespace Orvane::Features::Business
