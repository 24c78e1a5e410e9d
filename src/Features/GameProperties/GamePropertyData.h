#pragma once

#include <cstdint>
#include <string>

#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/DataVar.h"

namespace Orvane::Features::GameProperties {

// One named counter and flag, saved under its name in the game properties' dictionary.
class GamePropertyData final : public Core::DataModel {
public:
    GamePropertyData();

    Core::DataVar<bool>* boolValue = nullptr;
    Core::DataVar<int32_t>* intValue = nullptr;
    // The property's name, written again by the repository whenever it builds the property's model.
    Core::DataVar<std::string>* key = nullptr;
};

}  // namespace Orvane::Features::GameProperties
