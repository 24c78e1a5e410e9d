#pragma once

#include <string_view>

#include "Core/Repositories/SaveNodeRepository.h"
#include "Features/House/HouseData.h"

namespace Orvane::Features::House {

// Its save node under "main".
inline constexpr std::string_view HouseDataKey = "house_data";

// The house: one record.
class HouseRepository final : public Core::SaveNodeRepository<HouseData, HouseDataKey> {};

}  // namespace Orvane::Features::House
