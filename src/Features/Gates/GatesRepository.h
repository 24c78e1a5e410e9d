#pragma once

#include <string_view>

#include "Core/Repositories/SaveNodeRepository.h"
#include "Core/SaveTree/DicDataModel.h"
#include "Features/Gates/GatesDataModel.h"

namespace Orvane::Features::Gates {

// Its save node under "main".
inline constexpr std::string_view GatesKey = "gates";

// The district gates, by gate key; an entry is made when its gate is first asked for.
class GatesRepository final : public Core::SaveNodeRepository<Core::DicDataModel<GatesDataModel>, GatesKey> {
};

}  // namespace Orvane::Features::Gates
