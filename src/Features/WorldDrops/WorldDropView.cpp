/*
 * Carries a world drop from its spawn to its removal. The spawner places a view, starts its arc
 * and applies the loot case's timings; Update flies it and, on the landing frame, puts it in the
 * bin where the timer counts its lifetime down. A started interaction waits out its delay and
 * queues a pick-up process, which opens the loot case window. Timer and pick-up can both remove a
 * drop, so they share IsInitialized as the sign that it is still there.
 */
#include "Features/WorldDrops/WorldDropView.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Log.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Random.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Templates.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time.h"
#include "Engine/Tasks/Awaiters.h"
#include "Features/Analytics/AnalyticsCommand.h"
#include "Features/Camera/DisplayFades.h"
#include "Features/LootCase/LootCaseModel.h"
#include "Features/LootCase/LootCasePresenter.h"
#include "Game/UI/OpenWindow.h"
#include "Game/UI/UIModule.h"

namespace Orvane::Features::WorldDrops {

// Sideways motion runs on seconds and stops at the target after one; height runs on the share u.
// With gravity 20, u = 0.5 gives 5 - 2.5 = 2.5 above the start and u = 1 gives 10 - 10 = 0, after
// which the maximum holds the start height.
Engine::Vector3 DropArc::At(float t, float u) const {
    const float side = std::clamp(t, 0.0f, 1.0f);
    const float y = start.y + u * Height - 0.5f * gravity * u * u;
    return {start.x + (target.x - start.x) * side, std::max(start.y, y), start.z + (target.z - start.z) * side};
}

// Sets the plain drop's two-second delay, so it has to run before SetupLootCase, whose delay and
// openedByDefault it would overwrite.
void WorldDropView::Initialize() {
    interactionDelay = 2.0f;
    IsInteracted = false;
    IsInitialized = true;
    interactionRequested = false;
    interactionAllowed = false;
    openedByDefault = false;
}

void WorldDropView::SetupLootCase(Core::GameContext& ctx, const std::string& key) {
    LootCase::LootCaseModel* model = nullptr;
    // An unknown key returns before any field changes, so a fresh drop keeps its empty lootCaseKey
    // and is picked up as a plain one.
    if (!Core::TryGet(ctx.GetKeyBin<LootCase::LootCaseModel*>(), Core::StringHash(key), model) || model == nullptr)
        return;
    lootCaseKey = key;
    lootCaseModel = model;
    MaxLifetimeDuration = model->staticData->lifetimeDuration;
    interactionDelay = model->HasLootCasePreview ? 0.1f : 2.0f;
    openedByDefault = model->HasLootCasePreview;
}

void WorldDropView::StartAppear(float now, Engine::Vector3 target, float gravity) {
    arc.start = transform().position();
    arc.target = target;
    arc.gravity = gravity;
    flightTime = 0.0f;
    flightStart = now;
    appearing = true;
    StepAppear(now, 0.0f);
}

bool WorldDropView::StepAppear(float now, float dt) {
    if (!appearing)
        return false;
    // The sum is tested before dt is added and has to exceed 1.5: with frames of 0.5 s, the fourth
    // update still moves the drop and the fifth lands it.
    if (flightTime > DropArc::Duration) {
        appearing = false;
        AllowInteraction();
        return true;
    }
    transform().SetPosition(arc.At(flightTime, (now - flightStart) / DropArc::Duration));
    flightTime += dt;
    return false;
}

void WorldDropView::StartInteraction() {
    if (IsInitialized && !IsInteracted)
        IsInteracted = true;
}

bool WorldDropView::StepInteraction(float dt) {
    if (!IsInitialized || !IsInteracted || interactionRequested)
        return false;
    interactionDelay -= dt;
    if (interactionDelay > 0.0f)
        return false;
    // Latches the request, so one touch queues one process; ResetInteraction clears it but leaves
    // the spent delay, and a second touch goes through on its first step.
    interactionRequested = true;
    return true;
}

void WorldDropView::Update() {
    const auto now = static_cast<float>(Engine::Time::time());
    const float dt = Engine::Time::deltaTime();
    if (StepAppear(now, dt) && ctx != nullptr)
        Core::Add(ctx->GetBin<WorldDropView*>(), this);
    if (StepInteraction(dt) && ctx != nullptr) {
        WorldDropInteractCommand pickUp;
        // A handle, since the timer may destroy the drop before the process gets to it.
        pickUp.dropView = Engine::Handle<WorldDropView>(this);
        Core::ExecuteProcess(*ctx, pickUp);
    }
}

void WorldDropTimerSystem::OnUpdate(const Core::UpdateVars& vars) {
    if (bin != nullptr)
        Tick(*bin, gameContext, vars.dt);
}

void WorldDropTimerSystem::Tick(Core::Bin<WorldDropView*>& landed, Core::GameContext* ctx, float dt) {
    // Gathered first, because removing a view from the bin inside the loop would change what is
    // being iterated.
    std::vector<WorldDropView*> expired;
    for (WorldDropView* view : landed) {
        view->LifetimeDuration -= dt;
        if (view->LifetimeDuration <= 0.0f && view->IsInitialized)
            expired.push_back(view);
    }
    for (WorldDropView* view : expired) {
        if (view->lootCaseModel != nullptr && ctx != nullptr)
            view->lootCaseModel->FinishDrop(*ctx);
        view->lootCaseModel = nullptr;
        view->lootCaseKey.clear();
        // Tells a pick-up still in progress that this drop has been finished, so it does not
        // finish it again.
        view->IsInitialized = false;
        Core::Remove(landed, view);
        Engine::Destroy(&view->gameObject());
    }
}

namespace {

// Out of the bin of landed drops and gone.
void RemoveDrop(Core::GameContext& ctx, WorldDropView& view) {
    Core::Remove(ctx.GetBin<WorldDropView*>(), &view);
    view.IsInitialized = false;
    Engine::Destroy(&view.gameObject());
}

}  // namespace

Engine::Task<void> WorldDropInteractProcessRunner::Run(Core::GameContext& ctx, WorldDropInteractCommand command,
                                                       Engine::CancellationTokenSource& cts) {
    WorldDropView* view = command.dropView.Get();
    if (view == nullptr)
        co_return;
    if (view->lootCaseKey.empty()) {
        RemoveDrop(ctx, *view);
        co_return;
    }
    auto* module = ctx.Find<Game::UI::UIModule>();
    if (module == nullptr)
        co_return;
    // Copied, as the view may be destroyed during the waits below; the model is looked up again by
    // this key for the same reason.
    const std::string key = view->lootCaseKey;
    while (module->OpenedWindows() >= 1)
        co_await Engine::NextFrame(cts.Token());
    LootCase::LootCaseModel* model = nullptr;
    Core::TryGet(ctx.GetKeyBin<LootCase::LootCaseModel*>(), Core::StringHash(key), model);
    if (model == nullptr)
        co_return;
    ::Orvane::Camera::DisplayFades::FadeHud(ctx, 0.26f, false);
    LootCase::LootCasePresenter* presenter = Game::UI::Open<LootCase::LootCasePresenter>(ctx, model);
    Core::ExecuteImmediate(ctx, Analytics::AnalyticsCommand::CreateLootCaseAction(
                                    model->Key(), LootCase::LootCaseAnalyticsActions::PICK_UP, ctx));
    co_await Engine::NextFrame(cts.Token());
    while (presenter != nullptr && presenter->Opened)
        co_await Engine::NextFrame(cts.Token());
    const bool used = presenter != nullptr && presenter->RemoveCase();
    // The drop may have timed out meanwhile: the timer took it then.
    view = command.dropView.Get();
    if (view != nullptr && !used && view->IsInteracted)
        view->ResetInteraction();
    if (view != nullptr && view->IsInitialized && used) {
        model->FinishDrop(ctx);
        view->lootCaseModel = nullptr;
        view->lootCaseKey.clear();
        RemoveDrop(ctx, *view);
    }
    ::Orvane::Camera::DisplayFades::FadeHud(ctx, 0.26f, true);
}

void WorldDropSpawnSubsystem::Run(SpawnWorldDropCommand command, Core::GameContext& ctx) {
    if (!Engine::Templates::Contains(command.key)) {
        Engine::Log::Error("No world drop view is called " + command.key);
        return;
    }
    Engine::GameObject* object = Engine::Templates::Instantiate(command.key);
    auto* view = object->GetComponent<WorldDropView>();
    if (view == nullptr)
        view = object->AddComponent<WorldDropView>();
    // StartAppear takes the arc's start from the transform, so the ground position must be set
    // first.
    object->transform().SetPosition({command.position.x, 0.0f, command.position.z});
    Engine::Vector2 side = Engine::Random::Global().insideUnitCircle();
    const float length = std::sqrt(side.x * side.x + side.y * side.y);
    // Scaled to length one: (0.3, 0.4) has length 0.5 and becomes (0.6, 0.8). A zero vector has no
    // direction and turns into +x.
    side = length > 0.0f ? Engine::Vector2{side.x / length, side.y / length} : Engine::Vector2{1.0f, 0.0f};
    const Engine::Vector3 start = object->transform().position();
    const Engine::Vector3 gravity = Engine::Physics::gravity();
    view->ctx = &ctx;
    view->StartAppear(static_cast<float>(Engine::Time::time()), {start.x + side.x, start.y, start.z + side.y},
                      std::sqrt(gravity.x * gravity.x + gravity.y * gravity.y + gravity.z * gravity.z));
    view->Initialize();
    if (!command.lootCaseKey.empty())
        view->SetupLootCase(ctx, command.lootCaseKey);
    // Comes after SetupLootCase, which may replace the default of 60 seconds with the case's own
    // lifetime.
    view->LifetimeDuration = view->MaxLifetimeDuration;
}

}  // namespace Orvane::Features::WorldDrops
