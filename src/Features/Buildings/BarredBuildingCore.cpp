/*
 * Shows and removes the two bars a building can float over itself: an action bar while its action
 * zone is occupied, and an unlock bar while it is on screen, available and still locked. Each
 * bar's pointer doubles as its state, null meaning not shown, and both go back through ReturnBar.
 */
#include "Features/Buildings/BarredBuildingCore.h"

#include "Core/Context/GameContext.h"
#include "Core/Pools/ComponentPool.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Features/Buildings/BuildingActionBar.h"
#include "Features/Buildings/BuildingUnlockBar.h"
#include "Game/UI/IWorldCanvasElement.h"
#include "Game/UI/WorldCanvas.h"

namespace Orvane::Features::Buildings {

namespace {

// Out of the world canvas and back to its pool.
template <class Bar>
void ReturnBar(Core::GameContext& ctx, Bar*& bar) {
    // Makes a repeated removal harmless.
    if (bar == nullptr)
        return;
    // The bar leaves the canvas's list before the pool takes it, so the list never holds a bar
    // that is already reclaimed.
    Core::Remove(ctx.GetBin<Game::UI::IWorldCanvasElement*>(),
                 static_cast<Game::UI::IWorldCanvasElement*>(bar));
    Core::Reclaim(*ctx.Get<Core::ComponentPool<Bar>>(), bar, ctx, true);
    // Clears the caller's own pointer, passed by reference, so that the next enter or on-screen
    // call can create a bar again.
    bar = nullptr;
}

}  // namespace

void BarredBuildingCore::OnStateChange(bool old, bool unlocked, Core::GameContext& context) {
    BuildingCore::OnStateChange(old, unlocked, context);
    // Only the step from locked to unlocked removes the bar; OffScreen no longer would, as it acts
    // on locked buildings.
    if (!old && unlocked)
        RemoveUnlockBar(context);
}

void BarredBuildingCore::OnActionZoneEnter(Core::GameContext& context) {
    if (buildingBar != nullptr)
        return;
    buildingBar = Game::UI::WorldCanvas::Create<BuildingActionBar>(context, &Transform(), {0.0f, 3.5f, 0.0f});
    // The callback keeps a reference to the context and a pointer to this building, so both must
    // outlive the bar.
    buildingBar->Init([this, &context] { OnBuildingEnter(context); }, ActionCaption(), context,
                      Engine::Vector3(0.0f));
}

void BarredBuildingCore::OnActionZoneExit(Core::GameContext& context) {
    ReturnBar(context, buildingBar);
}

void BarredBuildingCore::OnScreen(Core::GameContext& context) {
    if (IsUnlocked() || !IsAvailable() || unlockBar != nullptr)
        return;
    unlockBar = Game::UI::WorldCanvas::Create<BuildingUnlockBar>(context, &Transform(), {0.0f, 2.0f, 0.0f});
    unlockBar->Init(UnlockModel(), UnlockCaption(), context);
}

void BarredBuildingCore::OffScreen(Core::GameContext& context) {
    if (!IsUnlocked() && IsAvailable())
        RemoveUnlockBar(context);
}

void BarredBuildingCore::RemoveUnlockBar(Core::GameContext& context) {
    ReturnBar(context, unlockBar);
}

void DressFromChildren(BuildingCore& core, const std::string& locked, const std::string& unlocked) {
    core.tr = &core.transform();
    // Emptied first, so dressing again doesn't list a child twice.
    core.turnOff.clear();
    core.turnOn.clear();
    for (int32_t i = 0; i < core.transform().childCount(); ++i) {
        Engine::Transform* child = core.transform().GetChild(i);
        // Looks at direct children only, by exact name. Several may share a name and all are
        // taken; other names are left alone.
        if (child->gameObject().name() == locked)
            core.turnOff.push_back(&child->gameObject());
        else if (child->gameObject().name() == unlocked)
            core.turnOn.push_back(&child->gameObject());
    }
}

}  // namespace Orvane::Features::Buildings
