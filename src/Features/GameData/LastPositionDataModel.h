#pragma once

#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/DataVar.h"
#include "Engine/Math/Vector.h"

namespace Orvane::Features::GameData {

// The character's last position outside runs, written every frame while it walks the city; runs, the
// mansion and the bike put the character back there.
class LastPositionDataModel final : public Core::DataModel {
public:
    LastPositionDataModel();

    Core::DataVar<float>* x = nullptr;
    Core::DataVar<float>* y = nullptr;
    Core::DataVar<float>* z = nullptr;

    // Stores the three floats without telling their subscribers: it runs every frame.
    void SetValue(const Engine::Vector3& position);
    Engine::Vector3 GetValue() const;
};

}  // namespace Orvane::Features::GameData
