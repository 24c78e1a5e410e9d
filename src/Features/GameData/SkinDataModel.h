#pragma once

#include <cstdint>

#include "Core/GameData/DataModel.h"
#include "Core/GameData/DataVar.h"

namespace Orvane::Features::GameData {

// One character skin of the player record.
class SkinDataModel final : public Core::DataModel {
public:
    SkinDataModel();

    Core::DataVar<int32_t>* level = nullptr;
    Core::DataVar<bool>* equipped = nullptr;
};

}  // namespace Orvane::Features::GameData
