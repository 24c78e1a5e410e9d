#pragma once

#include <string>

#include "Core/Commands/Command.h"
#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"
#include "Core/Context/IDisposable.h"
#include "Core/FrameLoop/UpdateVars.h"
#include "Features/Camera/CameraCore.h"
#include "Features/Camera/CameraShakes.h"

namespace Orvane::Camera {

// Moves the rig after its target every frame.
class CameraSubsystem final : public Core::Subsystem<>,
                              public Core::IStart,
                              public Core::IUpdate,
                              public Core::IDisposable {
public:
    void OnStart(Core::GameContext& context) override;
    void OnUpdate(const Core::UpdateVars& vars) override;
    void Dispose() override;

private:
    Core::Bin<Features::Input::InputData>* input_ = nullptr;
    Core::Bin<CameraCore*>* cameras_ = nullptr;
    Core::Bin<ICameraTarget*>* targets_ = nullptr;
    Core::KeyBin<CameraTargetData>* targetData_ = nullptr;
};

// Gives every shake that starts its own state record and runs the shakes; must run after the follow.
class CameraShakeSubsystem final : public Core::Subsystem<>,
                                   public Core::IAwake,
                                   public Core::IUpdate,
                                   public Core::IDisposable,
                                   public Core::IOnBinAddElem<BaseCameraShake*> {
public:
    void OnAwake(Core::GameContext& context) override;
    void OnUpdate(const Core::UpdateVars& vars) override;
    void Dispose() override;
    void OnBinAddElem(BaseCameraShake* const& shake) override;

private:
    Core::Bin<BaseCameraShake*>* active_ = nullptr;
    Core::Bin<CameraShakeData>* states_ = nullptr;
    Core::Bin<CameraCore*>* cameras_ = nullptr;
};

// Starts the shake asset published under `shake`.
struct CameraShakeCommand : Core::ICommand {
    std::string shake;
};

// An unknown key starts nothing.
class CameraShakeCommandRunner final : public Core::CommandRunnerSubsystem<CameraShakeCommand> {
public:
    void Run(CameraShakeCommand command, Core::GameContext& context) override;
};

}  // namespace Orvane::Camera
