#pragma once

#include <string_view>

#include "Core/Repositories/SaveNodeRepository.h"
#include "Features/Heist/HeistData.h"

namespace Orvane::Features::Heist {

// Its save node under "main".
inline constexpr std::string_view HeistDataKey = "HeistData";

// The heist: one record.
class HeistRepository final : public Core::SaveNodeRepository<HeistData, HeistDataKey> {};

}  // namespace Orvane::Features::Heist
