#pragma once

#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"
#include "Core/Context/Bin.h"
#include "Core/Context/IDisposable.h"
#include "Engine/Math/Vector.h"
#include "Game/CameraCore.h"

namespace Orvane::Engine {
class Camera;
}

namespace Orvane::Features::Buildings {

class BuildingCore;

// Tells every building of the bin when it comes on screen and when it leaves, once per frame, through the
// camera of the first rig: inside is strictly within the central band that leaves 5 % at each edge; depth
// is not tested, so a building behind the camera whose projection falls inside counts as on screen.
class BuildingCoreSubsystem final : public Core::Subsystem<>,
                                    public Core::IAwake,
                                    public Core::IUpdate,
                                    public Core::IDisposable {
public:
    Core::Bin<BuildingCore*>* bin = nullptr;
    Core::Bin<Game::CameraCore*>* cameraBin = nullptr;

    void OnAwake(Core::GameContext& context) override;
    void OnUpdate(const Core::UpdateVars& vars) override;
    void Dispose() override;

    static Engine::Vector3 GetScreenPosition(const Engine::Camera& camera,
                                             const Engine::Vector3& worldPosition);
    static bool IsTargetVisible(const Engine::Vector3& screenPosition, float width, float height, float c);

private:
    Core::GameContext* ctx_ = nullptr;
};

}  // namespace Orvane::Features::Buildings
