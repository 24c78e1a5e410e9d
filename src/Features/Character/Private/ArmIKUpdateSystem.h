#pragma once

#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"
#include "Core/Context/Bin.h"

namespace Orvane::Features::Character {

class CharacterCore;

// Every frame the arms of each player character with a body and a weapon turn toward its targets: the
// right arm toward the main target, the left toward the secondary one.
class ArmIKUpdateSystem final : public Core::Subsystem<>, public Core::IStart, public Core::IUpdate {
public:
    Core::Bin<CharacterCore*>* playerBin = nullptr;

    void OnStart(Core::GameContext& ctx) override;
    void OnUpdate(const Core::UpdateVars& vars) override;
};

}  // namespace Orvane::Features::Character
