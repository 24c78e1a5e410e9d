#pragma once

#include <string_view>

#include "Core/Repositories/SaveNodeRepository.h"
#include "Features/SpecialOffers/SpecialOffersData.h"

namespace Orvane::Features::SpecialOffers {

// Its save node under "main".
inline constexpr std::string_view SpecialOffersDataKey = "SpecialOffersData";

// The special offers: one record.
class SpecialOffersRepository final
    : public Core::SaveNodeRepository<SpecialOffersData, SpecialOffersDataKey> {};

}  // namespace Orvane::Features::SpecialOffers
