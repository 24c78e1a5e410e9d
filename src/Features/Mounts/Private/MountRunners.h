#pragma once

#include <memory>

#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"
#include "Core/Context/Bin.h"
#include "Core/Context/IDisposable.h"
#include "Core/Context/Publications.h"
#include "Core/Context/Subscription.h"
#include "Engine/Scene/Handle.h"
#include "Features/Hud/HUDAction.h"
#include "Features/Mounts/MountCommands.h"
#include "Features/Mounts/MountsInitializeCommand.h"
#include "Features/Mounts/Private/MountCore.h"
#include "Game/UnitAttack.h"

namespace Orvane::Features::Input {
struct InputData;
}

namespace Orvane::Features::Mounts {

// Puts an owned bike where it was left (the city's spawn point when it never was), dressed in its
// tier's look, and the player back on it when they rode it at the last save. A bike given later in the
// run stands in the city at once.
class MountsInitializeCommandRunner final : public Core::CommandRunnerSubsystem<MountsInitializeCommand> {
public:
    void OnAwake(Core::GameContext& ctx) override;
    void Run(MountsInitializeCommand command, Core::GameContext& ctx) override;
    void Dispose() override;

    // The bike in the world, or null while none is.
    MountCore* Bike() const { return bike_.Get(); }
    // Places the bike now, once: the start-up's work, also for a bike unlocked during play.
    MountCore* Place(Core::GameContext& ctx);

private:
    Engine::Handle<MountCore> bike_;
    Core::Publications published_;
    Core::Subscription<bool> unlocked_;
};

// Seats the player on the bike; its own Drive action, the way off, goes on the display meanwhile. A rider
// taken out of play (a death, a car) gets off first, so that nobody is left riding without a rider.
class MountRideCommandRunner final : public Core::CommandRunnerSubsystem<MountRideCommand>,
                                     public Hud::IOnHudAction,
                                     public Core::IOnBinRemoveElem<Character::CharacterCore*> {
public:
    std::unique_ptr<Hud::HUDAction> hudAction;
    DismountCommand dismountCommand;

    void OnAwake(Core::GameContext& ctx) override;
    void Run(MountRideCommand command, Core::GameContext& ctx) override;
    void OnHudAction(Core::GameContext& ctx) override;
    void OnBinRemoveElem(Character::CharacterCore* const& character, int32_t idx) override;
    void Dispose() override;

    // The bike the player rides, or null.
    MountCore* Ridden() const;
    // Whether the way off is on the display.
    bool Offered() const;

private:
    // The bike of dismountCommand, which reads as null once the bike is gone.
    Engine::Handle<MountCore> ridden_;
};

// Puts the player off the bike, on the walkable ground beside it, armed again.
class DismountCommandRunner final : public Core::CommandRunnerSubsystem<DismountCommand> {
public:
    void Run(DismountCommand command, Core::GameContext& ctx) override;
};

// Drives each ridden bike from the input record of the same place: speed, steering, exhaust, engine
// sound, and the saved position and rotation.
class MountsSubsystem final : public Core::Subsystem<>,
                              public Core::IAwake,
                              public Core::IUpdate,
                              public Core::IDisposable {
public:
    Core::Bin<MountCore*>* bin = nullptr;
    Core::Bin<Input::InputData>* inputs = nullptr;

    void OnAwake(Core::GameContext& ctx) override;
    void OnUpdate(const Core::UpdateVars& vars) override;
    void Dispose() override;

    // One frame of one bike at top speed `topSpeed`.
    static void Drive(MountCore& bike, const Input::InputData& input, const Core::UpdateVars& vars,
                      float topSpeed, float sfxVolume);
};

// Handles the units the bikes ran into: each that counts is knocked down and takes the bike's damage.
class MountCollisionSystem final : public Core::Subsystem<>, public Core::IAwake, public Core::IUpdate {
public:
    Core::Bin<MountCollisionData>* collisionBin = nullptr;
    Character::StatusEffectApplyData statusEffectApplyData{"stun", 1.0f, 0.25f, 0};

    void OnAwake(Core::GameContext& ctx) override;
    void OnUpdate(const Core::UpdateVars& vars) override;
    // One collision, whether it counted.
    bool Handle(const MountCollisionData& collision);
};

// The runners of the bike in this game; null before they wake.
MountsInitializeCommandRunner* InitializeRunner(Core::GameContext& ctx);
MountRideCommandRunner* RideRunner(Core::GameContext& ctx);

}  // namespace Orvane::Features::Mounts
