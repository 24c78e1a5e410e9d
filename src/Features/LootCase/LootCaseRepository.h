#pragma once

#include <string_view>

#include "Core/Repositories/SaveNodeRepository.h"
#include "Core/SaveTree/DicDataModel.h"
#include "Features/LootCase/LootCaseDataModel.h"

namespace Orvane::Features::LootCase {

// Its save node under "main".
inline constexpr std::string_view LootCasesKey = "loot_cases";

// The loot cases, by case key.
class LootCaseRepository final
    : public Core::SaveNodeRepository<Core::DicDataModel<LootCaseDataModel>, LootCasesKey> {};

}  // namespace Orvane::Features::LootCase
