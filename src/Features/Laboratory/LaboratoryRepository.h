#pragma once

#include <string_view>

#include "Core/Repositories/SaveNodeRepository.h"
#include "Features/Laboratory/LaboratoryData.h"

namespace Orvane::Features::Laboratory {

// Its save node under "main".
inline constexpr std::string_view LaboratoryDataKey = "LaboratoryData";

// The laboratory: one record.
class LaboratoryRepository final : public Core::SaveNodeRepository<LaboratoryData, LaboratoryDataKey> {};

}  // namespace Orvane::Features::Laboratory
