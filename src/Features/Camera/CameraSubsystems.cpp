/*
 * Connects the follow and the shakes to the frame loop. The subsystems look up their bins at start
 * or awake and hand them to FollowTargets and RunShakes on each update. A shake command adds an
 * asset to the active bin, and that addition makes the shake subsystem create the matching state.
 */
#include "Features/Camera/CameraSubsystems.h"

#include "Core/Context/GameContext.h"
#include "Core/Utils/StringHash.h"

namespace Orvane::Camera {

void CameraSubsystem::OnStart(Core::GameContext& context) {
    gameContext = &context;
    input_ = &context.GetBin<Features::Input::InputData>();
    cameras_ = &context.GetBin<CameraCore*>();
    targets_ = &context.GetBin<ICameraTarget*>();
    targetData_ = &context.GetKeyBin<CameraTargetData>();
}

void CameraSubsystem::OnUpdate(const Core::UpdateVars& vars) {
    // An update that comes before OnStart has no bins yet and does nothing.
    if (cameras_ != nullptr)
        FollowTargets(*cameras_, *targets_, *input_, *targetData_, vars.dt);
}

void CameraSubsystem::Dispose() {
    if (cameras_ != nullptr) {
        Core::Dispose(*cameras_);
        Core::Dispose(*targets_);
    }
}

void CameraShakeSubsystem::OnAwake(Core::GameContext& context) {
    gameContext = &context;
    active_ = &context.GetBin<BaseCameraShake*>();
    SubOnAdd(*active_, static_cast<Core::IOnBinAddElem<BaseCameraShake*>*>(this));
    states_ = &context.GetBin<CameraShakeData>();
    cameras_ = &context.GetBin<CameraCore*>();
}

void CameraShakeSubsystem::OnBinAddElem(BaseCameraShake* const& shake) {
    // RunShakes pairs the bins by index, so each added shake needs exactly one state, even if its
    // asset is already running.
    Add(*states_, StartState(*shake));
}

void CameraShakeSubsystem::OnUpdate(const Core::UpdateVars& vars) {
    if (active_ != nullptr)
        RunShakes(*cameras_, *active_, *states_, vars.dt);
}

void CameraShakeSubsystem::Dispose() {
    if (active_ != nullptr) {
        // The paired bins are disposed of together; the camera bin is left to CameraSubsystem.
        Core::Dispose(*active_);
        Core::Dispose(*states_);
    }
}

void CameraShakeCommandRunner::Run(CameraShakeCommand command, Core::GameContext& context) {
    BaseCameraShake* shake = nullptr;
    if (TryGet(context.GetKeyBin<BaseCameraShake*>(), Core::StringHash(command.shake), shake))
        Add(context.GetBin<BaseCameraShake*>(), shake);
}

}  // namespace Orvane::Camera
