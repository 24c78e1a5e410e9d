#pragma once

#include <string_view>

#include "Core/Repositories/SaveNodeRepository.h"
#include "Features/LaboratoryDungeon/LaboratoryDungeonData.h"

namespace Orvane::Features::LaboratoryDungeon {

// Its save node under "main".
inline constexpr std::string_view LaboratoryDungeonDataKey = "LaboratoryDungeonData";

// The laboratory run: one record.
class LaboratoryDungeonRepository final
    : public Core::SaveNodeRepository<LaboratoryDungeonData, LaboratoryDungeonDataKey> {};

}  // namespace Orvane::Features::LaboratoryDungeon
