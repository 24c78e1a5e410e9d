#pragma once

#include <cstdint>

#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/DataVar.h"
#include "Core/SaveTree/DicDataModel.h"

namespace Orvane::Features::SpecialOffers {

// One special offer, under its offer key.
class SpecialOfferData final : public Core::DataModel {
public:
    SpecialOfferData();

    Core::DataVar<bool>* active = nullptr;
    // Unix seconds of the last activation.
    Core::DataVar<int64_t>* startTime = nullptr;
    Core::DataVar<bool>* expired = nullptr;
    Core::DataVar<bool>* bought = nullptr;
};

class SpecialOffersData final : public Core::DataModel {
public:
    SpecialOffersData();

    Core::DicDataModel<SpecialOfferData>* specialOffers = nullptr;
    Core::DataVar<bool>* active = nullptr;
    // The list index of the active or last activated offer.
    Core::DataVar<int32_t>* offerIdx = nullptr;
};

}  // namespace Orvane::Features::SpecialOffers
