#pragma once

#include <string>
#include <string_view>

#include "Core/Commands/Command.h"
#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"
#include "Core/Context/Bin.h"
#include "Core/Context/IDisposable.h"
#include "Core/Context/KeyBin.h"
#include "Core/Pools/BaseView.h"
#include "Core/Providers/SingleStaticDataProvider.h"
#include "Engine/Math/Vector.h"
#include "Game/ICameraTarget.h"

namespace Orvane::Engine {
class Camera;
class GameObject;
}  // namespace Orvane::Engine
namespace Orvane::Game {
class CameraCore;
}
namespace Orvane::Camera {
using Game::CameraCore;
}  // namespace Orvane::Camera
namespace Orvane::Features::Character {
class CharacterCore;
}

namespace Orvane::Features::Minimap {

// An arrow near the player that points to a target while the target is outside the middle of the screen.
class TargetPointerView final : public Core::BaseView {
public:
    Engine::Vector3 target{0.0f};
    // Shown inside a mission run too.
    bool dungeonPointer = false;

    void Init(const Engine::Vector3& targetPosition, bool inDungeon) {
        target = targetPosition;
        dungeonPointer = inDungeon;
    }
};

inline constexpr std::string_view TargetPointerTemplate = "World/TargetPointer";
// A flat arrow lying in the world.
void BuildTargetPointer(Engine::GameObject& root);

class TargetPointerProvider final : public Core::SingleStaticDataProvider<TargetPointerView> {};

struct TargetPointerCreateCommand : Core::ICommand {
    std::string key;
    Engine::Vector3 target{0.0f};
    bool dungeonPointer = false;
};

struct TargetPointerRemoveCommand : Core::ICommand {
    std::string key;
};

// A key holds one pointer: callers remove a pointer before creating another under its key.
class TargetPointerCreateCommandRunner final
    : public Core::CommandRunnerSubsystem<TargetPointerCreateCommand> {
public:
    void Run(TargetPointerCreateCommand command, Core::GameContext& ctx) override;
};

// An unknown key does nothing.
class TargetPointerRemoveCommandRunner final
    : public Core::CommandRunnerSubsystem<TargetPointerRemoveCommand> {
public:
    void Run(TargetPointerRemoveCommand command, Core::GameContext& ctx) override;
};

// Where pointers wait while the game has no camera target or no character: far outside the city.
inline const Engine::Vector3 PointerStandby{8999.0f, 8999.0f, 8999.0f};
// Where a pointer goes while it is not wanted.
inline const Engine::Vector3 PointerHidden{89999.0f, 89999.0f, 89999.0f};

// Whether a screen point lies strictly inside the middle box of the screen (20 % to 80 % each way).
// A point behind the camera (depth not positive) never does: its x and y are mirrored, not on screen.
bool InsidePointerBox(const Engine::Vector3& screenPoint, float width, float height);

// Lays every pointer of the bin out around `centre`: hidden while its target is inside the middle box
// (or, inside a run, when it is no dungeon pointer), else two units from the centre towards the target
// and one unit up, turned along the way to the target.
void LayOutPointers(Core::KeyBin<TargetPointerView*>& pointers, const Engine::Camera& camera,
                    const Engine::Vector3& centre, bool inDungeon);

// Whether the player is inside a mission run, as the published character's record says; not without one.
bool PlayerInDungeon(Core::GameContext& ctx);

class TargetPointerSubsystem final : public Core::Subsystem<>,
                                     public Core::IAwake,
                                     public Core::IUpdate,
                                     public Core::IDisposable {
public:
    Core::KeyBin<TargetPointerView*>* pointers = nullptr;
    Core::Bin<::Orvane::Camera::ICameraTarget*>* targets = nullptr;
    Core::Bin<::Orvane::Camera::CameraCore*>* cameras = nullptr;
    Core::Bin<Character::CharacterCore*>* characters = nullptr;

    void OnAwake(Core::GameContext& ctx) override;
    void OnUpdate(const Core::UpdateVars& vars) override;
    void Dispose() override;
};

}  // namespace Orvane::Features::Minimap
