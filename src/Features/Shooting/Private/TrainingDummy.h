#pragma once

#include <memory>
#include <vector>

#include "Core/Context/Publications.h"
#include "Core/Stats/Stat.h"
#include "Core/Utils/IntHashMap.h"
#include "Engine/Math/Vector.h"
#include "Engine/Scene/Component.h"

namespace Orvane::Core {
class GameContext;
}
namespace Orvane::Features::Enemies {
class EnemyCore;
}

namespace Orvane::Features::Shooting {

class ConeOfVision;

// A practice target: an enemy that never dies (it keeps 1 health) and hits back lightly. It owns the
// stats its enemy reads and is published among the enemies while it stands.
class TrainingDummy final : public Engine::Component {
public:
    static constexpr double StartHealth = 100.0;
    static constexpr double HitBackDamage = 10.0;

    static constexpr float WatchRadius = 5.0f;
    static constexpr float WatchAngle = 60.0f;

    Enemies::EnemyCore* unit = nullptr;
    // What the dummy watches in front of it: lit while it sees someone.
    ConeOfVision* cone = nullptr;
    Core::IntHashMap<Core::Stat*> stats{8};

    // A dummy standing at `position`, with its looks and hit collider, published in the game's enemies.
    static TrainingDummy* Spawn(Core::GameContext& ctx, const Engine::Vector3& position);

protected:
    void OnDestroy() override { published_.Withdraw(); }

private:
    std::vector<std::unique_ptr<Core::Stat>> owned_;
    Core::Publications published_;
};

}  // namespace Orvane::Features::Shooting
