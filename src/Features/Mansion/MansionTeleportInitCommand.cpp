/*
 * Turns the teleport object placed in the current location into a point that other code can look
 * up. Run switches the object on, makes sure it carries a MansionTeleportCore and publishes that
 * in the context's bin. Find reads the same bin, so it has a result only after Run, and Dispose
 * withdraws the entry.
 */
#include "Features/Mansion/MansionTeleportInitCommand.h"

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Features/Location/LocationView.h"
#include "Features/Location/Temporary/TemporaryLocationProvider.h"

namespace Orvane::Features::Mansion {

Engine::Vector3 MansionTeleportCore::Position() const {
    return gameObject().transform().position();
}

MansionTeleportCore* MansionTeleportCore::Find(Core::GameContext& ctx) {
    return Core::Instance(ctx.GetBin<MansionTeleportCore*>());
}

void MansionTeleportInitCommandRunner::Run(MansionTeleportInitCommand, Core::GameContext& ctx) {
    auto* location = ctx.Find<Location::TemporaryLocationProvider>();
    Location::LocationView* city = location != nullptr ? location->Instance() : nullptr;
    if (city == nullptr || city->mansionTeleportCore == nullptr)
        return;
    Engine::GameObject& object = *city->mansionTeleportCore;
    object.SetActive(true);
    // An existing component is reused, so a second run adds no duplicate.
    auto* core = object.GetComponent<MansionTeleportCore>();
    if (core == nullptr)
        core = object.AddComponent<MansionTeleportCore>();
    published_.ToBin(ctx.GetBin<MansionTeleportCore*>(), core);
}

void MansionTeleportInitCommandRunner::Dispose() {
    published_.Withdraw();
    CommandRunnerSubsystem::Dispose();
}

}  // namespace Orvane::Features::Mansion
