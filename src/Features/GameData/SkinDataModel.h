#pragma once

#include <cstdint>

#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/DataVar.h"

namespace Orvane::Features::GameData {

// One character skin of the player record.
class SkinDataModel final : public Core::DataModel {
public:
    SkinDataModel();

    Core::DataVar<int32_t>* level = nullptr;
    Core::DataVar<bool>* equipped = nullptr;
};

}  // namespace Orvane::Features::GameData
