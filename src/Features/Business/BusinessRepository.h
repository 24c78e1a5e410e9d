#pragma once

#include <string_view>

#include "Core/GameData/BusinessDataModel.h"
#include "Core/Repositories/SaveNodeRepository.h"
#include "Core/SaveTree/DicDataModel.h"

namespace Orvane::Features::Business {

// Its save node under "main".
inline constexpr std::string_view BusinessesKey = "businesses";

// The timed businesses, by business key.
class BusinessRepository final
    : public Core::SaveNodeRepository<Core::DicDataModel<Core::BusinessDataModel>, BusinessesKey> {};

}  // namespace Orvane::Features::Business
