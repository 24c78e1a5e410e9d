/*
 * Declares the prompt's saved record; the constructor fills its flag pointer through Create.
 */
#pragma once

#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/DataVar.h"

namespace Orvane::Features::RateUs {

class RateUsData final : public Core::DataModel {
public:
    RateUsData();

    Core::DataVar<bool>* rated = nullptr;
};

}  // namespace Orvane::Features::RateUs
