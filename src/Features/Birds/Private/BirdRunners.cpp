/*
 * Builds the birds of the flocks the city places, publishes the flocks, and each frame decides
 * which take off or return. The init runner equips, publishes and initialises each flock; the
 * subsystem then reads the same flock bin beside the characters' bin and calls the flocks by
 * distance. The console command reads that bin too, for a printed count.
 */
#include "Features/Birds/Private/BirdRunners.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "Core/Context/ConsoleOwner.h"
#include "Core/Context/GameContext.h"
#include "Engine/Console/Console.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Features/Birds/Private/BirdTriggerCore.h"
#include "Features/Character/CharacterCore.h"
#include "Features/Location/Temporary/TemporaryLocationProvider.h"

namespace Orvane::Features::Birds {

namespace {

// The flock the city placed, with a bird built on each of its perches.
BirdTriggerCore& Equip(const Location::BirdTriggerProxyData& placed) {
    // A flock equipped before is returned as it is, so running the command again doesn't build a
    // second set of birds.
    if (auto* flock = placed.core->GetComponent<BirdTriggerCore>())
        return *flock;
    auto* flock = placed.core->AddComponent<BirdTriggerCore>();
    flock->birdSettings = placed.settings;
    for (const Engine::Vector3& perch : placed.perches) {
        Engine::GameObject* object = Engine::GameObject::Create("Bird", &placed.core->transform());
        // Perches are relative to the flock's object. The place must be set before Init, which
        // takes the bird's position as its perch.
        object->transform().SetLocalPosition(perch);
        BuildBird(*object);
        flock->birds.push_back(object->GetComponent<Bird>());
    }
    return *flock;
}

using Driven = Core::ConsoleOwner<BirdTriggerInitCommandRunner>;
// Must name the command as OnAwake adds it, since Dispose passes this list to Detach.
constexpr const char* Commands[] = {"print birds"};

std::string Number(float value) {
    // Rounds to hundredths, so 12.346 prints as 12.35. Adding zero turns a negative zero into a
    // plain one: -0.001 prints as 0, not -0.
    return fmt::format("{:g}", std::round(value * 100.0f) / 100.0f + 0.0f);
}

void PrintBirds(Engine::Console& console, BirdTriggerInitCommandRunner&, Core::GameContext& ctx,
                const Engine::Console::Arguments&) {
    const Core::Bin<BirdTriggerCore*>& flocks = ctx.GetBin<BirdTriggerCore*>();
    std::string lines = fmt::format("flocks {}", flocks.elems.length);
    for (int32_t i = 0; i < flocks.elems.length; ++i) {
        const BirdTriggerCore& flock = *flocks.elems.data[i];
        int32_t flying = 0;
        int32_t shown = 0;
        for (const Bird* bird : flock.birds) {
            flying += bird->IsFlying() ? 1 : 0;
            // Counted apart from flying: a resting bird is shown too, and the end of a flight away
            // hides the bird without lowering its flying flag.
            shown += bird->gameObject().activeSelf() ? 1 : 0;
        }
        const Engine::Vector3 at = flock.transform().position();
        lines += fmt::format("\nflock {} at {} {}: {}, birds {}, flying {}, shown {}", i + 1, Number(at.x),
                             Number(at.z), flock.IsTriggered ? "away" : "resting", flock.birds.size(), flying,
                             shown);
    }
    console.Print(lines);
}

}  // namespace

void BirdTriggerInitCommandRunner::OnAwake(Core::GameContext& ctx) {
    CommandRunnerSubsystem::OnAwake(ctx);
    Driven::Attach(*this, ctx);
    Engine::Console::Current().AddCommand("print birds", ": prints each flock of birds and how many fly", 0,
                                          0, Driven::Guarded("the game has no birds", &PrintBirds));
}

void BirdTriggerInitCommandRunner::Run(BirdTriggersInitializeCommand, Core::GameContext& ctx) {
    auto* location = ctx.Find<Location::TemporaryLocationProvider>();
    Location::LocationView* city = location != nullptr ? location->Instance() : nullptr;
    if (city == nullptr)
        return;
    for (const Location::BirdTriggerProxyData& placed : city->birdTriggers) {
        // A placed entry without an object has nothing to carry a flock, so it is passed over.
        if (placed.core == nullptr)
            continue;
        BirdTriggerCore& flock = Equip(placed);
        published_.ToBin(ctx.GetBin<BirdTriggerCore*>(), &flock);
        flock.Init();
    }
}

void BirdTriggerInitCommandRunner::Dispose() {
    Driven::Detach(*this, Commands);
    published_.Withdraw();
    CommandRunnerSubsystem::Dispose();
}

void BirdTriggerSubsystem::OnAwake(Core::GameContext& ctx) {
    // The bins are looked up once and read live in OnUpdate, so later arrivals are seen without
    // another lookup.
    characters = &ctx.GetBin<Character::CharacterCore*>();
    flocks = &ctx.GetBin<BirdTriggerCore*>();
}

void BirdTriggerSubsystem::OnUpdate(const Core::UpdateVars&) {
    for (int32_t c = 0; c < characters->elems.length; ++c) {
        const Engine::Vector3 player = characters->elems.data[c]->Position();
        for (int32_t f = 0; f < flocks->elems.length; ++f) {
            BirdTriggerCore& flock = *flocks->elems.data[f];
            const Engine::Vector3 at = flock.transform().position();
            // Height is left out. With a trigger radius of 5 and a return radius of 20, a
            // character at 3 sends a resting flock off, one at 12 changes nothing, and one at 25
            // brings it back once the delay has passed.
            const float d = std::hypot(player.x - at.x, player.z - at.z);
            if (!flock.IsTriggered && d < flock.TriggerRadius())
                flock.TriggerFlock(player);
            else if (flock.IsTriggered && d >= flock.ReturnRadius() && flock.TimeSinceTrigger() > ReturnDelay)
                flock.ResetFlock();
        }
    }
}

}  // namespace Orvane::Features::Birds
