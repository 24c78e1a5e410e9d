#pragma once

#include <string_view>

#include "Core/Repositories/SaveNodeRepository.h"
#include "Core/SaveTree/DicDataModel.h"
#include "Features/FreshBusiness/BusinessDataModel.h"

namespace Orvane::Features::FreshBusiness {

// Its save node under "main".
inline constexpr std::string_view BusinessDataModelKey = "BusinessDataModel";

// The production businesses, by business key.
class FreshBusinessRepository final
    : public Core::SaveNodeRepository<Core::DicDataModel<BusinessDataModel>, BusinessDataModelKey> {};

}  // namespace Orvane::Features::FreshBusiness
