#pragma once

#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/DataVar.h"

namespace Orvane::Features::Gates {

// One district gate, under its gate key in "gates".
class GatesDataModel final : public Core::DataModel {
public:
    GatesDataModel();

    Core::DataVar<bool>* opened = nullptr;
};

}  // namespace Orvane::Features::Gates
