#pragma once

#include <string>
#include <string_view>

#include "Core/Providers/StaticData.h"
#include "Core/Repositories/BaseBalance.h"
#include "Core/Repositories/BaseModel.h"
#include "Features/Companions/CompanionDataModel.h"
#include "Game/Rarity.h"

namespace Orvane::Features::Companions {

// Designer data of one companion, as far as rewards read it.
class CompanionStaticData final : public Core::StaticData<> {
public:
    std::string key;
    std::string icon;
    Inventory::Rarity rarity = Inventory::Rarity::Common;
    // The companion's own currency, a resource key: duplicates received.
    std::string currencyKey;

    std::string_view Key() const override { return key; }
};

class CompanionBalance final : public Core::BaseBalance {};

// One companion of the player, found in the key bin of companion models by its key.
class CompanionModel final
    : public Core::BaseModel<CompanionDataModel, CompanionStaticData, CompanionBalance> {};

}  // namespace Orvane::Features::Companions
